#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the cake's strawberry topping. A member of the vegetable add-on family (see Vegitables).
class StrawbrryAdOn final : public Vegitables {
  Z_COMPONENT(StrawbrryAdOn)

 public:
  StrawbrryAdOn() : Vegitables(Member::StrawbrryAdOn) {}
};

}  // namespace zestoria
