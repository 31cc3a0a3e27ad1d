/*
 * Reports one analytics event each time the component is enabled, so hiding a screen and showing
 * it again counts as another impression.
 */
#include "game/services/impression.h"

#include "engine/assets/field_codec.h"
#include "game/services/tamzor_analytics_manager.h"
#include "game/services/tamzor_types.h"

namespace rw {

RW_REGISTER_COMPONENT(Impression);

void Impression::Fields(FieldVisitor& v) {
  v("sort", sort);
  v("position", position);
}

void Impression::OnEnable() {
  TamzorAnalyticsManager::DesignEvent(TamzorLogType::TamzorSdk, sort, "impression", position, "");
}

}  // namespace rw
