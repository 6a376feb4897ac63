#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The fried rice. A member of the cookable-food family (see CookingItem).
class ChiniesRice final : public CookingItem {
  Z_COMPONENT(ChiniesRice)

 public:
  ChiniesRice() : CookingItem(Food::ChiniesRice) {}
};

}  // namespace zestoria
