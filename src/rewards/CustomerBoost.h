#pragma once
#include "data/ItemsEconomy.h"
#include "rewards/Boosts.h"

namespace zestoria {

// The boost that keeps every customer from getting angry (from level 9).
class CustomerBoost final : public Boosts {
  Z_COMPONENT(CustomerBoost)

 public:
  static constexpr Row kRow{"HappyCustomerBoost", &ItemsEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY, 9};
  CustomerBoost() : Boosts(kRow) {}
};

}  // namespace zestoria
