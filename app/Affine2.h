#pragma once
#include "platform/Math.h"

namespace zestoria {

// A 2-D affine map p -> origin + p.x * ex + p.y * ey. The renderer reads an object's world placement
// into one of these (three transformPoint calls) instead of walking the parents for every vertex.
struct Affine2 {
  Vec2 origin{0, 0};
  Vec2 ex{1, 0};
  Vec2 ey{0, 1};

  Vec2 apply(Vec2 p) const { return origin + ex * p.x + ey * p.y; }
  // This map applied after `inner`.
  Affine2 after(const Affine2& inner) const {
    return {apply(inner.origin), ex * inner.ex.x + ey * inner.ex.y, ex * inner.ey.x + ey * inner.ey.y};
  }
  static Affine2 translation(Vec2 d) { return {d, {1, 0}, {0, 1}}; }
  // Scales by s about the point c.
  static Affine2 scalingAbout(Vec2 c, float s) { return {c - c * s, {s, 0}, {0, s}}; }
};

}  // namespace zestoria
