#pragma once
#include <cstdint>

namespace zestoria {

// Random numbers for the game (prize wheel, gifts, combo bonus, offer prices, clip choice). Tests
// install a ScriptedRandomSource; the desktop a SeededRandomSource.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A whole number from minInclusive up to maxExclusive, evenly; minInclusive when the range is empty.
  virtual int intInRange(int minInclusive, int maxExclusive) = 0;
  // A number from minInclusive up to maxInclusive; minInclusive when the range is empty or not finite.
  virtual float floatInRange(float minInclusive, float maxInclusive) = 0;
  virtual void seed(uint32_t seed) = 0;
};

}  // namespace zestoria
