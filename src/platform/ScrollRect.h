#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zestoria {

// A viewport (this object's rectangle) over a larger content object. The normalized position runs
// from 0 (bottom or left end) to 1 (top or right end); the front end scrolls it with the wheel or a
// drag, and a scroll bar shows the same value.
class ScrollRect final : public Component {
  Z_COMPONENT(ScrollRect)
 public:
  Ref<GameObject> content;
  bool horizontal = false;
  bool vertical = true;

  float verticalNormalizedPosition() const;
  void setVerticalNormalizedPosition(float v);
  float horizontalNormalizedPosition() const;
  void setHorizontalNormalizedPosition(float v);
  // Moves the content by a distance in canvas units, kept inside its ends.
  void scrollBy(Vec2 delta);
  void addListener(std::function<void(Vec2)> l) { listeners_.push_back(std::move(l)); }

 private:
  float overflow(bool vertical) const;
  void notify();
  std::vector<std::function<void(Vec2)>> listeners_;
};

}  // namespace zestoria
