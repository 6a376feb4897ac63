#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The mandi meat. A member of the cookable-food family (see CookingItem).
class MandiMeat final : public CookingItem {
  Z_COMPONENT(MandiMeat)

 public:
  MandiMeat() : CookingItem(Food::MandiMeat) {}
};

}  // namespace zestoria
