#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// Lets balloons go from one spot of the map: a copy of the first kind every 2 s (from 2 s after the
// start) and of the second every 3 s (from 3 s), each a child of this object, for as long as it
// exists. The copies fly off and remove themselves (BalloonFlight on the templates).
class FlyingBloons final : public Component {
  Z_COMPONENT(FlyingBloons)
 public:
  Ref<GameObject> baloon1, baloon2;  // templates, kept inactive

  void awake() override;
  void start() override;
  void InstantiateBlaoons();
  void InstantiateBlaoons2();

 private:
  void release(const Ref<GameObject>& balloon);
};

}  // namespace zestoria
