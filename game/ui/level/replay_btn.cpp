/*
 * Shows its button only when a replay is stored for the level played, and hands that replay to
 * ScriptPlayback on a click.
 */
#include "game/ui/level/replay_btn.h"

#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/meta/replay_store.h"
#include "game/meta/script_playback.h"

namespace rw {

RW_REGISTER_COMPONENT(ReplayBtn);

void ReplayBtn::Fields(FieldVisitor& v) { v("button", button); }

void ReplayBtn::Awake() {
  if (button) button->onClick.Subscribe([self = Ref<ReplayBtn>(this)] {
    if (self) self->PlayReplay();
  });
}

void ReplayBtn::OnEnable() {
  // Looked up at each enable, as a replay may have been stored since the last one.
  if (button) button->gameObject().SetActive(ReplayStore::Has(GameManager::LevelPlayed()));
}

bool ReplayBtn::PlayReplay() {
  const std::string level = GameManager::LevelPlayed();
  if (!ScriptPlayback::Instance || !ReplayStore::Has(level)) return false;
  try {
    ScriptPlayback::Instance->Play(InputScript::Load(ReplayStore::PathOf(level)), false);
  } catch (const std::exception& e) {
    // Returns false like a missing replay does, but only a failure to load or start is logged.
    Log::Warning("the replay cannot be played: {}", e.what());
    return false;
  }
  return true;
}

}  // namespace rw
