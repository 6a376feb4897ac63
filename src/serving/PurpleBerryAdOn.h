#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the cake's berry topping. A member of the vegetable add-on family (see Vegitables).
class PurpleBerryAdOn final : public Vegitables {
  Z_COMPONENT(PurpleBerryAdOn)

 public:
  PurpleBerryAdOn() : Vegitables(Member::PurpleBerryAdOn) {}
};

}  // namespace zestoria
