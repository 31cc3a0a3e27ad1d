#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class Button;
class PageView;
class VideoBtn;

// The album: a page per collection with a dot each. A rewarded video uncovers, on the page shown,
// the piece that has waited longest.
class CollectPanel : public Behaviour {
 public:
  Ref<Button> closeBtn;
  std::string pageDot;      // template of one page dot; its first child is the highlight
  std::string collectView;  // template of one page, carrying a NewCollectionView
  Ref<PageView> collectScroll;
  Ref<Transform> collectPageDotContainer;
  Ref<VideoBtn> videoBtn;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;

  void DotUpdate(int pageIndex);
  void VideoBtnUpdate(const std::string& collectionId);

 private:
  void OnReward();
  void OnClose();
};

}  // namespace rw
