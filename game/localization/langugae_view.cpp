/*
 * Shows the text or sprite stored under key on the widget of the same object. Awake finds the one
 * component that isImage asks for, and OnEnable looks the key up anew, so a view enabled after a
 * language change picks up the new content.
 */
#include "game/localization/langugae_view.h"

#include "engine/assets/field_codec.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/localization/language_manager.h"

namespace rw {

RW_REGISTER_COMPONENT(LangugaeView);

void LangugaeView::Fields(FieldVisitor& v) {
  v("key", key);
  v("isImage", isImage);
}

void LangugaeView::Awake() {
  if (isImage)
    image.Reset(GetComponent<Image>());
  else
    text.Reset(GetComponent<Text>());
  if (!image && !text)
    Log::Warning("LangugaeView \"{}\" on {}: no {} on the object", key, gameObject().name, isImage ? "Image" : "Text");
}

void LangugaeView::OnEnable() {
  // _instance makes a manager when none exists, so a view also works in a scene without one.
  LanguageManager& language = LanguageManager::_instance(world());
  if (Image* picture = image.Get()) {
    picture->sprite = language.GetSpriteByKey(key);
    // A missing sprite leaves the image empty and its size untouched.
    if (picture->sprite) picture->SetNativeSize();
  } else if (Text* label = text.Get()) {
    label->SetText(language.GetLangeageByKey(key).value_or(""));
  }
}

}  // namespace rw
