#pragma once
#include "upgrades/UpgradeCard.h"

namespace zestoria {

// The stove cards: each step opens one more stove of a kind and, in the same purchase, cooks that
// kind 1 s faster and lets it burn 3 s later. The row's `changed` is the cooking time, `alsoChanged`
// the burning time; the dialog shows stoves n > n + 1 and the cooking time now > one less.
class StoveUpgradeCard : public UpgradeCard {
 protected:
  using UpgradeCard::UpgradeCard;

  void setStepNumbers(int step) override;
  // No bound: the times go on falling and rising with every purchase.
  void applyStep() override;
};

}  // namespace zestoria
