#pragma once
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace rw {

// Shows or hides a screen part that an author may have left unset (or that is gone): a null
// reference is skipped, so a screen with a part missing still works.
inline void Show(const Ref<GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}
template <class T>
void Show(const Ref<T>& component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

}  // namespace rw
