#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/OwnPriceCardRows.h"

namespace zestoria {

// Sells onion salad for more, in a finer look in the orders.
class Onion_Mix_Salad_Upgrade final : public PriceUpgradeCard {
  Z_COMPONENT(Onion_Mix_Salad_Upgrade)

 public:
  Onion_Mix_Salad_Upgrade() : PriceUpgradeCard(kOnion_Mix_Salad_UpgradeRow) {}
};

}  // namespace zestoria
