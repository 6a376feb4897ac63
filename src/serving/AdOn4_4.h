#pragma once
#include "serving/MixingSauce.h"

namespace zestoria {

// The source of the mandi sauce, from a mixing bowl: its portion comes at once on every tap.
class AdOn4_4 final : public MixingSauce {
  Z_COMPONENT(AdOn4_4)

 public:
  AdOn4_4() : MixingSauce(Member::AdOn4_4) {}
  void startMixing() override;
};

}  // namespace zestoria
