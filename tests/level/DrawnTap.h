#pragma once
#include <optional>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"

namespace zestoria::test {

// Where a player taps to reach the object, through the hit test: the centre of its drawn rectangle,
// or, where something drawn above covers the centre, the nearest point of the rectangle that still
// shows it (the object itself or a child of it that passes the tap on). None when nothing of it shows.
inline std::optional<Vec2> whereDrawn(const Engine& engine, GameObject* target) {
  if (!target) return std::nullopt;
  const RectTransform& t = target->transform();
  auto at = [&](float u, float v) {  // u, v from 0 to 1 across the rectangle
    const Vec3 p = t.transformPoint({(u - t.pivot().x) * t.size().x, (v - t.pivot().y) * t.size().y, 0});
    return Vec2{p.x, p.y};
  };
  auto shows = [&](Vec2 point) {
    for (GameObject* o = engine.hitTest(point); o; o = o->parent())
      if (o == target) return true;
    return false;
  };
  for (int ring = 0; ring <= 4; ++ring)
    for (int i = -ring; i <= ring; ++i)
      for (int j = -ring; j <= ring; ++j) {
        const Vec2 p = at(0.5f + 0.1f * static_cast<float>(i), 0.5f + 0.1f * static_cast<float>(j));
        if (shows(p)) return p;
      }
  return std::nullopt;
}

}  // namespace zestoria::test
