#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the fried-rice sauce. A member of the sauce add-on family (see Sauce).
class AdOn2_1 final : public Sauce {
  Z_COMPONENT(AdOn2_1)

 public:
  AdOn2_1() : Sauce(Member::AdOn2_1) {}
};

}  // namespace zestoria
