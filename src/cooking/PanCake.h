#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The pancake. A member of the cookable-food family (see CookingItem).
class PanCake final : public CookingItem {
  Z_COMPONENT(PanCake)

 public:
  PanCake() : CookingItem(Food::PanCake) {}
};

}  // namespace zestoria
