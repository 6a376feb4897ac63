#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The prawn, boiled. A member of the cookable-food family (see CookingItem).
class Ghinga final : public CookingItem {
  Z_COMPONENT(Ghinga)

 public:
  Ghinga() : CookingItem(Food::Ghinga) {}
};

}  // namespace zestoria
