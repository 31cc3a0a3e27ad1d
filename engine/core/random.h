#pragma once
#include <cstdint>

namespace rw {

// The one generator every random draw of the game goes through, so a seeded run repeats exactly.
class Random {
 public:
  static void Seed(uint64_t seed);
  static float Value();                     // [0, 1)
  static float Range(float min, float max);  // [min, max)
  static int Range(int min, int max);        // [min, max); min when the range is empty
};

}  // namespace rw
