#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class IndianDishesHolderManager;

// One holder slot of a maker's Hummus. First version: the slot's unlock by its stored key and the
// parking of an item (its flight comes with the makers), and the two auto-serve steps the hub calls.
class HummusHolder final : public Component {
  Z_COMPONENT(HummusHolder)

 public:
  Ref<IndianDishesHolderManager> indianDishesHolderManager;
  Ref<GameObject> movePosition;
  Ref<GameObject> hummusOnPlace;  // the parked item, or none
  bool isFree = true;
  bool isLocked = false;
  int32_t unlockedNumber = 0;
  float scaleOfItem = 1;
  float timeToReach = 0.3f;

  void upgradeItem();
  void placeHummusOnPosition(GameObject* item);
  // The parked item's automatic serve, once the makers serve their items.
  void serveItemAuto() { ++serveItemAutoCalls; }
  void autoServePowerUpisActive();

  int serveItemAutoCalls = 0;
};

}  // namespace zestoria
