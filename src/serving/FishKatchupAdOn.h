#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the breakfast-fish ketchup. A member of the sauce add-on family (see Sauce).
class FishKatchupAdOn final : public Sauce {
  Z_COMPONENT(FishKatchupAdOn)

 public:
  FishKatchupAdOn() : Sauce(Member::FishKatchupAdOn) {}
};

}  // namespace zestoria
