#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The paratha. A member of the cookable-food family (see CookingItem).
class Pratha final : public CookingItem {
  Z_COMPONENT(Pratha)

 public:
  Pratha() : CookingItem(Food::Pratha) {}
};

}  // namespace zestoria
