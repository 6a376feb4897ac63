#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The platter plate. First version: the shared design with its key, names, product id, hints and
// drawing order; the routing fills its ketchup (slot 3) and salad (slot 4) through commonThings.
// The leaf under the bread comes with the plate's own task.
// A member of the dish-plate family (see DishPlate).
class PlatterPlate final : public DishPlate {
  Z_COMPONENT(PlatterPlate)

 public:
  PlatterPlate() : DishPlate(Kind::Platter) {}
};

}  // namespace zestoria
