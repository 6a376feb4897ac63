#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The burger patty. A member of the cookable-food family (see CookingItem).
class Patty final : public CookingItem {
  Z_COMPONENT(Patty)

 public:
  Patty() : CookingItem(Food::Patty) {}
};

}  // namespace zestoria
