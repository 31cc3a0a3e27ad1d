/*
 * Lays the pages side by side and glides to the nearest one when a drag ends. Start fills posList,
 * which OnEndDrag and PageTo need before they can choose a page. A release sets the target and
 * clears stopMove, and Update then moves the strip until it arrives. OnPageChanged is raised as
 * soon as the page is chosen, OnSetBtnStateCallback only on arrival.
 */
#include "game/ui/meta/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace rw {

RW_REGISTER_COMPONENT(PageView);

void PageView::Fields(FieldVisitor& v) {
  v("content", content);
  v("smoothing", smoothing);
  v("sensitivity", sensitivity);
}

void PageView::Awake() {
  scroll_ = GetComponent<ScrollRect>();
  if (!scroll_) return;
  Ref<PageView> self(this);
  scroll_->onBeginDrag.Subscribe([self] { if (self) self->OnBeginDrag(); });
  scroll_->onEndDrag.Subscribe([self] { if (self) self->OnEndDrag(); });
}

// The pages exist once every screen has been created, so the strip is laid out at the first frame.
void PageView::Start() { LayOutPages(); }

// Runs once, from Start, so pages added later get no size or position.
void PageView::LayOutPages() {
  auto* view = GetComponent<RectTransform>();
  if (!view || !content) return;
  const glm::vec2 size = view->rect().size;
  const int n = static_cast<int>(content->transform().childCount());
  content->SetAnchors({0, 0.5f}, {0, 0.5f});
  content->SetPivot({0, 0.5f});
  // With three pages 800 wide the strip is 2400 and can scroll 1600, so page 1 at offset 800 sits
  // at 0.5, which is the i / (n - 1) stored below.
  content->SetSizeDelta({size.x * n, size.y});
  posList.clear();
  int i = 0;
  for (Transform* child : content->transform().children()) {
    if (auto* page = child->gameObject().GetComponent<RectTransform>()) {
      page->SetAnchors({0, 0.5f}, {0, 0.5f});
      page->SetPivot({0, 0.5f});
      page->SetSizeDelta(size);
      page->SetAnchoredPosition({size.x * i, 0});
    }
    // Added even for a child without a RectTransform, so that posList indices match child indices.
    // A single page gets 0 instead of a division by zero.
    posList.push_back(n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.f);
    ++i;
  }
}

void PageView::Update() {
  if (isDrag || stopMove) return;
  startTime += time().deltaTime;
  const float t = std::min(startTime * smoothing, 1.f);
  // The step starts from the current position rather than the release point, so the glide eases
  // in. At smoothing 4, t reaches 1 after 0.25 s and the strip lands exactly on the target.
  SetPosition(Position() + (targethorizontal - Position()) * t);
  if (t >= 1) {
    stopMove = true;
    // Listeners get the page number counted from 1, as text: page 0 is sent as "1".
    OnSetBtnStateCallback.Raise(std::to_string(currentPageIndex + 1));
  }
}

void PageView::OnDisable() {
  SetPosition(0);
  // No page has index -1, so the next page chosen raises OnPageChanged even if it is the same one
  // as before.
  currentPageIndex = -1;
}

void PageView::OnBeginDrag() {
  isDrag = true;
  startDragHorizontal = Position();
  OnDragStart.Raise();
}

void PageView::OnEndDrag() {
  if (posList.empty()) return;
  const float p = Position();
  // With pages at 0, 0.5 and 1, a drag from 0 to 0.3 at sensitivity 1 is thrown to 0.6 and picks
  // page 1. An exact tie goes to the lower page.
  const float q = std::clamp(p + (p - startDragHorizontal) * sensitivity, 0.f, 1.f);
  int nearest = 0;
  for (int i = 1; i < static_cast<int>(posList.size()); ++i)
    if (std::abs(posList[i] - q) < std::abs(posList[nearest] - q)) nearest = i;
  SetPageIndex(nearest);
  isDrag = false;
  startTime = 0;
  stopMove = false;
  targethorizontal = posList[nearest];
}

// Jumps without a glide. Before Start has laid out the pages posList is empty, and the call does
// nothing.
void PageView::PageTo(int index) {
  if (index < 0 || index >= static_cast<int>(posList.size())) return;
  SetPosition(posList[index]);
  SetPageIndex(index);
}

void PageView::SetPageIndex(int index) {
  if (index == currentPageIndex) return;
  currentPageIndex = index;
  OnPageChanged.Raise(index);
}

void PageView::LightDot(Transform& dots, int index) {
  int i = 0;
  for (Transform* dot : dots.children()) {
    if (dot->childCount() > 0) dot->children().front()->gameObject().SetActive(i == index);
    ++i;
  }
}

float PageView::Position() const { return scroll_ ? scroll_->horizontalNormalizedPosition() : 0.f; }
void PageView::SetPosition(float x) {
  if (scroll_) scroll_->SetHorizontalNormalizedPosition(x);
}

}  // namespace rw
