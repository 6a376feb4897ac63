/*
 * Declares the constant data rows that set up the plate-set cards and the cup-cake card. Each
 * constructor in PlateCards.h passes its own row to the common base class, so what differs between
 * the cards is kept in the rows and not in code. A const object at namespace scope has internal
 * linkage by default; the extern here lets one definition serve each file that includes the
 * header.
 */
#pragma once
#include "upgrades/UpgradeCardRow.h"

namespace zestoria {

// The rows of the plate-set cards and the cup-cake card.
extern const UpgradeCardRow kCakePlatesUpgradeRow;
extern const UpgradeCardRow kDosaPlatesUpgradeRow;
extern const UpgradeCardRow kEggPlatesUpgradeRow;
extern const UpgradeCardRow kFishChinesePlatesUpgradeRow;
extern const UpgradeCardRow kFishPlatesUpgradeRow;
extern const UpgradeCardRow kGhulabJaminPlatesUpgradeRow;
extern const UpgradeCardRow kGolGappayPlatesUpgradeRow;
extern const UpgradeCardRow kJalaibiPlatesUpgradeRow;
extern const UpgradeCardRow kLobsterPlatesUpgradeRow;
extern const UpgradeCardRow kMandiPlatesUpgradeRow;
extern const UpgradeCardRow kNarialPlatesUpgradeRow;
extern const UpgradeCardRow kOnionPlatesUpgradeRow;
extern const UpgradeCardRow kPancakePlatesUpgradeRow;
extern const UpgradeCardRow kPlateRiceScene2UpgradeRow;
extern const UpgradeCardRow kPlatesScene2UpgradeRow;
extern const UpgradeCardRow kPlatesUpgradeRow;
extern const UpgradeCardRow kPlatterPlatesUpgradeRow;
extern const UpgradeCardRow kPooriPlatesUpgradeRow;
extern const UpgradeCardRow kPrathaPlatesUpgradeRow;
extern const UpgradeCardRow kShawarmaPlatesUpgradeRow;
extern const UpgradeCardRow kSheeraPlatesUpgradeRow;
extern const UpgradeCardRow kCupCakeUpgradeRow;

}  // namespace zestoria
