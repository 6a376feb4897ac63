#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the shashlik BBQ sauce. A member of the sauce add-on family (see Sauce).
class AdOn3_1 final : public Sauce {
  Z_COMPONENT(AdOn3_1)

 public:
  AdOn3_1() : Sauce(Member::AdOn3_1) {}
};

}  // namespace zestoria
