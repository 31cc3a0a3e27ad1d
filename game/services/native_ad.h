#pragma once
#include "engine/core/component.h"

namespace rw {

// Marks the screen rectangle of the native advertisement; on the desktop a placeholder shows there.
class NativeAd : public Behaviour {
 public:
  static inline Ref<NativeAd> Instance;
  Ref<GameObject> placeholder;

  void Fields(FieldVisitor& v) override;
  void Awake() override;

  void ShowNativeAd();
  // What the service calls to show or take away the advertisement in the rectangle.
  void SetShown(bool shown);
};

}  // namespace rw
