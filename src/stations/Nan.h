#pragma once
#include "platform/Ref.h"
#include "serving/OrderServingScript.h"

namespace zestoria {

class NanHolder;

// A naan from the tandoor, parked on a holder. First version: the holder it is parked on and auto-serve mode (the
// base's); its tap, automatic serve and serving action come with the makers.
class Nan final : public OrderServingScript {
  Z_COMPONENT(Nan)

 public:
  Ref<NanHolder> nanHolder;  // empty on the template; set when a holder takes it
};

}  // namespace zestoria
