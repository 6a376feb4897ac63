/*
 * Declares one constant settings row for each machine or glass card, which a card's constructor
 * hands to MachineUpgradeCard. From its row that base learns which time to lower, whether there is
 * an order sprite and how to push a picture. Through extern, the including files share a single
 * object per row.
 */
#pragma once
#include "upgrades/UpgradeCardRow.h"

namespace zestoria {

// The rows of the machine and glass cards.
extern const UpgradeCardRow kCakeMakerUpgradeRow;
extern const UpgradeCardRow kCoffeeBreakfastMachineUpgradeRow;
extern const UpgradeCardRow kCoffeeBreakfastUpdateRow;
extern const UpgradeCardRow kGolGappy_MakerUpgradeRow;
extern const UpgradeCardRow kHummusMakerUpgradeRow;
extern const UpgradeCardRow kIceCreamMachineUpgradeRow;
extern const UpgradeCardRow kJuiceSugerCaneMachineUpgradeRow;
extern const UpgradeCardRow kJuicerMachineUpgradeRow;
extern const UpgradeCardRow kJuicerPancakeMachineUpgradeRow;
extern const UpgradeCardRow kLassi_Chatti_UpgradeRow;
extern const UpgradeCardRow kLemonDrinksMachineUpgradeRow;
extern const UpgradeCardRow kPieMakerUpgradeRow;
extern const UpgradeCardRow kSodaMachineUpgradeRow;
extern const UpgradeCardRow kSoupBreakfastUpdateRow;
extern const UpgradeCardRow kTandoorUpgradeRow;
extern const UpgradeCardRow kTurkishTeaUpgradeRow;
extern const UpgradeCardRow kWafleMachineUpgradeRow;

}  // namespace zestoria
