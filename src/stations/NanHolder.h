#pragma once
#include "platform/Ref.h"
#include "stations/IndianDishMaker.h"

namespace zestoria {

// One holder slot of the tandoor's naan.
class NanHolder final : public IndianDishHolder {
  Z_COMPONENT(NanHolder)

 public:
  NanHolder();

  Ref<GameObject> nanOnPlace;  // the parked item, or none

  void placeNanOnPosition(GameObject* item) { park(item); }

 protected:
  Ref<GameObject>& parkedDish() override { return nanOnPlace; }
  void takeDish(GameObject* item) override;
};

}  // namespace zestoria
