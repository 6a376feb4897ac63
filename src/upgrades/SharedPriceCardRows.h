/*
 * Gives the card headers their rows by name, so that a class such as PlatterStoreUpgrade can pass
 * its row to PriceUpgradeCard without seeing how the row is built. The definitions in
 * SharedPriceCardRows.cpp include this header, which gives them external linkage; a const row
 * defined there without its declaration here would stay private to that file and fail to link
 * elsewhere.
 */
#pragma once
#include "upgrades/UpgradeCardRow.h"

namespace zestoria {

// The rows of the shared-price cards: every step of any of them raises the one shared add-on price by 1.
extern const UpgradeCardRow kCheeseUpgradeRow;
extern const UpgradeCardRow kChocolateStoreUpgradeRow;
extern const UpgradeCardRow kCoffeeBakeryStoreUpgradeRow;
extern const UpgradeCardRow kEggBreadStoreUpgradeRow;
extern const UpgradeCardRow kEggCheeseStoreUpgradeRow;
extern const UpgradeCardRow kEggChickenStoreUpgradeRow;
extern const UpgradeCardRow kFishSaladStoreUpgradeRow;
extern const UpgradeCardRow kFishStoreUpgradeRow;
extern const UpgradeCardRow kGolGappayDheeStoreUpgradeRow;
extern const UpgradeCardRow kGolGappayStoreUpgradeRow;
extern const UpgradeCardRow kGolGappayWaterStoreUpgradeRow;
extern const UpgradeCardRow kLobsterStoreUpgradeRow;
extern const UpgradeCardRow kPancakeAdOnUpdateRow;
extern const UpgradeCardRow kPancakePanStoreUpgradeRow;
extern const UpgradeCardRow kPlatterKatchupStoreUpgradeRow;
extern const UpgradeCardRow kPlatterSaladStoreUpgradeRow;
extern const UpgradeCardRow kPlatterStoreUpgradeRow;
extern const UpgradeCardRow kPurpleBerryStoreUpgradeRow;
extern const UpgradeCardRow kStrawbrryStoreUpgradeRow;
extern const UpgradeCardRow kTomatoUpgradeRow;

}  // namespace zestoria
