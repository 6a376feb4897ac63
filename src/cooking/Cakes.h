#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The cake baked in the oven; its clones hide the source's second child. A member of the cookable-food family (see
// CookingItem).
class Cakes final : public CookingItem {
  Z_COMPONENT(Cakes)

 public:
  Cakes() : CookingItem(Food::Cakes) {}
};

}  // namespace zestoria
