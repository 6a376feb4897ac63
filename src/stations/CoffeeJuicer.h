#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// The coffee jug (table layout 0). First version: the set-up's upgrade call and the controller's fill
// requests, kept as they came.
class CoffeeJuicer final : public Component {
  Z_COMPONENT(CoffeeJuicer)

 public:
  void upgradeItem();
  void jugFillGlass(GameObject* glass);

  // ---- What this first version was asked
  int upgradeItemCalls = 0;
  std::vector<Ref<GameObject>> glassesToFill;
};

}  // namespace zestoria
