#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The poori. A member of the cookable-food family (see CookingItem).
class Poori final : public CookingItem {
  Z_COMPONENT(Poori)

 public:
  Poori() : CookingItem(Food::Poori) {}
};

}  // namespace zestoria
