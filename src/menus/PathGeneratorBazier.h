#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// Moves an object once through a row of placed points, 7 s after the scene starts.
class PathGeneratorBazier final : public Component {
  Z_COMPONENT(PathGeneratorBazier)
 public:
  Ref<GameObject> movingObject;
  std::vector<Ref<GameObject>> waypoints;  // their world positions, in order
  float speed = 1;                         // seconds for the whole way

  void awake() override;
  void start() override;
  void StartMoving();
};

}  // namespace zestoria
