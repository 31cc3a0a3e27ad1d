#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "game/services/service_settings.h"
#include "game/services/tamzor_types.h"

namespace rw {

// Remote parameters, the first-level flag, a preference counter and the outside links.
class TamzorUtils {
 public:
  static inline bool FirstLoadLevel = true;

  static bool UseResortLevel() { return On(TamzorOnlineParam::ResortLevel); }
  static std::string OnlineParametersString(const TamzorOnlineParam& _param);
  static bool On(const TamzorOnlineParam& _param) { return OnlineParametersString(_param) == "on"; }

  static int GetInt(const std::string& key, int defaultValue);
  static void SetInt(const std::string& key, int value);

  static void OpenReviewURL();
  static void OpenPrivacyURL();
  static void OpenTamzorURL();
  // The desktop store has no rating flow of its own beyond the page the caller just opened, so
  // a rating is only recorded (opening the page again would show it twice).
  static void Rate();
  static void AddReviewLog();

  // The remote values stand in a file of the save folder ({"ResortLevel": "on", ...}); a missing
  // file means defaults, a broken one is logged and means defaults.
  static void LoadRemoteParameters(const std::filesystem::path& file);
  static void SetRemoteParameter(const std::string& key, const std::string& value) { remote()[key] = value; }
  static void Configure(ServiceSettings settings) { settings_() = std::move(settings); }
  static const ServiceSettings& settings() { return settings_(); }

 private:
  static std::map<std::string, std::string>& remote() {
    static std::map<std::string, std::string> values;
    return values;
  }
  static ServiceSettings& settings_() {
    static ServiceSettings settings;
    return settings;
  }
};

}  // namespace rw
