#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The platter bread. A member of the cookable-food family (see CookingItem).
class PlatterBread final : public CookingItem {
  Z_COMPONENT(PlatterBread)

 public:
  PlatterBread() : CookingItem(Food::PlatterBread) {}
};

}  // namespace zestoria
