/*
 * Supplies the shared boost behaviour with the data of the instant-cooking boost, in the same way
 * as its no-burn sibling: one constant row goes to the base class, and no logic is added here.
 */
#pragma once
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "rewards/Boosts.h"

namespace zestoria {

// The boost that cooks every item at once (from level 7).
class StoveInstantBoost final : public Boosts {
  Z_COMPONENT(StoveInstantBoost)

 public:
  static constexpr Row kRow{"InstantCookBoost",
                            &ItemsEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK,
                            &ItemsEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK,
                            &ItemsEconomy::SUBTRACT_TOTAL_BOOST_INSTANT_COOK,
                            7,
                            &GameConstants::instantCookBoostFirstUse,
                            kBoostTest2,
                            &GameConstants::instantOfStoves,
                            2,
                            "instantcook_boost_enable",
                            "instantcook_boost_purchased",
                            "instantcook_boost_dialog_open",
                            true};
  // The base is constructed before this class's own members, so the row it receives has to be
  // static.
  StoveInstantBoost() : Boosts(kRow) {}
};

}  // namespace zestoria
