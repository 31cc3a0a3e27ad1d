/*
 * Opens and closes a circular hole by animating "_Radius" on the image's material. Awake gives the
 * image its own material first; both public calls then go through Animate, which sets the centre
 * once and tweens the radius.
 */
#include "game/core/start_circle.h"

#include <memory>

#include "engine/assets/field_codec.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"

namespace rw {

RW_REGISTER_COMPONENT(StartCircle);

void StartCircle::Fields(FieldVisitor& v) { v("img", img); }

void StartCircle::Awake() {
  // The mask's material is an asset shared by every user: this circle animates its own copy.
  if (Image* image = img.Get())
    image->material = std::make_shared<Material>(image->material ? *image->material : Material(Material::Shader::CircleMask));
}

void StartCircle::CircleLight(glm::vec3 center, float duration) { Animate(center, 0, kOpenRadius, duration, false); }

void StartCircle::CircleDark(glm::vec3 center, float duration) { Animate(center, kOpenRadius, 0, duration, true); }

void StartCircle::Animate(glm::vec3 center, float from, float to, float duration, bool linear) {
  Image* image = img.Get();
  if (!image || !image->material) return;
  // The tween's lambdas share ownership of this material, so they keep writing to it even if the
  // image is given another.
  std::shared_ptr<Material> material = image->material;
  material->SetVector("_Center", {center.x, center.y, center.z, 0});
  // Opening over 2 s starts at radius 0; opening over 0 s jumps straight to 1500 and returns
  // below.
  material->SetFloat("_Radius", duration > 0 ? from : to);
  if (duration <= 0) return;
  Tween radius = world().system<TweenManager>().To<float>(
      *image, [material] { return material->GetFloat("_Radius"); },
      [material](const float& r) { material->SetFloat("_Radius", r); }, to, duration);
  if (linear) radius.SetEase(Ease::Linear);
}

}  // namespace rw
