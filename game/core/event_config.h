/*
 * Names two target events as compile-time strings.
 */
#pragma once

namespace rw {

struct EventConfig {
  static constexpr const char* TARGET_SETISOPENDOOR = "target_setIsOpenDoor";
  static constexpr const char* TARGET_FINISH = "target_finish";
};

}  // namespace rw
