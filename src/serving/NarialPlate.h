#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The coconut plate: a cut coconut handed on by its board, product "N1"; it takes no add-ons. The
// kitchen reads its main-item and lock flags (the coconut gate).
// A member of the dish-plate family (see DishPlate).
class NarialPlate final : public DishPlate {
  Z_COMPONENT(NarialPlate)

 public:
  NarialPlate() : DishPlate(Kind::Narial) {}
};

}  // namespace zestoria
