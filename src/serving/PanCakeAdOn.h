#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the pancake sauce. A member of the sauce add-on family (see Sauce).
class PanCakeAdOn final : public Sauce {
  Z_COMPONENT(PanCakeAdOn)

 public:
  PanCakeAdOn() : Sauce(Member::PanCakeAdOn) {}
};

}  // namespace zestoria
