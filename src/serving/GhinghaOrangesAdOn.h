#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the prawn dish's oranges. A member of the vegetable add-on family (see Vegitables).
class GhinghaOrangesAdOn final : public Vegitables {
  Z_COMPONENT(GhinghaOrangesAdOn)

 public:
  GhinghaOrangesAdOn() : Vegitables(Member::GhinghaOrangesAdOn) {}
};

}  // namespace zestoria
