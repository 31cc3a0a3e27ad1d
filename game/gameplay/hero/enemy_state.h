#pragma once
#include <cstdint>

namespace rw {

// The hero's state (also used by rolling stones).
enum class EnemyState : int32_t { Tied = 0, Running = 1, Finished = 2, Landing = 3, Jump = 4, Dead = 5 };

}  // namespace rw
