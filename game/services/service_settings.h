#pragma once
#include <string>
#include <vector>

namespace rw {

class Assets;

// The build's settings for the maker's service (data/service.json): tokens and addresses live
// here, not in the code.
struct ServiceSettings {
  std::string appToken;
  std::vector<std::string> eventTokens;
  std::string storeUrl, appId;  // the store's web address and this game's id in it
  std::string reviewUrl, privacyUrl, makerUrl, moreGamesUrl, feedbackMail, productName, version;

  // Throws AssetError naming the file and place on bad content.
  static ServiceSettings Load(Assets& assets, const std::string& path = "service");
};

}  // namespace rw
