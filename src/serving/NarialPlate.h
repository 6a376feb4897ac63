#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The coconut plate. First version: the shared design with its key, names, product id and its
// tutorial step after every item; it takes no add-ons. The kitchen reads its main-item and lock flags
// (the coconut gate).
// A member of the dish-plate family (see DishPlate).
class NarialPlate final : public DishPlate {
  Z_COMPONENT(NarialPlate)

 public:
  NarialPlate() : DishPlate(Kind::Narial) {}
};

}  // namespace zestoria
