#pragma once
#include "serving/Sauce.h"

namespace zestoria {

// The source of the platter ketchup. A member of the sauce add-on family (see Sauce).
class PlatterKatchupAdOn final : public Sauce {
  Z_COMPONENT(PlatterKatchupAdOn)

 public:
  PlatterKatchupAdOn() : Sauce(Member::PlatterKatchupAdOn) {}
};

}  // namespace zestoria
