/*
 * Answers remote parameter queries from an in-memory map and falls back to each parameter's own
 * default. The map is filled from a JSON file or set key by key, while the links come from the
 * settings given to Configure, which therefore has to run before a link is opened. Rating calls
 * only record analytics events.
 */
#include "game/services/tamzor_utils.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/prefs/player_prefs.h"
#include "game/services/tamzor_analytics_manager.h"

namespace rw {

std::string TamzorUtils::OnlineParametersString(const TamzorOnlineParam& _param) {
  auto it = remote().find(_param.Key);
  return it == remote().end() ? _param.DefaultValue : it->second;
}

int TamzorUtils::GetInt(const std::string& key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); }
void TamzorUtils::SetInt(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }

void TamzorUtils::OpenReviewURL() { Platform::OpenURL(settings().reviewUrl); }
void TamzorUtils::OpenPrivacyURL() { Platform::OpenURL(settings().privacyUrl); }
void TamzorUtils::OpenTamzorURL() { Platform::OpenURL(settings().makerUrl); }

void TamzorUtils::Rate() { TamzorAnalyticsManager::DesignEvent(TamzorLogType::TamzorSdk, "Review", "rate", "", ""); }

void TamzorUtils::AddReviewLog() { TamzorAnalyticsManager::DesignEvent(0, "Review", "show", "", ""); }

void TamzorUtils::LoadRemoteParameters(const std::filesystem::path& file) {
  // Cleared before the file is opened, so a missing or broken file also discards values set
  // earlier.
  remote().clear();
  std::ifstream in(file);
  if (!in) return;
  // With exceptions turned off, a syntax error yields a discarded value, which the next check
  // catches.
  const auto j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Log::Error("{}: expected an object of parameter texts; using the defaults", file.string());
    return;
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    // One bad entry does not spoil the rest: {"PrivacySwitch": "on", "getmoregames": 3} keeps the
    // first and leaves the second at its default.
    if (!it->is_string()) {
      Log::Error("{}: /{}: expected a text; ignored", file.string(), it.key());
      continue;
    }
    remote()[it.key()] = it->get<std::string>();
  }
}

}  // namespace rw
