#pragma once
#include "platform/Ref.h"
#include "stations/IndianDishMaker.h"

namespace zestoria {

class HummusHolder;
class HummusMaking;

// A plate of hummus from its maker, "C1_3"; its look follows the bought hummus price steps.
class Hummus final : public IndianDish {
  Z_COMPONENT(Hummus)

 public:
  Hummus();

  Ref<HummusHolder> hummusHolder;  // empty on the template; set when a holder takes it
  Ref<HummusMaking> hummusMaking;

  void serveHummusAuto() { serveAuto(); }
  void autoServePowerUpisActive() override { OrderServingScript::autoServePowerUpisActive(); }

 protected:
  IndianDishHolder* holder() const override;
};

}  // namespace zestoria
