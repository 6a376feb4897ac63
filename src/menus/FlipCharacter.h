#pragma once
#include "platform/Component.h"

namespace zestoria {

// A figure drawn facing the other way: turned half round about the vertical axis.
class FlipCharacter final : public Component {
  Z_COMPONENT(FlipCharacter)
 public:
  void start() override;
};

}  // namespace zestoria
