#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// The waffles and their holders. First version: the calls of the level set-up, auto-serve and the
// controller's relay, kept as they came.
class WafleHolderManager final : public Component {
  Z_COMPONENT(WafleHolderManager)

 public:
  void upgradeGlassHolders();
  void autoServePowerUpisActive();
  void serveReadyItems();
  void glassFilled(GameObject* waflesObj);
  void placeSodaGlassOnTable(GameObject* glass);

  // ---- What this first version was asked
  int upgradeGlassHoldersCalls = 0;
  int autoServePowerUpisActiveCalls = 0;
  int serveReadyItemsCalls = 0;
  std::vector<Ref<GameObject>> filledWaffles;
  std::vector<Ref<GameObject>> sodaGlasses;
};

}  // namespace zestoria
