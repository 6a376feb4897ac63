#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ease.h"
#include "platform/Math.h"

namespace zestoria {

// A path animation set up in a scene: while the component is switched off nothing moves; switching it
// on moves its object along the points (world points) once. rewind() puts the object back where it
// stood when the animation first played and switches it off again, ready for another go.
class PathAnimation final : public Component {
  Z_COMPONENT(PathAnimation)
 public:
  std::vector<Vec3> points;
  float duration = 0.5f;
  Ease ease = Ease::OutQuad;

  void onEnable() override;
  void rewind();

 private:
  Vec3 home_{};
  bool played_ = false;
};

}  // namespace zestoria
