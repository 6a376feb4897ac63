#pragma once
#include "platform/Ref.h"
#include "serving/OrderServingScript.h"

namespace zestoria {

class GlassHolder_Soda;

// A soda glass made by a soda machine and parked on a soda holder. First version: the holder it is
// parked on and auto-serve mode; its tap, serving and refresh come with the soda machines.
class Glass_Soda final : public OrderServingScript {
  Z_COMPONENT(Glass_Soda)

 public:
  Ref<GlassHolder_Soda> glassHolder;

  void autoServePowerUpisActive() override;
};

}  // namespace zestoria
