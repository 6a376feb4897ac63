#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class IndianDishesHolderManager;

// One holder slot of a maker's Nan. First version: the slot's unlock by its stored key and the
// parking of an item (its flight comes with the makers), and the two auto-serve steps the hub calls.
class NanHolder final : public Component {
  Z_COMPONENT(NanHolder)

 public:
  Ref<IndianDishesHolderManager> indianDishesHolderManager;
  Ref<GameObject> movePosition;
  Ref<GameObject> nanOnPlace;  // the parked item, or none
  bool isFree = true;
  bool isLocked = false;
  int32_t unlockedNumber = 0;
  float scaleOfItem = 1;
  float timeToReach = 0.3f;

  void upgradeItem();
  void placeNanOnPosition(GameObject* item);
  // The parked item's automatic serve, once the makers serve their items.
  void serveItemAuto() { ++serveItemAutoCalls; }
  void autoServePowerUpisActive();

  int serveItemAutoCalls = 0;
};

}  // namespace zestoria
