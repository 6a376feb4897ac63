/*
 * Describes one boost purely as data: a constant row handed to the shared Boosts base, with no
 * behaviour added here.
 */
#pragma once
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "rewards/Boosts.h"

namespace zestoria {

// The boost that keeps every customer from getting angry (from level 9).
class CustomerBoost final : public Boosts {
  Z_COMPONENT(CustomerBoost)

 public:
  // The entries are positional, so two neighbours of the same type could be swapped without a
  // compile error. The same economy function fills both the second and the third entry.
  static constexpr Row kRow{"HappyCustomerBoost",
                            &ItemsEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY,
                            &ItemsEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY,
                            &ItemsEconomy::SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY,
                            9,
                            &GameConstants::noAngryCustomerBoostFirstUse,
                            kBoostTest3,
                            &GameConstants::autoOfCustomer,
                            3,
                            "cutomer_boost_enable",
                            "cutomer_boost_purchased",
                            "cutomer_boost_dialog_open",
                            true};
  CustomerBoost() : Boosts(kRow) {}
};

}  // namespace zestoria
