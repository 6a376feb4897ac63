#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the fried-fish sauce. A member of the sauce add-on family (see Sauce).
class AdOn4 final : public Sauce {
  Z_COMPONENT(AdOn4)

 public:
  AdOn4() : Sauce(Member::AdOn4) {}
};

}  // namespace zestoria
