#pragma once

namespace rw {

// Where a treasure piece stands: not won, won but not revealed (pending), revealed.
enum class TreasureType { Unknown = 0, Lock = 1, Unlock = 2 };

}  // namespace rw
