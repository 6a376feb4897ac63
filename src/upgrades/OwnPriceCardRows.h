/*
 * Makes the rows of OwnPriceCardRows.cpp available to the card classes, whose constructors pass
 * one on to PriceUpgradeCard, as MandiMeatUpgrade does with kMandiMeatUpgradeRow. The extern works
 * on both sides: including files share one object, and the defining file, which includes this
 * header, gets external linkage for its constants. A row declared here without a definition there
 * fails at link time once a card uses it.
 */
#pragma once
#include "upgrades/UpgradeCardRow.h"

namespace zestoria {

// The rows of the own-price cards: each raises a price no other card changes.
extern const UpgradeCardRow kBBQSauceUpgradeRow;
extern const UpgradeCardRow kBhajiUpgradeRow;
extern const UpgradeCardRow kChinies_Rice_Salad_UpgradeRow;
extern const UpgradeCardRow kChinies_Rice_Sauce_UpgradeRow;
extern const UpgradeCardRow kChinies_Rice_UpgradeRow;
extern const UpgradeCardRow kDosaSaladUpgradeRow;
extern const UpgradeCardRow kDosaSauceUpgradeRow;
extern const UpgradeCardRow kDosaUpgradeRow;
extern const UpgradeCardRow kFishUpgradeRow;
extern const UpgradeCardRow kFries_L_UpgradeRow;
extern const UpgradeCardRow kGulabJamanUpgradeRow;
extern const UpgradeCardRow kJalaibiUpgradeRow;
extern const UpgradeCardRow kKababUpgradeRow;
extern const UpgradeCardRow kKheerUpgradeRow;
extern const UpgradeCardRow kKitchupUpgradeRow;
extern const UpgradeCardRow kMandiMeatUpgradeRow;
extern const UpgradeCardRow kMandiRiceUpgradeRow;
extern const UpgradeCardRow kMandiSaladUpgradeRow;
extern const UpgradeCardRow kMandiSouceUpgradeRow;
extern const UpgradeCardRow kOnion_Mix_Salad_UpgradeRow;
extern const UpgradeCardRow kPooriSaladUpgradeRow;
extern const UpgradeCardRow kPooriSauceUpgradeRow;
extern const UpgradeCardRow kPooriUpgradeRow;
extern const UpgradeCardRow kPrathaSaladUpgradeRow;
extern const UpgradeCardRow kPrathaSauceUpgradeRow;
extern const UpgradeCardRow kPrathaUpgradeRow;
extern const UpgradeCardRow kSauce_R_UpgradeRow;
extern const UpgradeCardRow kShashlikUpgradeRow;
// This name and kshawarmaMeatUpgradeRow have a small s after the k, unlike the other shawarma
// rows; the definitions and the cards must use the same case.
extern const UpgradeCardRow kshawarmaBreadUpgradeRow;
extern const UpgradeCardRow kShawarmaFriesUpgradeRow;
extern const UpgradeCardRow kshawarmaMeatUpgradeRow;
extern const UpgradeCardRow kShawarmaSouceUpgradeRow;
extern const UpgradeCardRow kSteakUpgradeRow;

}  // namespace zestoria
