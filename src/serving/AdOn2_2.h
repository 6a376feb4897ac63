#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the poori sauce (taken only after the bhaji). A member of the sauce add-on family (see Sauce).
class AdOn2_2 final : public Sauce {
  Z_COMPONENT(AdOn2_2)

 public:
  AdOn2_2() : Sauce(Member::AdOn2_2) {}
};

}  // namespace zestoria
