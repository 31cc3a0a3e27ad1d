/*
 * Publishes itself as the current native ad rectangle on Awake and starts hidden; showing is
 * requested through TamzorAdManager, while SetShown only switches the placeholder.
 */
#include "game/services/native_ad.h"

#include "engine/assets/field_codec.h"
#include "game/services/tamzor_ad_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(NativeAd);

void NativeAd::Fields(FieldVisitor& v) { v("placeholder", placeholder); }

void NativeAd::Awake() {
  Instance.Reset(this);
  SetShown(false);
}

void NativeAd::ShowNativeAd() { TamzorAdManager::Instance().ShowNative(); }

void NativeAd::SetShown(bool shown) {
  if (placeholder) placeholder->SetActive(shown);
}

}  // namespace rw
