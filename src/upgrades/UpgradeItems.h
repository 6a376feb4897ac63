#pragma once
#include <cstdint>

#include "platform/Component.h"

namespace zestoria {

// The base of the kitchen upgrade cards. For now only what the shop and the map ask of a card: its
// refresh from the stored steps, whether it is finished or unlocked, its price and its table. A card
// with nothing built on it yet is never finished, so the map offers the shop from level 4 on.
class UpgradeItems : public Component {
  Z_COMPONENT(UpgradeItems)

 public:
  bool isUpgradedComplete = false;
  bool isUnlocked = false;
  int32_t priceOfUpgrade = 0;
  int32_t tableNumber = 0;

  // Re-reads the card's bought steps; the cards themselves fill it in.
  virtual void updateStatusOfUpgrade() {}
};

}  // namespace zestoria
