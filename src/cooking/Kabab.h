#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The kebab. A member of the cookable-food family (see CookingItem).
class Kabab final : public CookingItem {
  Z_COMPONENT(Kabab)

 public:
  Kabab() : CookingItem(Food::Kabab) {}
};

}  // namespace zestoria
