#pragma once
#include <string>

#include "platform/Component.h"

namespace zestoria {

// The ingredient an order icon shows; the customer writes it when it fills the icon.
class IngridientName final : public Component {
  Z_COMPONENT(IngridientName)

 public:
  std::string ingridientName;
};

}  // namespace zestoria
