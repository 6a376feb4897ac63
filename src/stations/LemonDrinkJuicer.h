#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// The lemon-drink jug (table layout 1). First version: the set-up's upgrade call and the controller's
// fill and put-back requests, kept as they came.
class LemonDrinkJuicer final : public Component {
  Z_COMPONENT(LemonDrinkJuicer)

 public:
  void upgradeItem();
  void LemonDrinkJugFillGlass(GameObject* glass);
  void placeJugOnOriginalPlace();

  // ---- What this first version was asked
  int upgradeItemCalls = 0;
  std::vector<Ref<GameObject>> glassesToFill;
  int placeJugOnOriginalPlaceCalls = 0;
};

}  // namespace zestoria
