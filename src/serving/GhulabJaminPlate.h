#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The gulab-jamun plate. First version: the shared design with its key, names and product id; it takes
// no add-ons. Its syrup pictures come with the plate's own task.
// A member of the dish-plate family (see DishPlate).
class GhulabJaminPlate final : public DishPlate {
  Z_COMPONENT(GhulabJaminPlate)

 public:
  GhulabJaminPlate() : DishPlate(Kind::GhulabJamin) {}
};

}  // namespace zestoria
