#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the mandi sauce, from a mixing bowl. First version: a member of the sauce add-on family (see Sauce) with its
// row of constants, by whose class the plate manager routes its portions; its mixing comes with the
// mixing sources.
class AdOn4_4 final : public Sauce {
  Z_COMPONENT(AdOn4_4)

 public:
  AdOn4_4() : Sauce(Member::AdOn4_4) {}
};

}  // namespace zestoria
