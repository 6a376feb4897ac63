#pragma once
#include <string>

#include "cooking/CookingItem.h"

namespace zestoria {

// The jalebi. A member of the cookable-food family (see CookingItem).
class Jalaibi final : public CookingItem {
  Z_COMPONENT(Jalaibi)

 public:
  Jalaibi() : CookingItem(Food::Jalaibi) {}
  std::string sheeraBowl;  // the bowl sprite the sheera plate shows when it takes the clone
};

}  // namespace zestoria
