/*
 * Draws uniform numbers from one shared engine, so integer and float calls advance the same
 * sequence. Empty or non-finite ranges return early and leave it unmoved.
 */
#include "platform/SeededRandomSource.h"

#include <cmath>

namespace zestoria {

SeededRandomSource::SeededRandomSource() : engine_(std::random_device{}()) {}

int SeededRandomSource::intInRange(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
}

float SeededRandomSource::floatInRange(float minInclusive, float maxInclusive) {
  if (!std::isfinite(minInclusive) || !std::isfinite(maxInclusive) || !(maxInclusive > minInclusive))
    return std::isfinite(minInclusive) ? minInclusive : 0.0f;
  const double t = std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
  // Worked in double so that a very wide range does not overflow float.
  const float v = static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t);
  return v < maxInclusive ? v : maxInclusive;
}

}  // namespace zestoria
