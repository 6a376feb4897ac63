#pragma once
#include <string>

#include "cooking/CookingItem.h"

namespace zestoria {

// The shawarma bread. A member of the cookable-food family (see CookingItem).
class ShawarmaBread final : public CookingItem {
  Z_COMPONENT(ShawarmaBread)

 public:
  ShawarmaBread() : CookingItem(Food::ShawarmaBread) {}
  std::string sheeraBowl;  // scene value; nothing reads it
};

}  // namespace zestoria
