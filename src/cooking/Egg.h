#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The breakfast egg. A member of the cookable-food family (see CookingItem).
class Egg final : public CookingItem {
  Z_COMPONENT(Egg)

 public:
  Egg() : CookingItem(Food::Egg) {}
};

}  // namespace zestoria
