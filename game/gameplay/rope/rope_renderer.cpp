/*
 * Draws a rope by passing its link positions through LineSmoother into a LineRenderer, and removes
 * the rope by fading that line out. Setting isFading makes the next Update start the fade and
 * clear the flag, so one request starts one tween. Without the line cached in Awake, neither
 * drawing nor fading happens.
 */
#include "game/gameplay/rope/rope_renderer.h"

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/tween/tween_manager.h"
#include "game/gameplay/rope/line_smoother.h"

namespace rw {

RW_REGISTER_COMPONENT(RopeRenderer);

void RopeRenderer::Fields(FieldVisitor& v) {
  v("details", details);
  v("isFading", isFading);
}

LineRenderer* RopeRenderer::line() const { return line_.Get(); }

void RopeRenderer::Awake() { line_ = GetComponent<LineRenderer>(); }

void RopeRenderer::Update() {
  if (!isFading) return;
  isFading = false;
  StartFade();
}

void RopeRenderer::StartFade() {
  LineRenderer* line = line_.Get();
  if (!line) return;
  line->material();  // the line's own copy, so other ropes keep their colour
  std::shared_ptr<Material> material = line->sharedMaterial();
  // With a parent, the parent object is destroyed after the fade; otherwise the renderer's own
  // object is.
  Ref<GameObject> rope = transform().parent() ? &transform().parent()->gameObject() : &gameObject();
  World& w = world();
  w.system<TweenManager>()
      .Fade(*line, [material] { return material->color(); }, [material](const Color& c) { material->SetColor(c); },
            0, kFadeSeconds)
      .SetEase(Ease::Linear)
      .OnComplete([&w, rope] {
        // The rope may already have been destroyed by other means during the fade.
        if (rope) w.Destroy(*rope);
      });
}

void RopeRenderer::DrawRope(const std::vector<Ref<Transform>>& chainList) {
  LineRenderer* line = line_.Get();
  if (!line) return;
  std::vector<glm::vec3> points;
  points.reserve(chainList.size());
  for (const Ref<Transform>& t : chainList)
    if (Transform* node = t.Get()) points.push_back(node->position());
  line->SetPositions(LineSmoother::SmoothLine(points, details));
}

}  // namespace rw
