#pragma once
#include <memory>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace rw {

class Animator;
class Material;
class SkinData;

// Puts the chosen skin under the hero's "Model" node and plays the display animations the skin
// screens show it with.
class AvatarController : public Behaviour {
 public:
  Ref<GameObject> model;
  Ref<Animator> animator;
  std::shared_ptr<Material> material;  // of the model's "Body", its own copy
  Color materialColor;                 // that material's "_Color" as loaded

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Replaces the model by the skin's model template.
  void AvatarChange(SkinData& skinData);
  // Black silhouette when false.
  void SetVisible(bool value);
  void PlayerMove();
  void PlayerWaving();
  void PlayerSpecial(bool value);

 private:
  void TakeModel(GameObject* newModel);
  Routine TellController(Ref<GameObject> old);

  EventId changeSkinId_ = 0;
};

}  // namespace rw
