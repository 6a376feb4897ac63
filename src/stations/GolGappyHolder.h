#pragma once
#include "platform/Ref.h"
#include "stations/IndianDishMaker.h"

namespace zestoria {

// One holder slot of the gol-gappa maker's plates.
class GolGappyHolder final : public IndianDishHolder {
  Z_COMPONENT(GolGappyHolder)

 public:
  GolGappyHolder();

  Ref<GameObject> gollGappyOnPlace;  // the parked item, or none

  void placeGolGappyOnPosition(GameObject* item) { park(item); }

 protected:
  Ref<GameObject>& parkedDish() override { return gollGappyOnPlace; }
  void takeDish(GameObject* item) override;
};

}  // namespace zestoria
