#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the breakfast chicken. A member of the sauce add-on family (see Sauce).
class ChickenAdOn final : public Sauce {
  Z_COMPONENT(ChickenAdOn)

 public:
  ChickenAdOn() : Sauce(Member::ChickenAdOn) {}
};

}  // namespace zestoria
