#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class GlassHolderManager;

// One soda holder slot beside the soda fountain; it parks one soda glass until it is served. First
// version: the slot's unlock, the parking flight and the auto-serve fan-out to its glass; its
// serve-ready step only counts until the soda machines come.
class GlassHolder_Soda final : public Component {
  Z_COMPONENT(GlassHolder_Soda)

 public:
  Ref<GlassHolderManager> glassHolderManager;
  Ref<GameObject> movePosition;  // the glass first flies here
  Ref<GameObject> glassOnPlace;  // the parked glass, or none
  bool isFree = true;
  bool isLocked = false;
  int32_t unlockedNumber = 0;  // the digit of the slot's stored key
  float timeToReach = 0.3f;    // seconds of the last leg of the flight

  // Level start: the slot opens when its key is bought; otherwise the scene values stay.
  void upgradeItem();
  void placeGlassOnPosition(GameObject* glass);
  void autoServePowerUpisActive();
  void serveReadyItems();

  int serveReadyItemsCalls = 0;
};

}  // namespace zestoria
