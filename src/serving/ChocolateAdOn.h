#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the cake's chocolate topping. A member of the vegetable add-on family (see Vegitables).
class ChocolateAdOn final : public Vegitables {
  Z_COMPONENT(ChocolateAdOn)

 public:
  ChocolateAdOn() : Vegitables(Member::ChocolateAdOn) {}
};

}  // namespace zestoria
