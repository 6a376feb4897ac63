#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class Cake;
class DessertHolderManager;
class GameObject;

// A serving spot for one cake. A cake flies in over `movePosition` and is parked under the holder;
// the holder counts as taken from the moment the cake starts its way in until the cake is served.
class CakeHolder final : public Component {
  Z_COMPONENT(CakeHolder)

 public:
  Ref<DessertHolderManager> cakeHolderManager;
  Ref<GameObject> movePosition;  // the point a cake passes on its way in
  Ref<Cake> cakeOnPlace;         // the parked cake, or empty
  bool isFree = true;
  bool isLocked = false;
  int32_t unlockedNumber = 0;  // the tier digit that opens it: "UPGRADE_CAKE_MAKER_" + this
  float scaleOfItem = 1;       // a parked cake's scale
  float timeToReach = 0.3f;    // seconds of the last leg of the way in

  // Opens the holder when its key is bought; nothing locks it again.
  void upgradeItem();
  void placeCakeOnPosition(GameObject* cake);
  void serveCakeAuto();
  void autoServePowerUpisActive();
  // The holder is free again; its cake goes.
  void doFreeSpaces();
};

}  // namespace zestoria
