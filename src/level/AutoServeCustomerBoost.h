#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class PowerUp;

// The auto-serve button of the power-up bar. First version: the state the power-up bar and the
// customer manager read, and the switch-off the bar calls; buying and the free first use come
// with its own issue.
class AutoServeCustomerBoost final : public Component {
  Z_COMPONENT(AutoServeCustomerBoost)

 public:
  Ref<PowerUp> powerUp;
  Ref<GameObject> Particles;  // the effect on the button, shown while the boost is being started
  bool isActive = false;      // auto-serve is on in this level

  // Auto-serve off here: stored "autoServeCustomersOn" 0 and the effect hidden.
  void unBoostItem();
};

}  // namespace zestoria
