#pragma once
#include <memory>
#include <string>

#include "engine/core/fields.h"

namespace rw {

class Sprite;

// One authored skin (data/ScriptableObject/Skin/*.json): a whole hero model with its icon and name.
struct SkinInfo {
  std::string Id;  // one character: the saved list of unlocked skins is their ids run together
  int index = 0;   // place in the skin shop
  std::string Name;  // language key
  std::shared_ptr<Sprite> BigIcon;
  std::shared_ptr<Sprite> SmallIcon;
  std::string ModelTemplate;  // template path of the hero model
  std::string animation;      // authored, not read by the game

  void Fields(FieldVisitor& v);
};

}  // namespace rw
