#include "fuzz/fuzz_entries.h"

#include <string>

#include "engine/base/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "engine/scene/scene_manager.h"
#include "game/localization/language_manager.h"
#include "game/save/save_util.h"

namespace rw::fuzz {
namespace {

constexpr int kFramesPerScene = 3;  // Awake, Start and a few steps see what was loaded

std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Bad inputs are expected: their error lines would only slow the fuzzer down.
void Quiet() {
  static const bool quiet = (Log::SetSink([](LogLevel, std::string_view) {}), true);
  (void)quiet;
}

// One world for every input, as loading the project for each would dwarf the work. It is never
// torn down: its objects outlive the other statics at exit.
World& TheWorld() {
  static World* world = new World({RW_DATA_DIR});
  return *world;
}

}  // namespace

int Scene(const uint8_t* data, size_t size) {
  Quiet();
  World& world = TheWorld();
  SceneManager::Of(world).LoadSceneText(Text(data, size), "fuzz.json");
  for (int i = 0; i < kFramesPerScene; ++i) world.Frame(World::kGameFrame);
  SceneManager::Of(world).LoadSceneText(R"({"objects": []})", "empty.json");
  return 0;
}

int InputScript(const uint8_t* data, size_t size) {
  Quiet();
  try {
    rw::InputScript script = rw::InputScript::Parse(std::string(Text(data, size)), "fuzz.json");
    Time time;
    std::vector<InputEvent> events;
    for (const auto& action : script.actions()) {
      time.time = action.t;
      script.Poll(time, events);
    }
  } catch (const std::exception&) {
  }
  return 0;
}

int LanguageTable(const uint8_t* data, size_t size) {
  Quiet();
  LanguageManager::languageDataDic.clear();
  LanguageManager::ReadTable(Text(data, size));
  return 0;
}

int SavedMap(const uint8_t* data, size_t size) {
  Quiet();
  const std::string text(Text(data, size));
  // Read and written back: a number map reads back the same (a list map drops empty lists).
  const NumberMap numbers = SaveUtil::ParseNumberMap(text);
  if (SaveUtil::ParseNumberMap(SaveUtil::ToText(numbers)) != numbers) __builtin_trap();
  SaveUtil::ParseListMap(SaveUtil::ToText(SaveUtil::ParseListMap(text)));
  return 0;
}

Entry EntryNamed(std::string_view name) {
  if (name == "scene") return &Scene;
  if (name == "input_script") return &InputScript;
  if (name == "language_table") return &LanguageTable;
  if (name == "saved_map") return &SavedMap;
  return nullptr;
}

}  // namespace rw::fuzz
