#pragma once
#include <random>

#include "platform/RandomSource.h"

namespace zestoria {

// A pseudo-random generator; the same seed gives the same sequence. Seeded from the system's
// entropy source unless a seed is given.
class SeededRandomSource final : public RandomSource {
 public:
  SeededRandomSource();
  explicit SeededRandomSource(uint32_t seed) : engine_(seed) {}

  int intInRange(int minInclusive, int maxExclusive) override;
  float floatInRange(float minInclusive, float maxInclusive) override;
  void seed(uint32_t seed) override { engine_.seed(seed); }

 private:
  std::mt19937 engine_;
};

}  // namespace zestoria
