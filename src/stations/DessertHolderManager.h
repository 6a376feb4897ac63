#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// The cake and pie holders. First version: the calls of the level set-up, auto-serve and the
// controller's relay, kept as they came.
class DessertHolderManager final : public Component {
  Z_COMPONENT(DessertHolderManager)

 public:
  void upgradeCakeHolder();
  void autoServePowerUpisActive();
  void serveReadyItems();
  void placeCakesOnTable(GameObject* cake);
  void sendPieOnPositions(GameObject* pie);

  // ---- What this first version was asked
  int upgradeCakeHolderCalls = 0;
  int autoServePowerUpisActiveCalls = 0;
  int serveReadyItemsCalls = 0;
  std::vector<Ref<GameObject>> cakes;
  std::vector<Ref<GameObject>> pies;
};

}  // namespace zestoria
