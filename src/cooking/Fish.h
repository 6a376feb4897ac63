#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The fried fish; its tier 2 switches every fish plate to the long plate. A member of the cookable-food family (see
// CookingItem).
class Fish final : public CookingItem {
  Z_COMPONENT(Fish)

 public:
  Fish() : CookingItem(Food::Fish) {}
};

}  // namespace zestoria
