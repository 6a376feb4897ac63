#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// Shows its smoke from level 125 on.
class CheckForFries final : public Component {
  Z_COMPONENT(CheckForFries)

 public:
  Ref<GameObject> smok;

  void start() override;
};

}  // namespace zestoria
