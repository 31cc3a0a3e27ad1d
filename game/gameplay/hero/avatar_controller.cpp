/*
 * Keeps the hero's model in step with the current skin. Awake adopts the model already in the
 * scene and then applies the skin; while enabled, ChangeSkinEvent leads to AvatarChange, which
 * swaps the model. TakeModel rebinds animator and material, so the display methods act on the
 * newest model, and a routine tells TargetController once the old one is gone.
 */
#include "game/gameplay/hero/avatar_controller.h"

#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "game/gameplay/hero/decoration_controller.h"
#include "game/gameplay/hero/target_controller.h"
#include "game/meta/skin_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(AvatarController);

void AvatarController::Fields(FieldVisitor& v) {
  v("model", model);
  v("animator", animator);
  v("materialColor", materialColor);
}

void AvatarController::Awake() {
  Animator* first = nullptr;
  // Stops at the first child, in order, with an animator in its subtree; that animator's own
  // object becomes the model.
  for (Transform* child : transform().children())
    if ((first = child->gameObject().GetComponentInChildren<Animator>(true))) break;
  TakeModel(first ? &first->gameObject() : nullptr);
  // Before the catalogue is built (a bare scene) the authored model stays on.
  if (SkinData* skin = SkinManager::Instance().GetCurrentSkinData()) AvatarChange(*skin);
}

void AvatarController::OnEnable() {
  Ref<AvatarController> self = this;
  changeSkinId_ = SkinManager::Instance().ChangeSkinEvent.Subscribe([self](SkinData& data) {
    if (AvatarController* avatar = self.Get()) avatar->AvatarChange(data);
  });
}

void AvatarController::OnDisable() {
  SkinManager::Instance().ChangeSkinEvent.Unsubscribe(changeSkinId_);
  changeSkinId_ = 0;
}

void AvatarController::AvatarChange(SkinData& skinData) {
  // Tested before the old model is touched, so a skin without a template leaves the hero as it
  // was.
  if (!skinData.info || skinData.info->ModelTemplate.empty()) {
    Log::Error("AvatarController on '{}': skin has no ModelTemplate", gameObject().name);
    return;
  }
  // Kept apart because TakeModel overwrites model, while TellController still has to watch the old
  // object.
  Ref<GameObject> old = model;
  if (old) {
    old->name = "Model (old)";  // lookups by name find the new model during the frame the old one lingers
    world().Destroy(*old);
  }
  GameObject& copy = Assets::Of(world()).Instantiate(skinData.info->ModelTemplate, &transform());
  copy.name = "Model";
  TakeModel(&copy);
  StartRoutine(TellController(old));
}

void AvatarController::TakeModel(GameObject* newModel) {
  model = newModel;
  animator = newModel ? newModel->GetComponent<Animator>() : nullptr;
  // A model without a "Body" renderer ends with no material, and SetVisible then skips the body.
  material.reset();
  Transform* body = newModel ? newModel->transform().Find("Body") : nullptr;
  Renderer* renderer = body ? body->gameObject().GetComponent<Renderer>() : nullptr;
  if (!renderer) return;
  // Called for its side effect: it gives the renderer its own copy, which sharedMaterial() then
  // returns, so tinting does not reach other users of the material.
  renderer->material();
  material = renderer->sharedMaterial();
  materialColor = material->HasProperty("_Color") ? material->color() : Color::White();
}

Routine AvatarController::TellController(Ref<GameObject> old) {
  // Waits one frame even when there was no old model.
  co_await NextFrame();
  while (old) co_await NextFrame();  // a swap made outside a frame settles one frame later
  if (auto* hero = GetComponent<TargetController>()) hero->AvatarChange();
}

void AvatarController::SetVisible(bool value) {
  const Color color = value ? materialColor : Color::Black();
  if (material) material->SetColor("_Color", color);
  if (GameObject* m = model.Get())
    if (auto* decorations = m->GetComponent<DecorationController>()) decorations->SetVisible(value, color);
}

void AvatarController::PlayerMove() {
  if (Animator* a = animator.Get()) a->SetBool("Move", true);
}

void AvatarController::PlayerWaving() {
  const int r = Random::Range(1, 100);
  // A roll of 50 picks "Waving2", 51 picks "Waving".
  if (Animator* a = animator.Get()) a->SetTrigger(r <= 50 ? "Waving2" : "Waving");
}

void AvatarController::PlayerSpecial(bool value) {
  // 0 means off, so the random choice starts at 1.
  if (Animator* a = animator.Get()) a->SetInteger("Special", value ? Random::Range(1, 6) : 0);
}

}  // namespace rw
