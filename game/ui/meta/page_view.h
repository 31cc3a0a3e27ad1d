#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace rw {

class RectTransform;
class ScrollRect;

// Snaps a horizontal scroll view to whole pages (the skin shop and the album). Positions are the
// scroll view's normalised ones: 0 the first page, 1 the last.
class PageView : public Behaviour {
 public:
  Ref<RectTransform> content;
  float smoothing = 4;  // the snap takes 1 / smoothing seconds
  float sensitivity = 0;  // how far a drag is thrown beyond its release
  std::vector<float> posList;
  int currentPageIndex = -1;
  float targethorizontal = 0;
  bool isDrag = false;
  bool stopMove = true;
  float startTime = 0;
  float startDragHorizontal = 0;
  Event<int> OnPageChanged;
  Event<> OnDragStart;
  Event<std::string> OnSetBtnStateCallback;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void OnBeginDrag();
  void OnEndDrag();
  void PageTo(int index);
  int GetCurrentPageIndex() const { return currentPageIndex; }
  // The page dots beside a pager: dot i's first child (its highlight) is on exactly for `index`.
  static void LightDot(Transform& dots, int index);

 private:
  void LayOutPages();
  void SetPageIndex(int index);
  float Position() const;
  void SetPosition(float x);

  Ref<ScrollRect> scroll_;
};

}  // namespace rw
