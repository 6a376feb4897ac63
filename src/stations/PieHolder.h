#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class DessertHolderManager;
class GameObject;
class Pie;

// A serving spot for one pie, the twin of the cake holder.
class PieHolder final : public Component {
  Z_COMPONENT(PieHolder)

 public:
  Ref<DessertHolderManager> dessertHolderManager;
  Ref<GameObject> movePosition;  // the point a pie passes on its way in
  Ref<Pie> pieOnPlace;           // the parked pie, or empty
  bool isFree = true;
  bool isLocked = false;
  int32_t unlockedNumber = 0;  // the tier digit that opens it: "UPGRADE_PIE_MAKER_" + this
  float scaleOfItem = 1;       // a parked pie's scale
  float timeToReach = 0.3f;    // seconds of the last leg of the way in

  // Opens the holder when its key is bought; nothing locks it again.
  void upgradeItem();
  void placePieOnPosition(GameObject* pie);
  void servePieAuto();
  void autoServePowerUpisActive();
};

}  // namespace zestoria
