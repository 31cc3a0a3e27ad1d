#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace rw {

class Image;
class Text;

// Fills the text or the picture of its object from the language tables each time it is shown.
class LangugaeView : public Behaviour {
 public:
  std::string key;
  bool isImage = false;

  void Fields(FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;

 private:
  Ref<Text> text;
  Ref<Image> image;
};

}  // namespace rw
