#pragma once
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace rw {

class Button;
class Image;
class SkinData;
class Text;

// One cell of the skin shop: the skin's icon (a black silhouette while locked), its name and the
// worn-skin mark; tapping an owned skin wears it.
class SkinView : public Behaviour {
 public:
  Ref<Image> skinIcon;
  Ref<Text> skinName;
  Ref<Button> selectBtn;
  Ref<GameObject> selectObj, skinBgUnlock, skinBgLock;
  SkinData* data = nullptr;  // a catalogue record, alive for the whole run

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  SkinView& SetSkinData(SkinData& skin);
  void InitUI();
  void UpdateUI();
  void SetSelectState(bool active);
  void OnSelect();

 private:
  void Follow();
  void Unfollow();

  EventId selectId_ = 0, updateId_ = 0;
};

}  // namespace rw
