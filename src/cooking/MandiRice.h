#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The mandi rice. A member of the cookable-food family (see CookingItem).
class MandiRice final : public CookingItem {
  Z_COMPONENT(MandiRice)

 public:
  MandiRice() : CookingItem(Food::MandiRice) {}
};

}  // namespace zestoria
