#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the breakfast-fish mustard. A member of the sauce add-on family (see Sauce).
class FishMusterdAdOn final : public Sauce {
  Z_COMPONENT(FishMusterdAdOn)

 public:
  FishMusterdAdOn() : Sauce(Member::FishMusterdAdOn) {}
};

}  // namespace zestoria
