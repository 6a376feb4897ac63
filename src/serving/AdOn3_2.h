#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the dosa sauce. A member of the sauce add-on family (see Sauce).
class AdOn3_2 final : public Sauce {
  Z_COMPONENT(AdOn3_2)

 public:
  AdOn3_2() : Sauce(Member::AdOn3_2) {}
};

}  // namespace zestoria
