#pragma once
#include <vector>

#include "engine/core/component.h"

namespace rw {

class Button;

// The five-star rating prompt: four or five stars open the game's store page, fewer open a
// feedback mail; a confirmed rating is saved so the prompt is not due again.
class EvaluatePanel : public Behaviour {
 public:
  Ref<Button> closeBtn;  // confirms
  Ref<Button> cancelBtn;
  std::vector<Ref<Button>> starList;  // left to right; each has a child "Image", the filled star
  int index = 4;                      // the chosen star, 0-based (4: five stars)

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;

  // The store's page of this game, then the store's rating flow.
  static void OpenAppMarket();
  // A mail to the feedback address, its subject naming the build, the system and the time.
  static void SendMail();

  void OnStar(const Button& star);
  void OnConfirm();
  void OnCancel();

 private:
  void ShowStars();
};

}  // namespace rw
