/*
 * Fills a local settings struct from the asset at the given path and returns it. The visitor
 * writes through references into that struct, and each key matches its member's name, so renaming
 * a key also means changing the asset.
 */
#include "game/services/service_settings.h"

#include "engine/assets/codecs.h"

namespace rw {

ServiceSettings ServiceSettings::Load(Assets& assets, const std::string& path) {
  ServiceSettings s;
  ReadAssetFields(assets, path, [&](FieldVisitor& v) {
    v("appToken", s.appToken);
    v("eventTokens", s.eventTokens);
    v("storeUrl", s.storeUrl);
    v("appId", s.appId);
    v("reviewUrl", s.reviewUrl);
    v("privacyUrl", s.privacyUrl);
    v("makerUrl", s.makerUrl);
    v("moreGamesUrl", s.moreGamesUrl);
    v("feedbackMail", s.feedbackMail);
    v("productName", s.productName);
    v("version", s.version);
  });
  return s;
}

}  // namespace rw
