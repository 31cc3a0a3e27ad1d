#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace rw {

class Button;
class PageView;
class SkinData;
class SkinView;
class VideoBtn;

// The skin shop: pages of six skin cells with a dot per page, the worn skin's page shown on
// opening, and a rewarded video for a random locked skin.
class SkinPanel : public Behaviour {
 public:
  Ref<Button> closeBtn;
  std::string pageDot;  // template of one page dot; its first child is the highlight
  Ref<PageView> scroll;
  Ref<Transform> pageDotContainer;
  std::string pageItem;  // template of one empty page
  std::string skinItem;  // template of one skin cell, carrying a SkinView
  Ref<VideoBtn> videoBtn;
  static constexpr int itemCountPerPage = 6;
  std::vector<Ref<SkinView>> skinItemList;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void SkinPageChanged(int index);

 private:
  void BuildPages();
  void OnSkinChanged(SkinData& skin);
  void OnReward();
  void OnClose();
  void RefreshVideoBtn();
  Routine SelectWornSkin();

  EventId changeSkinId_ = 0;
};

}  // namespace rw
