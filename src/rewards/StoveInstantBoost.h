#pragma once
#include "data/ItemsEconomy.h"
#include "rewards/Boosts.h"

namespace zestoria {

// The boost that cooks every item at once (from level 7).
class StoveInstantBoost final : public Boosts {
  Z_COMPONENT(StoveInstantBoost)

 public:
  static constexpr Row kRow{"InstantCookBoost", &ItemsEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK, 7};
  StoveInstantBoost() : Boosts(kRow) {}
};

}  // namespace zestoria
