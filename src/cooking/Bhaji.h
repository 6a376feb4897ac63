#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The bhaji. A member of the cookable-food family (see CookingItem).
class Bhaji final : public CookingItem {
  Z_COMPONENT(Bhaji)

 public:
  Bhaji() : CookingItem(Food::Bhaji) {}
};

}  // namespace zestoria
