#pragma once
#include "platform/Ref.h"
#include "stations/IndianDishMaker.h"

namespace zestoria {

// One holder slot of the hummus maker's plates. The stored count of bought hummus-maker steps opens
// it (UnlockHummasHolder); its own upgradeItem has no caller.
class HummusHolder final : public IndianDishHolder {
  Z_COMPONENT(HummusHolder)

 public:
  HummusHolder();

  Ref<GameObject> hummusOnPlace;  // the parked item, or none

  void placeHummusOnPosition(GameObject* item) { park(item); }

 protected:
  Ref<GameObject>& parkedDish() override { return hummusOnPlace; }
  void takeDish(GameObject* item) override;
};

}  // namespace zestoria
