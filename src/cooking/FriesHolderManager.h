#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class FriesHolder;
class GameManager;
class GameObject;

// The fries holder slots of a scene, in scene order.
class FriesHolderManager final : public Component {
  Z_COMPONENT(FriesHolderManager)

 public:
  Ref<GameManager> gameManager;
  std::vector<Ref<FriesHolder>> friesHolders;

  // The first free unlocked slot takes the packet; with none the packet is destroyed.
  void placeFriessOnTable(GameObject* packet);
  void upgradeFriesHolder();
};

}  // namespace zestoria
