#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// One waffle iron (table layout 0). First version: the set-up's upgrade call and the controller's
// cook and put-back requests, kept as they came.
class WafleJuicer final : public Component {
  Z_COMPONENT(WafleJuicer)

 public:
  void upgradeItem();
  void jugFillGlass(GameObject* glass);
  void placeJugOnOriginalPlace();

  // ---- What this first version was asked
  int upgradeItemCalls = 0;
  std::vector<Ref<GameObject>> glassesToFill;
  int placeJugOnOriginalPlaceCalls = 0;
};

}  // namespace zestoria
