/*
 * Decides whether the red dot is due by comparing the remote number with the one stored in the
 * preferences. The comparison runs once per run, on the first query, and its result stays in
 * static flags. A click stores the current remote number and clears the dot.
 */
#include "game/services/more_game_manager.h"

#include <charconv>

#include "engine/assets/field_codec.h"
#include "engine/platform/platform.h"
#include "game/debug/debug_helper.h"
#include "game/services/tamzor_analytics_manager.h"
#include "game/services/tamzor_utils.h"

namespace rw {

RW_REGISTER_COMPONENT(MoreGameManager);

int MoreGameManager::RemoteNumber() {
  const std::string text = TamzorUtils::OnlineParametersString(TamzorOnlineParam::GET_MOREGAMES);
  // An empty text counts as 1, so a player with nothing stored (0) still gets the dot.
  if (text.empty()) return 1;
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // A value that is not a whole decimal number announces nothing new.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return number;
}

void MoreGameManager::InitRedpot() {
  DebugHelper::Log("flg_online = " + TamzorUtils::OnlineParametersString(TamzorOnlineParam::GET_MOREGAMES));
  const int remote = RemoteNumber();
  const int seen = TamzorUtils::GetInt(GMS_FLAG, 0);
  DebugHelper::Log("localflg " + std::to_string(seen));
  showFlg = seen < remote;
  DebugHelper::Log((showFlg ? "Show Red  GMG_Flg  " : "Close Red  GMG_Flg  ") + std::to_string(remote));
  DebugHelper::Log("localflg  " + std::to_string(seen));
}

bool MoreGameManager::BoolRedPodShow() {
  if (!initFlg) {
    InitRedpot();
    initFlg = true;
  }
  return showFlg;
}

void MoreGameManager::RedClick() {
  const int remote = RemoteNumber();
  // The event must go out before showFlg is cleared, because its label tells whether the dot was
  // up.
  TamzorAnalyticsManager::DesignEvent(TamzorLogType::TamzorSdk, "Behavior", "getmoreskin_click", showFlg ? "red" : "initiative", "");
  showFlg = false;
  TamzorUtils::SetInt(GMS_FLAG, remote);
}

void MoreGameManager::OnClick(GameObject* red) {
  const std::string& link = TamzorUtils::settings().moreGamesUrl;
  if (!link.empty()) Platform::OpenURL(link);
  RedClick();
  // Asked after RedClick, so even a first query here compares against the number just stored and
  // hides the dot.
  if (red) red->SetActive(BoolRedPodShow());
}

}  // namespace rw
