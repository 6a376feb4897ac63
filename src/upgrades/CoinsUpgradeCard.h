#pragma once
#include <string>

#include "upgrades/PriceUpgradeCard.h"

namespace zestoria {

// The coins cards: price cards of what a machine makes. A purchase adds to the price before it stores
// the step key ("UPGRADED_COINS_" + the machine card's prefix + step), and the card writes no order
// sprite. The machine card pushes the picture of its current step at each of its refreshes once
// its first step is bought, so the coins card shows the machine as bought whatever its own step.
class CoinsUpgradeCard : public PriceUpgradeCard {
 public:
  // The push: the picture on the face and in every entry of upgradeImages, then the refresh (a
  // locked card so goes back to its box face).
  void changeGlassUpgradeImages(const std::string& picture);
  // The same push under the name the tandoor's card calls on the naan card.
  void changeNanUpgradeImages(const std::string& picture) { changeGlassUpgradeImages(picture); }

 protected:
  using PriceUpgradeCard::PriceUpgradeCard;

  bool appliesBeforeStepKey() const override { return true; }
};

}  // namespace zestoria
