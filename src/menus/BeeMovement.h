#pragma once
#include "platform/Component.h"

namespace zestoria {

// Bees or a butterfly flying a small path of their own, 2 s after the scene starts: 1 the bees
// along "BeesMovement", round and round; 2 the butterfly along "buterflyMovement", back and forth.
// The paths' points are in the space of the object's parent. Any other number stays put.
class BeeMovement final : public Component {
  Z_COMPONENT(BeeMovement)
 public:
  int birdNumber = 1;

  void awake() override;
  void start() override;
  void BeeMovementStart();
};

}  // namespace zestoria
