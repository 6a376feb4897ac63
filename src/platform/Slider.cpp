/*
 * Value and range changes both go through clampValue, but only setValue tells the listeners.
 */
#include "platform/Slider.h"

#include <cmath>

namespace zestoria {

float Slider::clampValue(float v) const {
  if (!std::isfinite(v)) v = min_;
  v = std::clamp(v, min_, max_);
  return whole_ ? std::round(v) : v;
}

void Slider::setValueWithoutNotify(float v) { value_ = clampValue(v); }

void Slider::setValue(float v) {
  const float next = clampValue(v);
  if (next == value_) return;
  value_ = next;
  // Walking a copy lets a listener add another one without invalidating this loop.
  auto listeners = listeners_;
  for (auto& l : listeners)
    if (l) l(value_);
}

void Slider::setRange(float min, float max) {
  if (max < min) std::swap(min, max);
  min_ = min;
  max_ = max;
  value_ = clampValue(value_);
}

}  // namespace zestoria
