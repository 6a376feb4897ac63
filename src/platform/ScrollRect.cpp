/*
 * Converts between the content's offset and a 0 to 1 scroll position, using the overflow of
 * content over view. Both setters and scrollBy move the content first and then call notify, which
 * reads the position back for the listeners.
 */
#include "platform/ScrollRect.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace zestoria {

// The content is centred at 0 when it fits; otherwise it slides by up to its overflow.
float ScrollRect::overflow(bool v) const {
  if (!content) return 0;
  const Vec2 view = transform().size();
  const Vec2 c = content->transform().size();
  // Content 500 high in a view of 300 overflows by 200; smaller content gives 0.
  return std::max(0.0f, v ? c.y - view.y : c.x - view.x);
}

float ScrollRect::verticalNormalizedPosition() const {
  const float o = overflow(true);
  if (o <= 0 || !content) return 0;
  // Content moved up (positive y) shows its lower part: position 0 is the bottom end.
  return std::clamp(0.5f - content->transform().localPosition().y / o, 0.0f, 1.0f);
}

void ScrollRect::setVerticalNormalizedPosition(float v) {
  if (!content) return;
  Vec3 p = content->transform().localPosition();
  // With an overflow of 200, position 0 puts y at 100 and position 1 at -100. Without overflow, y
  // returns to 0.
  p.y = (0.5f - std::clamp(v, 0.0f, 1.0f)) * overflow(true);
  content->transform().setLocalPosition(p);
  notify();
}

float ScrollRect::horizontalNormalizedPosition() const {
  const float o = overflow(false);
  if (o <= 0 || !content) return 0;
  return std::clamp(0.5f - content->transform().localPosition().x / o, 0.0f, 1.0f);
}

void ScrollRect::setHorizontalNormalizedPosition(float v) {
  if (!content) return;
  Vec3 p = content->transform().localPosition();
  p.x = (0.5f - std::clamp(v, 0.0f, 1.0f)) * overflow(false);
  content->transform().setLocalPosition(p);
  notify();
}

void ScrollRect::scrollBy(Vec2 d) {
  if (!content) return;
  Vec3 p = content->transform().localPosition();
  if (horizontal) {
    // Half the overflow lies on each side of the centre.
    const float o = overflow(false) / 2;
    p.x = std::clamp(p.x + d.x, -o, o);
  }
  if (vertical) {
    const float o = overflow(true) / 2;
    p.y = std::clamp(p.y + d.y, -o, o);
  }
  content->transform().setLocalPosition(p);
  notify();
}

void ScrollRect::notify() {
  const Vec2 v{horizontalNormalizedPosition(), verticalNormalizedPosition()};
  // Iterates over a copy, because a listener that adds another would invalidate the loop.
  auto listeners = listeners_;
  for (auto& l : listeners)
    if (l) l(v);
}

}  // namespace zestoria
