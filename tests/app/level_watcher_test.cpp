/*
 * Edits the files of a running level on disk and checks that a LevelWatcher brings the change into
 * play. The fixture copies the game data into a temporary folder, enters a copied level in a
 * headless session and hands its world to the watcher. Run then alternates game frames with polls,
 * while Save rewrites a file with a later file time. The tests follow good, broken and repaired
 * saves through the Door's position, the reload count, the error text, the on-screen banner and
 * the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game_session.h"
#include "app/level_watcher.h"
#include "app/sim.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/services/scripted_ad_backend.h"
#include "support/temp_dir.h"

namespace rw {
namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;

std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A copy of level 3 played under a headless session, its file edited while it runs.
class LevelWatcherTest : public testing::Test {
 protected:
  LevelWatcherTest()
      : folder(temp.path()),
        data(folder / "data"),
        level(folder / "mylevel.json") {
    // A copy, so that the test may save templates and pictures too.
    fs::create_directories(folder);
    fs::copy(RW_DATA_DIR, data, fs::copy_options::recursive);
    text = ReadText(data / "scenes/level3.json");
    // The level file has to exist before EnterLevel loads it, and the watcher is made last because
    // it is given the loaded world.
    Save(level, text);
    SessionOptions options;
    options.data = data;
    options.save = folder / "save";
    options.captureLog = true;
    options.ads = std::make_shared<ScriptedAdBackend>();
    session = std::make_unique<GameSession>(options);
    EnterLevel(session->world(), "", level.string());
    watcher = std::make_unique<LevelWatcher>(session->world(), level);
  }
  // The watcher was built from the session's world, so it goes first.
  ~LevelWatcherTest() override {
    watcher.reset();
    session.reset();
  }

  // Frames of 1/60 s, the watcher polled between them with the game clock as its clock.
  void Run(double seconds) {
    // Run(1) steps about 60 frames; `now` carries on from one Run to the next, so the watcher's
    // clock never goes back within a test.
    for (double t = 0; t < seconds; t += kFrame) {
      session->world().Frame(kFrame);
      now += kFrame;
      watcher->Poll(now);
    }
  }
  void Save(const fs::path& file, const std::string& contents) {
    // The temporary stream closes at the end of this statement, so the contents are on disk before
    // the file time is set.
    std::ofstream(file) << contents;
    // File times may be coarse; make each save visibly newer.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(++saves));
  }
  // The value -99 stands for an absent Door, so a failed load shows up as a failed comparison and
  // not as a null dereference.
  float DoorX() {
    GameObject* door = session->world().Find("Door");
    return door ? door->transform().position().x : -99;
  }

  // Declaration order matters here: folder is initialised from temp, then data and level from
  // folder.
  test::TempDir temp;
  fs::path folder, data, level;
  std::string text;
  std::unique_ptr<GameSession> session;
  std::unique_ptr<LevelWatcher> watcher;
  double now = 0;
  int saves = 0;
};

TEST_F(LevelWatcherTest, ASaveIsPlayedWithinASecondAndABrokenOneKeepsTheLastGoodLevel) {
  EXPECT_FLOAT_EQ(DoorX(), 3);
  const std::string moved = "\"template\": \"templates/pickups/Door\", \"position\": [2.5, 0.7]";
  const auto at = text.find("\"template\": \"templates/pickups/Door\", \"position\": [3, 0.7]");
  ASSERT_NE(at, std::string::npos);
  std::string edited = text;
  // The old text has "3" where the new one has "2.5", so it is two characters shorter than
  // `moved`.
  edited.replace(at, moved.size() - 2, moved);
  Save(level, edited);
  Run(1);
  EXPECT_FLOAT_EQ(DoorX(), 2.5) << "the save is playing within a second";
  EXPECT_EQ(watcher->reloads(), 1);
  EXPECT_TRUE(watcher->error().empty());
  ASSERT_NE(GameManager::Instance.Get(), nullptr);
  EXPECT_EQ(GameManager::Instance->outcome(), LevelOutcome::None);

  std::string broken = edited;
  // The replaced text, "position": [2.5, 0.7], is 22 characters long with its quotes. The broken
  // save also asks for x = 2, so a Door still at 2.5 shows that none of it was applied.
  broken.replace(broken.find("\"position\": [2.5, 0.7]"), 22, "\"positon\": [2, 0.7]");
  Save(level, broken);
  Run(1);
  EXPECT_FLOAT_EQ(DoorX(), 2.5) << "the last good level plays on";
  EXPECT_NE(watcher->error().find("unknown key \"positon\"; did you mean \"position\"?"), std::string::npos)
      << watcher->error();
  EXPECT_NE(watcher->error().find("object \"Door\""), std::string::npos) << watcher->error();
  // This pointer is read again after the next good save, so the banner object must outlive that
  // reload.
  GameObject* banner = session->world().Find("LevelError");
  ASSERT_NE(banner, nullptr) << "the error is on screen";
  EXPECT_TRUE(banner->activeSelf());
  auto* message = banner->transform().Find("Panel/Message")->gameObject().GetComponent<Text>();
  EXPECT_NE(message->text().find("positon"), std::string::npos);
  bool logged = false;
  for (const auto& line : session->logLines()) logged |= line.find("positon") != std::string::npos;
  EXPECT_TRUE(logged) << "and in the terminal";

  Save(level, edited);
  Run(1);
  EXPECT_TRUE(watcher->error().empty());
  EXPECT_FALSE(banner->activeSelf()) << "a good save clears the error";
}

TEST_F(LevelWatcherTest, ASavedTemplateOrPictureIsPlayedToo) {
  // Looks the sprite up from the world at every call, since a reload may have replaced the Door
  // and its children.
  auto frameSprite = [&] {
    return session->world().Find("Door")->transform().Find("Frame")->gameObject().GetComponent<SpriteRenderer>()->sprite;
  };
  const auto before = frameSprite();
  const fs::path door = data / "templates/pickups/Door.json";
  std::string doorText = ReadText(door);
  const std::string frame = "\"name\": \"Frame\",\n      \"position\": [0, 1.2]";
  ASSERT_NE(doorText.find(frame), std::string::npos);
  doorText.replace(doorText.find(frame), frame.size(), "\"name\": \"Frame\",\n      \"position\": [0, 1.5]");
  Save(door, doorText);
  Run(1);
  EXPECT_FLOAT_EQ(session->world().Find("Door")->transform().Find("Frame")->localPosition().y, 1.5);

  const fs::path picture = data / "art/pickups/door_frame.svg";
  // Writes the same text back, so the later file time is the only sign of a change.
  Save(picture, ReadText(picture));
  Run(1);
  EXPECT_EQ(watcher->reloads(), 2);
  ASSERT_NE(frameSprite(), nullptr);
  EXPECT_NE(frameSprite(), before) << "the picture is read again";
}

}  // namespace
}  // namespace rw
