/*
 * Deactivates its own object as soon as it is enabled; a click that does arrive opens the review
 * page.
 */
#include "game/services/feedback_button.h"

#include "engine/assets/field_codec.h"
#include "engine/core/game_object.h"
#include "game/services/tamzor_utils.h"

namespace rw {

RW_REGISTER_COMPONENT(FeedbackButton);

void FeedbackButton::OnEnable() { gameObject().SetActive(false); }

void FeedbackButton::OnClick() { TamzorUtils::OpenReviewURL(); }

}  // namespace rw
