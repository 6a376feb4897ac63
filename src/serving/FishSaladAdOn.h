#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the breakfast-fish salad. A member of the sauce add-on family (see Sauce).
class FishSaladAdOn final : public Sauce {
  Z_COMPONENT(FishSaladAdOn)

 public:
  FishSaladAdOn() : Sauce(Member::FishSaladAdOn) {}
};

}  // namespace zestoria
