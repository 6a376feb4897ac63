#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace zestoria {

// A path of points drawn in a scene, found by the name of its object, for Tweens::path. The points
// are plain positions: a mover reads them as world points or as points of its parent's space.
class PointPath final : public Component {
  Z_COMPONENT(PointPath)
 public:
  std::vector<Vec3> points;

  // The path of that name among the active objects of the loaded scenes; logged when there is
  // none or it has no points.
  static const PointPath* find(const std::string& name);
};

}  // namespace zestoria
