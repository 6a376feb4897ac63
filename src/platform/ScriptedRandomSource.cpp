/*
 * Replays scripted numbers and logs each question before answering it, so even a defaulted answer
 * leaves an entry in calls. Integers and floats have separate queues.
 */
#include "platform/ScriptedRandomSource.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace zestoria {

int ScriptedRandomSource::intInRange(int minInclusive, int maxExclusive) {
  calls.push_back(str("int ", minInclusive, " ", maxExclusive));
  if (ints_.empty() || maxExclusive <= minInclusive) return minInclusive;
  const int v = ints_.front();
  ints_.pop_front();
  if (v < minInclusive || v >= maxExclusive) {
    Log::warning(str("ScriptedRandomSource: scripted ", v, " is outside [", minInclusive, ", ", maxExclusive, ")"));
    // The top is exclusive: a scripted 50 for 30 to 40 gives 39.
    return std::clamp(v, minInclusive, maxExclusive - 1);
  }
  return v;
}

float ScriptedRandomSource::floatInRange(float minInclusive, float maxInclusive) {
  calls.push_back(str("float ", minInclusive, " ", maxInclusive));
  const float low = std::isfinite(minInclusive) ? minInclusive : 0.0f;
  if (floats_.empty() || !std::isfinite(maxInclusive) || !(maxInclusive > low)) return low;
  const float v = floats_.front();
  floats_.pop_front();
  // Negated so that NaN, which fails every comparison, is caught too; clamp could not repair it,
  // so the low end is returned.
  if (!(v >= low && v <= maxInclusive)) {
    Log::warning(str("ScriptedRandomSource: scripted ", v, " is outside [", low, ", ", maxInclusive, "]"));
    return std::isfinite(v) ? std::clamp(v, low, maxInclusive) : low;
  }
  return v;
}

void ScriptedRandomSource::seed(uint32_t seed) { calls.push_back(str("seed ", seed)); }

}  // namespace zestoria
