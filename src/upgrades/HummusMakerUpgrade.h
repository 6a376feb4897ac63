#pragma once
#include <string>
#include <vector>

#include "upgrades/MachineCardRows.h"
#include "upgrades/MachineUpgradeCard.h"

namespace zestoria {

// The hummus maker's card: besides the step key and the time, each purchase makes one more bowl a
// run ("UPGRADE_HUMMUS_MAKING_COUNT", 1 until the first purchase). It has a coins-card link and push
// pictures in its layout but never reads or writes them.
class HummusMakerUpgrade final : public MachineUpgradeCard {
  Z_COMPONENT(HummusMakerUpgrade)

 public:
  Ref<CoinsUpgradeCard> hummusCoinsUpgrade;
  std::string upgradedCake;
  std::vector<std::string> upgradedCakeImages;

  HummusMakerUpgrade() : MachineUpgradeCard(kHummusMakerUpgradeRow) {}

 protected:
  // Between the step key and the time.
  void applyStep() override;
};

}  // namespace zestoria
