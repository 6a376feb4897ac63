#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The dosa. A member of the cookable-food family (see CookingItem).
class Dosa final : public CookingItem {
  Z_COMPONENT(Dosa)

 public:
  Dosa() : CookingItem(Food::Dosa) {}
};

}  // namespace zestoria
