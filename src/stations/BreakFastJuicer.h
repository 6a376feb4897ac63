#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// The breakfast juice jug. First version: the controller's fill and put-back requests, kept as they
// came.
class BreakFastJuicer final : public Component {
  Z_COMPONENT(BreakFastJuicer)

 public:
  void breakFastCoffeeJugFillGlass(GameObject* glass);
  void placeJugOnOriginalPlace();

  // ---- What this first version was asked
  std::vector<Ref<GameObject>> glassesToFill;
  int placeJugOnOriginalPlaceCalls = 0;
};

}  // namespace zestoria
