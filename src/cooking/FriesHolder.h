#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class FriesHolderManager;
class GameObject;

// A holder slot for fries packets. A packet flies in over its first waypoint and is put under the
// slot; the slot is busy until a packet of it is served.
class FriesHolder final : public Component {
  Z_COMPONENT(FriesHolder)

 public:
  Ref<FriesHolderManager> friesHolderManager;
  Ref<GameObject> movePosition;  // the first waypoint of a packet's flight
  bool isFree = true;
  bool isLocked = false;         // not bought
  int32_t unlockedNumber = 0;    // appended to its stored unlock key
  float scaleOfItem = 1;         // a packet's scale in the slot
  float timeToReach = 0.3f;      // seconds of the flight's second leg

  // The stored unlock: "UNLOCK_FRIES_PACKET_Soup" + unlockedNumber at 1 unlocks the slot.
  void upgradeItem();
  void placeFriesOnPosition(GameObject* packet);
};

}  // namespace zestoria
