#pragma once
#include "upgrades/PriceUpgradeCard.h"
#include "upgrades/SharedPriceCardRows.h"

namespace zestoria {

// Finer prawns; each step also raises the shared add-on price.
class LobsterStoreUpgrade final : public PriceUpgradeCard {
  Z_COMPONENT(LobsterStoreUpgrade)

 public:
  LobsterStoreUpgrade() : PriceUpgradeCard(kLobsterStoreUpgradeRow) {}
};

}  // namespace zestoria
