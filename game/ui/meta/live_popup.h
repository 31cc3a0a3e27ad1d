#pragma once
#include <stdexcept>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace rw {

// Makes a copy of a popup's template and returns the component of type T on it; a template
// without one is an error naming the template.
template <class T>
T& MakePopup(World& world, const char* templatePath) {
  GameObject& copy = Assets::Of(world).Instantiate(templatePath);
  if (T* popup = copy.GetComponent<T>()) return *popup;
  world.Destroy(copy);
  throw std::runtime_error(std::string(templatePath) + ": the template lacks its popup component");
}

// Hides a popup's copy and destroys it.
inline void ClosePopup(GameObject& popup) {
  popup.SetActive(false);
  popup.world().Destroy(popup);
}

}  // namespace rw
