#pragma once
#include <string>
#include <vector>

#include "upgrades/UpgradeCard.h"

namespace zestoria {

// The price cards: each step sells one dish or add-on for more coins. The row's `changed` is the
// stored price; a purchase adds the step's applied amount to it, while the dialog shows the price now
// and the price plus the step's shown amount, which on some cards is larger than what is applied. The
// quantity row reads the row's priceQuantity > 1. The shared-price cards are rows of this kind that all
// raise one price by 1 per step.
class PriceUpgradeCard : public UpgradeCard {
 protected:
  using UpgradeCard::UpgradeCard;

  void setStepNumbers(int step) override;
  // No ceiling: the price goes on rising with every purchase.
  void applyStep() override;
  void writeOrderSprite() override;

  // Writes entry `state` of `pictures` into the catalogue's field; a missing entry is logged and
  // leaves the field as it was. The caller rebuilds the catalogue's list.
  void writeOrderPicture(std::string ProductsGame::*field, const std::vector<std::string>& pictures,
                         int32_t state) const;
  bool finished() const { return unlockedNumber > row().steps; }
};

}  // namespace zestoria
