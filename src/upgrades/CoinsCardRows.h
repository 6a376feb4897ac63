#pragma once
#include "upgrades/UpgradeCardRow.h"

namespace zestoria {

// The rows of the coins cards: the sale prices of what the machines make.
extern const UpgradeCardRow kCakeCoinsUpgradeRow;
extern const UpgradeCardRow kGlassCoinsUpgradeRow;
extern const UpgradeCardRow kGolGappyCoinsUpgradeRow;
extern const UpgradeCardRow kHummusCoinsUpgradeRow;
extern const UpgradeCardRow kLassiGlassCoinsUpgradeRow;
extern const UpgradeCardRow kNanCoinsUpgradeRow;
extern const UpgradeCardRow kPieCoinsUpgradeRow;
extern const UpgradeCardRow kSodaGlassCoinsUpgradeRow;
extern const UpgradeCardRow kSugerCaneJuiceCoinsUpgradeRow;

}  // namespace zestoria
