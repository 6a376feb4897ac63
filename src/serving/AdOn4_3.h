#pragma once
#include "serving/MixingSauce.h"

namespace zestoria {

// The source of the paratha sauce, mixed in a bowl: its portion comes when the mix is done.
class AdOn4_3 final : public MixingSauce {
  Z_COMPONENT(AdOn4_3)

 public:
  AdOn4_3() : MixingSauce(Member::AdOn4_3) {}
  void startMixing() override;
};

}  // namespace zestoria
