#pragma once
#include "engine/core/component.h"

namespace rw {

// The maker's loading indicator: one live copy of its template, shown and hidden on demand.
class PopLoadingView : public Behaviour {
 public:
  static constexpr const char* kTemplate = "templates/Tamzor/PopLoadingView";
  static inline Ref<PopLoadingView> instance;
  static inline Ref<GameObject> s_popup;

  Ref<Transform> spinner;  // turned while shown

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  static void Show(World& world);
  // Nothing happens without a live indicator.
  static void Hide();
};

}  // namespace rw
