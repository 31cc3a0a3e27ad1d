/*
 * Lets a debug run jump to a level picked by area and number. Awake wires the buttons and fills
 * the dropdown with area ids; Jump turns the selected id and the typed text into a scene name,
 * updates the level manager, then asks the game manager to load the scene. Any widget may be
 * unset.
 */
#include "game/debug/debug_panel.h"

#include <charconv>

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/game_manager.h"
#include "game/core/level_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(DebugPanel);

namespace {

// The typed level number; none when the text is not a whole number.
std::optional<int> LevelNumber(const std::string& text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be consumed: "12" passes, while "12a", an empty text and a number too
  // big for int give none.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

void DebugPanel::Fields(FieldVisitor& v) {
  v("closeBtn", closeBtn);
  v("goBtn", goBtn);
  v("input", input);
  v("errorText", errorText);
  v("dropDown", dropDown);
}

void DebugPanel::Awake() {
  Ref<DebugPanel> self(this);
  if (closeBtn) closeBtn->onClick.Subscribe([self] { if (self) self->Close(); });
  if (goBtn) goBtn->onClick.Subscribe([self] { if (self) self->Jump(); });
  if (input) input->contentType = InputContentType::IntegerNumber;
  if (errorText) errorText->SetText("");
  if (dropDown) {
    std::vector<std::string> ids;
    for (const LevelData& area : LevelManager::Instance().levelDataList) ids.push_back(area.Id);
    dropDown->ClearOptions();
    dropDown->AddOptions(ids);
  }
}

void DebugPanel::Jump() {
  LevelManager& levels = LevelManager::Instance();
  const std::string areaId = dropDown ? dropDown->selectedText() : "";
  const std::string typed = input ? input->text() : "";
  const std::optional<int> index = LevelNumber(typed);
  const std::string scene = index ? levels.GetSceneNameByDebug(areaId, *index) : "";
  // Covers both unusable text and a number without a scene. It returns before the area and level
  // are set, and the panel stays open for another try.
  if (scene.empty()) {
    if (errorText) errorText->SetText(kNoSuchLevel + (index ? std::to_string(*index) : typed));
    return;
  }
  if (errorText) errorText->SetText("");
  // Levels count on across areas: add the scenes of every area before the chosen one.
  int level = *index;
  // Reads the area id as a 1-based position in the list; an id that is not a number counts as 1
  // and adds nothing.
  const int areaNumber = LevelNumber(areaId).value_or(1);
  // If areas 1 and 2 hold 10 and 12 scenes, level 4 of area "3" becomes 4 + 10 + 12 = 26.
  for (int i = 0; i < areaNumber - 1 && i < static_cast<int>(levels.levelDataList.size()); ++i)
    level += static_cast<int>(levels.levelDataList[i].SceneList.size());
  levels.SetCurrentArea(areaId);
  levels.SetLastLevel(level);
  if (GameManager* game = GameManager::Instance.Get()) game->GoLevel(scene);
  Close();
}

void DebugPanel::Close() { gameObject().SetActive(false); }

}  // namespace rw
