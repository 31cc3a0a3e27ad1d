#pragma once
#include <string>

#include "engine/core/component.h"

namespace rw {

// Marks a screen whose every showing is reported: a design event `sort`/"impression"/`position`.
class Impression : public Behaviour {
 public:
  std::string sort;
  std::string position;

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
};

}  // namespace rw
