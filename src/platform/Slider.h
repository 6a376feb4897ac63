#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"

namespace zestoria {

// A value between min and max, shown as a bar; listeners hear every change.
class Slider final : public Component {
  Z_COMPONENT(Slider)
 public:
  float value() const { return value_; }
  void setValue(float v);
  // Sets the value without telling the listeners.
  void setValueWithoutNotify(float v);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setRange(float min, float max);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool on) { whole_ = on; }
  float normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  void addListener(std::function<void(float)> l) { listeners_.push_back(std::move(l)); }

 private:
  float clampValue(float v) const;
  float value_ = 0, min_ = 0, max_ = 1;
  bool whole_ = false, interactable_ = true;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace zestoria
