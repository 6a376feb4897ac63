#pragma once
#include "platform/Ref.h"
#include "serving/OrderServingScript.h"

namespace zestoria {

class HummusHolder;

// A bowl of hummus from its maker, parked on a holder. First version: the holder it is parked on and auto-serve mode (the
// base's); its tap, automatic serve and serving action come with the makers.
class Hummus final : public OrderServingScript {
  Z_COMPONENT(Hummus)

 public:
  Ref<HummusHolder> hummusHolder;  // empty on the template; set when a holder takes it
};

}  // namespace zestoria
