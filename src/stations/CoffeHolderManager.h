#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// The coffee mugs. First version: the set-up's call and the coffee jug's report, kept as they came;
// the mugs take no part in auto-serve.
class CoffeHolderManager final : public Component {
  Z_COMPONENT(CoffeHolderManager)

 public:
  void upgradeGlassHolders();
  void glassFilled();

  // ---- What this first version was asked
  int upgradeGlassHoldersCalls = 0;
  int glassFilledCalls = 0;
};

}  // namespace zestoria
