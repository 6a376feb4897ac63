#pragma once
#include <string>

#include "serving/DishPlate.h"

namespace zestoria {

// The platter plate: a platter bread laid on a leaf, with its ketchup (slot 3) and salad (slot 4),
// products "PL1" to "PL3". The routing fills its slots through commonThings.
// A member of the dish-plate family (see DishPlate).
class PlatterPlate final : public DishPlate {
  Z_COMPONENT(PlatterPlate)

 public:
  PlatterPlate() : DishPlate(Kind::Platter) {}

  std::string leaf;  // the picture laid under the bread

 protected:
  void cookedItemLanded(GameObject* bread) override;
};

}  // namespace zestoria
