/*
 * Holds the plain values that the service classes and their callers exchange: video placements, ad
 * outcomes, log types and remote parameters with their defaults. A remote parameter pairs a key
 * with the text that TamzorUtils returns when no remote value is present.
 */
#pragma once
#include <functional>
#include <string>
#include <utility>

namespace rw {

// Value records of the maker's service contract.
struct TamzorVideoPlace {
  std::string ClickPlace, ShowPlace, RewardPlace;
  TamzorVideoPlace(std::string click, std::string show, std::string reward)
      : ClickPlace(std::move(click)), ShowPlace(std::move(show)), RewardPlace(std::move(reward)) {}
  // Uses one name for all three stages, for callers that do not tell them apart.
  static TamzorVideoPlace Of(const std::string& place) { return {place, place, place}; }
};

enum class TamzorVideoStatus : int { NONET = 0, NOREADY = 1, SUCCESS = 2, FAIL = 3, CANCEL = 4, SHOW = 5, CLOSE = 6 };
enum class TamzorIntersitialStatus : int { SHOW = 0, FAIL = 1, CLOSE = 2 };

struct TamzorLogType {
  static constexpr int TamzorSdk = 32;
};

struct TamzorOnlineParam {
  std::string Key, DefaultValue;
  TamzorOnlineParam(std::string key, std::string defaultValue)
      : Key(std::move(key)), DefaultValue(std::move(defaultValue)) {}
  // Only declared here, because the struct is still incomplete inside its own body; the inline
  // definitions below let several sources include this header.
  static const TamzorOnlineParam ResortLevel;
  static const TamzorOnlineParam GET_MOREGAMES;
  static const TamzorOnlineParam PrivacySwitch;
};
inline const TamzorOnlineParam TamzorOnlineParam::ResortLevel{"ResortLevel", "off"};
// The default parses to 0, so with no remote value the more-games dot stays off.
inline const TamzorOnlineParam TamzorOnlineParam::GET_MOREGAMES{"getmoregames", "0"};
inline const TamzorOnlineParam TamzorOnlineParam::PrivacySwitch{"PrivacySwitch", "off"};

// One row of the maker's list of sister apps: the URL scheme that opens each.
struct URLSchemes {
  std::string UrlName, URLScheme;
};

using VideoCallback = std::function<void(TamzorVideoStatus)>;
using InterstitialCallback = std::function<void(TamzorIntersitialStatus)>;

}  // namespace rw
