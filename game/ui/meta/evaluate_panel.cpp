/*
 * Takes a star rating and sends the player on according to it. A tap on a star moves index and
 * repaints the row, and nothing leaves the panel until closeBtn confirms. Confirming opens the
 * store page or a mail, saves the rating as done and hides the panel, while cancelling hides it
 * and saves nothing.
 */
#include "game/ui/meta/evaluate_panel.h"

#include <fmt/chrono.h>

#include <chrono>

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/base/log.h"
#include "engine/platform/platform.h"
#include "engine/ui/button.h"
#include "game/save/save_config.h"
#include "game/save/save_manager.h"
#include "game/services/tamzor_utils.h"

namespace rw {

RW_REGISTER_COMPONENT(EvaluatePanel);

void EvaluatePanel::Fields(FieldVisitor& v) {
  v("closeBtn", closeBtn);
  v("cancelBtn", cancelBtn);
  v("starList", starList);
  v("index", index);
}

void EvaluatePanel::Awake() {
  Ref<EvaluatePanel> self(this);
  if (closeBtn) closeBtn->onClick.Subscribe([self] { if (self) self->OnConfirm(); });
  if (cancelBtn) cancelBtn->onClick.Subscribe([self] { if (self) self->OnCancel(); });
  // Empty slots are skipped here and in ShowStars but keep their place in the list, because a
  // star's position is its rating.
  for (const Ref<Button>& star : starList) {
    if (!star) continue;
    star->onClick.Subscribe([self, star] { if (self && star) self->OnStar(*star); });
  }
}

void EvaluatePanel::OnEnable() {
  ShowStars();
  TamzorUtils::AddReviewLog();
}

// Finds the star by address; a button that is not in starList leaves the choice as it was.
void EvaluatePanel::OnStar(const Button& star) {
  for (size_t i = 0; i < starList.size(); ++i)
    if (starList[i].Get() == &star) index = static_cast<int>(i);
  ShowStars();
}

void EvaluatePanel::OnConfirm() {
  // A desktop without a browser or mail handler still takes the rating and closes.
  try {
    // Index is 0-based: 3 (four stars) goes to the store, 2 (three stars) to the mail.
    if (index > 2)
      OpenAppMarket();
    else
      SendMail();
  } catch (const std::exception& e) {
    Log::Warning("EvaluatePanel: {}", e.what());
  }
  // Stands after the try block so that a failed launch is still saved as rated.
  SaveManager::Instance().SaveEvaluate(SaveConfig::EVALUATE_MAX);
  gameObject().SetActive(false);
}

void EvaluatePanel::OnCancel() { gameObject().SetActive(false); }

void EvaluatePanel::OpenAppMarket() {
  const ServiceSettings& s = TamzorUtils::settings();
  Platform::OpenURL(s.storeUrl + "/store/apps/details?id=" + s.appId);
  TamzorUtils::Rate();
}

void EvaluatePanel::SendMail() {
  const ServiceSettings& s = TamzorUtils::settings();
  // Cut to whole seconds so that the time in the subject carries no fraction.
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  const std::string subject = s.productName + s.version + Platform::SystemDescription() + fmt::format("{:%F %T}", now);
  Platform::OpenMail(s.feedbackMail, subject);
}

void EvaluatePanel::ShowStars() {
  for (size_t i = 0; i < starList.size(); ++i) {
    if (!starList[i]) continue;
    // Stars up to and including index are filled: with index 2 the stars 0, 1 and 2 light up and 3
    // and 4 go dark.
    if (Transform* filled = starList[i]->transform().Find("Image"))
      filled->gameObject().SetActive(index >= static_cast<int>(i));
  }
}

}  // namespace rw
