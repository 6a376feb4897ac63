#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/RandomSource.h"

namespace zestoria {

// Test source: answers from queues the test fills, and keeps every question in order
// ("int 30 40", "float 0 1", "seed 7"). An unscripted question, or one whose range is empty, gets
// the low end of its range and takes nothing from the queue;
// a scripted value outside the range is clamped into it with a warning, so a wrong script shows.
class ScriptedRandomSource final : public RandomSource {
 public:
  int intInRange(int minInclusive, int maxExclusive) override;
  float floatInRange(float minInclusive, float maxInclusive) override;
  void seed(uint32_t seed) override;

  void pushInt(int value) { ints_.push_back(value); }
  void pushFloat(float value) { floats_.push_back(value); }

  std::vector<std::string> calls;

 private:
  std::deque<int> ints_;
  std::deque<float> floats_;
};

}  // namespace zestoria
