#pragma once
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the prawn dish's salad. A member of the vegetable add-on family (see Vegitables).
class GhingaSaladAdOn final : public Vegitables {
  Z_COMPONENT(GhingaSaladAdOn)

 public:
  GhingaSaladAdOn() : Vegitables(Member::GhingaSaladAdOn) {}
};

}  // namespace zestoria
