#pragma once
#include "cooking/CookingItem.h"

namespace zestoria {

// The gulab jamun. A member of the cookable-food family (see CookingItem).
class GhulabJamin final : public CookingItem {
  Z_COMPONENT(GhulabJamin)

 public:
  GhulabJamin() : CookingItem(Food::GhulabJamin) {}
  bool isCookedItemplaced = false;  // set by the gulab-jamun plate when it takes the item; nothing reads it
};

}  // namespace zestoria
