/*
 * Draws every number from one shared engine with a fixed initial seed, so the order of calls
 * decides the results.
 */
#include "engine/core/random.h"

#include <random>

namespace rw {
namespace {
std::mt19937_64& Engine() {
  static std::mt19937_64 engine(20261229);
  return engine;
}
}  // namespace

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

float Random::Value() { return std::uniform_real_distribution<float>(0.f, 1.f)(Engine()); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // This distribution includes both ends, hence max - 1: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

}  // namespace rw
