#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class IndianDishesHolderManager;

// One holder slot of the tandoor's naan: opened by its stored step key; a naan handed to it flies in
// by way of movePosition and takes taps once it has arrived.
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
  void serveItemAuto();
  void autoServePowerUpisActive();
};

}  // namespace zestoria
