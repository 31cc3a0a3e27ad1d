#pragma once

#include "game/core/singleton.h"
#include "game/meta/red_mark_config.h"

namespace rw {

// Answers whether a red mark is saved.
class RedMarkManager : public Singleton<RedMarkManager> {
 public:
  bool GetRedMarkByType(RedMarkId redMarkId) const;
};

}  // namespace rw
