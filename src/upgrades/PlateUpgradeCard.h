#pragma once
#include "upgrades/UpgradeCard.h"

namespace zestoria {

// The plate-set cards: each step opens one more plate (or holder bowl) of a kind at the next level
// start, and the purchase stores the step key and nothing else. The dialog shows plates n > n + 1;
// the advantage numbers and the effect keep their scene values.
class PlateUpgradeCard : public UpgradeCard {
 protected:
  using UpgradeCard::UpgradeCard;
};

}  // namespace zestoria
