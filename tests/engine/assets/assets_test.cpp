/*
 * Loads scenes, templates and small assets from JSON and checks the objects, the references
 * between them and the error lines that bad input gives. The component and asset types declared
 * here are registered by name, and their Fields methods tie JSON keys to members for both reading
 * and writing. AssetsTest writes a scene to a temporary file, loads it and returns what was
 * logged, so a test can tell a clean load from a failed one. The later tests build data folders
 * with links in them to check how paths are probed, resolved and refused.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/assets.h"
#include "engine/assets/codecs.h"
#include "engine/assets/object_builder.h"
#include "engine/base/json_writer.h"
#include "engine/core/world.h"
#include "engine/physics/layer_mask.h"
#include "engine/scene/scene_manager.h"
#include "support/log_capture.h"
#include "support/temp_dir.h"

namespace rw {
namespace {

// The names run parallel to the enumerators, so a scene may write "Angry" or its number, 1. A
// number with no enumerator, such as 7, is a load error.
enum class Mood { Calm, Angry };
RW_ENUM_NAMES(Mood, "Calm", "Angry");

// Covers the kinds of field a scene commonly sets: a number, an enum, a list of references, a
// reference to its own type and a color. The strings in Fields are the keys a scene must use, and
// a near miss such as "runSped" is reported with the closest of them.
class Mover : public Behaviour {
 public:
  float runSpeed = 1;
  Mood mood = Mood::Calm;
  std::vector<Ref<Transform>> posArray;
  Ref<Mover> buddy;
  Color tint;
  void Fields(FieldVisitor& v) override {
    v("runSpeed", runSpeed);
    v("mood", mood);
    v("posArray", posArray);
    v("buddy", buddy);
    v("tint", tint);
  }
  // Records what the component could see at Awake, so a test can prove that references were filled
  // in before it ran.
  void Awake() override { seenWaypoints = posArray.size() == 2 && posArray[0] && posArray[1]; }
  bool seenWaypoints = false;
};
RW_REGISTER_COMPONENT(Mover);

// A plain struct with no base class: Fields and the registration below are what make it loadable
// as an asset.
struct Thing {
  int id = 0;
  std::string title;
  void Fields(FieldVisitor& v) {
    v("id", id);
    v("title", title);
  }
};
RW_REGISTER_ASSET(Thing);

// A field of every kind, for the writers.
struct Part {
  std::string label;
  glm::vec2 at{0};
  void Fields(FieldVisitor& v) {
    v("label", label);
    v("at", at);
  }
};
// The defaults are picked to be awkward to write as text: quotes, a tab, a newline and a non-ASCII
// letter, decimals that binary cannot hold exactly, a very small number, an empty inner list and
// empty references.
class Gadget : public Behaviour {
 public:
  bool on = true;
  int count = -3;
  unsigned width = 7;
  double ratio = 0.1;
  float speed = 0.3f;
  std::string note = "tab\t \"quoted\" caf\u00e9";
  glm::vec3 offset{1.5f, -0.25f, 1e-7f};
  glm::vec4 box{0};
  Color tint{0.2f, 0.4f, 0.6f, 1};
  Mood mood = Mood::Angry;
  // No enumerator has the value 5, so the writers have to cope with an enum that has no name.
  Mood odd = static_cast<Mood>(5);
  Ref<GameObject> target;
  Ref<Mover> none;
  std::vector<Part> parts{{"a", {1, 2}}, {"b\nc", {0.1f, 3}}};
  std::vector<std::vector<int>> grid{{1, 2}, {}};
  std::shared_ptr<Thing> thing;
  LayerMask mask;
  std::string twice = "first";
  void Fields(FieldVisitor& v) override {
    v("on", on);
    v("count", count);
    v("width", width);
    v("ratio", ratio);
    v("speed", speed);
    v("note", note);
    v("offset", offset);
    v("box", box);
    v("tint", tint);
    v("mood", mood);
    v("odd", odd);
    v("target", target);
    v("none", none);
    v("parts", parts);
    v("grid", grid);
    v("thing", thing);
    v("mask", mask);
    // The key "Twice" is visited twice with different members. A JSON object holds one value per
    // key, and the text writer has to come to the same result.
    v("Twice", twice);
    v("Twice", note);
  }
};
RW_REGISTER_COMPONENT(Gadget);

// Collects the component's fields through its own Fields method, then writes them straight to text
// without building a Json value first.
std::string FieldsText(Component& c, const Assets& assets) {
  std::string text;
  JsonWriter out(text);
  WriteContext ctx{&assets};
  std::vector<NamedField> fields;
  ListFields([&](FieldVisitor& v) { c.Fields(v); }, fields);
  WriteFieldsText(fields, ctx, out);
  return text;
}

class AssetsTest : public testing::Test {
 protected:
  AssetsTest() : world({RW_DATA_DIR}) {}
  // Loads a scene written out to a temp file; returns the log.
  std::vector<std::string> LoadScene(const std::string& json) {
    const auto path = temp.Write("scene.json", json);
    // Capturing starts before the load, since a bad scene is reported as a log line and not thrown
    // to the caller.
    test::LogCapture log;
    SceneManager::Of(world).LoadScene(path.string());
    return log.lines;
  }
  World world;
  test::TempDir temp;
};

TEST_F(AssetsTest, SceneFieldsReferencesAndEnumsLoad) {
  // Player refers to Other and to Waypoints, both of which come later in the file, so references
  // can't be resolved while objects are still being read in order.
  const auto log = LoadScene(R"({ "objects": [
    { "name": "Player", "tag": "Player", "layer": "Player", "position": [0, 1.5, 0],
      "components": [ { "type": "Mover", "runSpeed": 4, "mood": "Angry", "tint": "#ff000080",
                        "posArray": [ { "ref": "Waypoints/P1" }, { "ref": "Waypoints/P2" } ],
                        "buddy": { "ref": "Other", "component": "Mover" } } ] },
    { "name": "Other", "components": [ { "type": "Mover", "mood": 1 } ] },
    { "name": "Waypoints", "children": [ { "name": "P1", "position": [3, 0, 0] }, { "name": "P2" } ] } ] })");
  ASSERT_TRUE(log.empty()) << log.front();
  GameObject* player = world.Find("Player");
  ASSERT_NE(player, nullptr);
  auto* mover = player->GetComponent<Mover>();
  EXPECT_EQ(mover->runSpeed, 4);
  EXPECT_EQ(mover->mood, Mood::Angry);
  EXPECT_TRUE(mover->seenWaypoints) << "references resolve before Awake";
  EXPECT_EQ(mover->posArray[0]->position().x, 3);
  EXPECT_EQ(mover->buddy.Get(), world.Find("Other")->GetComponent<Mover>());
  // The last two hex digits of the tint are its alpha: 80 is 128 out of 255.
  EXPECT_NEAR(mover->tint.a, 128 / 255.f, 1e-6);
  EXPECT_EQ(player->layer, world.project().LayerIndex("Player"));
  // Writes the loaded component out again: the enum comes back as its name and the reference as a
  // path.
  const Json dump = Json::parse(FieldsText(*mover, Assets::Of(world)));
  EXPECT_EQ(dump["mood"], "Angry");
  EXPECT_EQ(dump["posArray"][1]["ref"], "Waypoints/P2");
}

// Fields written straight as text read as the JSON the fields make, dumped.
TEST_F(AssetsTest, FieldsWrittenAsTextAreTheirJsonDumped) {
  GameObject& holder = world.CreateObject("Holder");
  GameObject& child = world.CreateObject("Child", &holder.transform());
  auto& gadget = holder.AddComponent<Gadget>();
  // The first pass writes empty references and the second a set one, since the two take different
  // forms. `none` stays empty in both.
  for (const bool linked : {false, true}) {
    SCOPED_TRACE(linked ? "references set" : "references empty");
    if (linked) {
      gadget.target.Reset(&child);
      gadget.mask.value = 5;
    }
    WriteContext ctx{&Assets::Of(world)};
    const Json json = WriteFields([&](FieldVisitor& v) { gadget.Fields(v); }, ctx);
    // dump(1) indents by one space, and the whole strings are compared, so spacing, key order and
    // number format must agree too.
    EXPECT_EQ(FieldsText(gadget, Assets::Of(world)), json.dump(1));
  }
}

// `depth` objects each the only child of the one before.
std::string DeepChildren(int depth) {
  std::string text = R"({"objects": [)";
  for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
  for (int i = 0; i < depth; ++i) text += "]}";
  return text + "]}";
}

struct BadCase {
  const char* what;
  std::string scene;
  const char* expected;     // a part of the one error line
  // The empty default means there is nothing to rule out. The cases that set it make sure no
  // far-fetched suggestion is offered.
  const char* absent = "";  // a part it must not have
};

TEST_F(AssetsTest, BadScenesNameFileAndPlace) {
  const BadCase cases[] = {
      {"unknown type", R"({"objects": [{"name": "a", "components": [{"type": "Nope"}]}]})",
       "object \"a\" (/objects/0/components/0/type): unknown component type \"Nope\"", "did you mean"},
      {"misspelt type", R"({"objects": [{"components": [{"type": "Mvoer"}]}]})",
       "unknown component type \"Mvoer\"; did you mean \"Mover\"?"},
      {"misspelt field", R"({"objects": [{"components": [{"type": "Mover", "runSped": 2}]}]})",
       "/objects/0/components/0/runSped: unknown field \"runSped\"; did you mean \"runSpeed\"?"},
      {"misspelt object key", R"({"objects": [{"positon": [1, 2]}]})",
       "/objects/0/positon: unknown key \"positon\"; did you mean \"position\"?"},
      {"a bad field names its object by path",
       R"({"objects": [{"name": "Ground", "children": [{"name": "Grass", "scale": "big"}]}]})",
       "object \"Ground/Grass\" (/objects/0/children/0/scale): expected [x, y] or [x, y, z], got \"big\""},
      {"a missing reference names its object",
       R"({"objects": [{"name": "Hero", "components": [{"type": "Mover", "buddy": {"ref": "Ghost"}}]}]})",
       "object \"Hero\" (/objects/0/components/0/buddy): no object at \"Ghost\""},
      {"unknown field", R"({"objects": [{"components": [{"type": "Mover", "speed": 2}]}]})",
       "/objects/0/components/0/speed: unknown field \"speed\"", "did you mean"},
      {"wrong value type", R"({"objects": [{"components": [{"type": "Mover", "runSpeed": "fast"}]}]})",
       "/objects/0/components/0/runSpeed: expected a number, got a text"},
      {"missing reference", R"({"objects": [{"components": [{"type": "Mover", "buddy": {"ref": "Ghost"}}]}]})",
       "/objects/0/components/0/buddy: no object at \"Ghost\""},
      {"unknown enum", R"({"objects": [{"components": [{"type": "Mover", "mood": "Sad"}]}]})",
       "unknown value \"Sad\", expected one of Calm, Angry"},
      {"unknown tag", R"({"objects": [{"tag": "Nobody"}]})", "/objects/0/tag: unknown tag"},
      {"unknown object key", R"({"objects": [{"colour": 1}]})", "/objects/0/colour: unknown key"},
      {"path leaving the root", R"({"objects": [{"template": "../../etc/passwd"}]})",
       "refused: the path leads outside the data folder"},
      {"absolute path", R"({"objects": [{"template": "/etc/passwd"}]})", "outside the data folder"},
      {"position beyond the world", R"({"objects": [{"position": [1e308, 0, 0]}]})",
       "/objects/0/position: expected a number within +-1e+06, got 1e+308"},
      {"field beyond float range", R"({"objects": [{"components": [{"type": "Mover", "runSpeed": -1e39}]}]})",
       "/objects/0/components/0/runSpeed: expected a number within"},
      {"enum number out of range", R"({"objects": [{"components": [{"type": "Mover", "mood": 7}]}]})",
       "/objects/0/components/0/mood: no value numbered 7"},
      {"syntax error", "{\"objects\": [\n  {\"name\": \"a\",}\n]}", "line 2, column 16: not valid JSON"},
      {"deep arrays", std::string(100000, '[') + std::string(100000, ']'),
       "line 1, column 65: nested deeper than 64 levels"},
      {"deep children", DeepChildren(100000), "nested deeper than 64 levels"},
      {"long excerpt", R"({"objects": [{"name": [)" + std::string(20000, '1') + "]}]}", "..."},
  };
  // All cases share the fixture's world, so objects left behind by one failed load would show in
  // the check on roots.
  for (const auto& c : cases) {
    const auto log = LoadScene(c.scene);
    // Exactly one line per bad scene; the assertion also guards the uses of log[0] below.
    ASSERT_EQ(log.size(), 1u) << c.what;
    EXPECT_NE(log[0].find((temp / "scene.json").string()), std::string::npos) << c.what << ": " << log[0];
    EXPECT_NE(log[0].find(c.expected), std::string::npos) << c.what << ": " << log[0];
    if (*c.absent) {
      EXPECT_EQ(log[0].find(c.absent), std::string::npos) << c.what << ": " << log[0];
    }
    EXPECT_TRUE(world.roots().empty()) << c.what << ": a failed load leaves nothing half-built";
    // This matters for cases like the 20000-digit number, which would otherwise fill the log line.
    EXPECT_LT(log[0].size(), 300u) << c.what << ": an error line quotes only an excerpt";
  }
}

TEST(Assets, TemplatesInstantiateWithOverridesAndLoadAllSortsByName) {
  World world({std::string(RW_TEST_DATA_DIR) + "/assets"});
  const test::TempDir temp;
  const auto path = temp / "scene.json";
  // Overrides are matched to the template by component type and by child name: runSpeed is
  // replaced on the Mover that is already there, and Model is moved.
  std::ofstream(path) << R"({ "objects": [ { "template": "templates/walker", "name": "Fast",
      "components": [ { "type": "Mover", "runSpeed": 9 } ],
      "children": [ { "name": "Model", "position": [0, 2, 0] } ] } ] })";
  test::LogCapture log;
  SceneManager::Of(world).LoadScene(path.string());
  ASSERT_TRUE(log.lines.empty()) << log.lines.front();
  GameObject* fast = world.Find("Fast");
  ASSERT_NE(fast, nullptr);
  auto* mover = fast->GetComponent<Mover>();
  EXPECT_EQ(mover->runSpeed, 9);
  EXPECT_EQ(mover->mood, Mood::Angry) << "fields not overridden keep the template's";
  EXPECT_EQ(mover->buddy.Get(), mover) << "template references are relative to its root";
  EXPECT_EQ(fast->transform().Find("Model")->localPosition().y, 2);

  // A fresh copy still has the template's speed of 2, so the override of 9 in the scene did not
  // leak into it.
  GameObject& copy = Assets::Of(world).Instantiate("templates/walker");
  EXPECT_EQ(copy.GetComponent<Mover>()->runSpeed, 2);

  // A template made from another: its overrides reach deep parts by path and rename nothing.
  GameObject& runner = Assets::Of(world).Instantiate("templates/runner");
  EXPECT_EQ(runner.name, "Walker");
  EXPECT_EQ(runner.GetComponent<Mover>()->runSpeed, 5);
  EXPECT_EQ(runner.GetComponent<Mover>()->buddy.Get(), runner.GetComponent<Mover>());
  ASSERT_NE(runner.transform().Find("Model/Head"), nullptr);
  EXPECT_EQ(runner.transform().Find("Model/Head")->localPosition().y, 3);
  // Still one child: the override by path changed the existing Head and did not add a second one.
  EXPECT_EQ(runner.transform().Find("Model")->children().size(), 1u);
  std::ofstream(path) << R"({ "objects": [ { "template": "templates/walker", "children": [ { "name": "Model/Nose" } ] } ] })";
  SceneManager::Of(world).LoadScene(path.string());
  // The same capture has been running since the first load, which logged nothing, so this single
  // line belongs to the scene just loaded.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("object \"Walker/Model/Nose\" (/objects/0/children/0/name): the template has no part at \"Model/Nose\""), std::string::npos)
      << log.lines[0];

  const auto things = Assets::Of(world).LoadAll<Thing>("things");
  ASSERT_EQ(things.size(), 2u);
  EXPECT_EQ(things[0]->id, 1);
  EXPECT_EQ(things[1]->title, "second");
  // Comparing addresses shows that the path gives the object LoadAll already made, not an equal
  // copy.
  EXPECT_EQ(Assets::Of(world).Load<Thing>("things/01_first").get(), things[0].get()) << "loaded once";
  EXPECT_THROW(Assets::Of(world).Load<Thing>("/etc/hostname"), AssetError);
}

// Each folder is listed once for all the probes of its files; a link is followed to its target,
// and what a save brought (a new file) is seen once the watcher has forgotten what changed.
TEST(Assets, ProbesFollowLinksAndSeeNewFilesAfterAForget) {
  const test::TempDir temp;
  test::WriteBytes(temp / "data/things/a.json", R"({"id": 1})");
  std::filesystem::create_symlink(temp / "data/things/a.json", temp / "data/things/link.json");
  // The target is relative and does not exist, so the link is in the folder's listing but must
  // still count as absent.
  std::filesystem::create_symlink("missing.json", temp / "data/things/dangling.json");
  World world({temp / "data"});
  Assets& assets = Assets::Of(world);
  const struct {
    const char* path;
    bool exists;
  } cases[] = {{"things/a.json", true},         {"things/link.json", true}, {"things/dangling.json", false},
               {"things/b.json", false},        {"things", true},           {"nowhere/a.json", false}};
  // Probing b.json before it exists matters: the folder has now been listed without it.
  for (const auto& c : cases) EXPECT_EQ(assets.Exists(c.path), c.exists) << c.path;
  EXPECT_EQ(assets.Load<Thing>("things/link")->id, 1);

  test::WriteBytes(temp / "data/things/b.json", R"({"id": 2})");
  // The forgotten file is a.json, yet the new b.json must turn up, so forgetting a file has to
  // drop what was known of its folder.
  assets.Forget("things/a.json");
  EXPECT_TRUE(assets.Exists("things/b.json"));
  EXPECT_EQ(assets.Load<Thing>("things/b")->id, 2);
}

// Folders that are links are followed wherever they lead, and a path that ends up outside the
// data folder is refused however it is spelt.
TEST(Assets, FolderLinksAreFollowedAndMayNotLeaveTheDataFolder) {
  const test::TempDir temp;
  test::WriteBytes(temp / "data/real/deep/a.json", R"({"id": 1})");
  test::WriteBytes(temp / "outside/b.json", R"({"id": 2})");
  std::filesystem::create_symlink(temp / "data/real", temp / "data/alias");
  // A relative target is read from the folder that holds the link, so this one leads out of data
  // to its sibling `outside`.
  std::filesystem::create_symlink("../outside", temp / "data/away");
  World world({temp / "data"});
  Assets& assets = Assets::Of(world);
  // The temporary folder's own path may run through links, so it is made canonical before it is
  // compared with resolved paths.
  const auto data = std::filesystem::weakly_canonical(temp / "data");
  const struct {
    const char* path;
    // A path to nothing, such as real/none/x.json, still resolves as long as it stays inside;
    // being refused is about where a path leads, not whether it exists.
    const char* resolved;  // relative to the data folder; null: refused
  } cases[] = {{"real/deep/a.json", "real/deep/a.json"},  {"alias/deep/a.json", "real/deep/a.json"},
               {"alias/deep", "real/deep"},                {"real/../alias/deep/a.json", "real/deep/a.json"},
               {"./real/deep/a.json", "real/deep/a.json"}, {"away/b.json", nullptr},
               {"alias/../away/b.json", nullptr},          {"../outside/b.json", nullptr},
               {"real/none/x.json", "real/none/x.json"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    if (c.resolved) EXPECT_EQ(assets.Resolve(c.path), data / c.resolved);
    else EXPECT_THROW(assets.Resolve(c.path), AssetError);
  }
  EXPECT_EQ(assets.Load<Thing>("alias/deep/a")->id, 1);
}

}  // namespace
}  // namespace rw
