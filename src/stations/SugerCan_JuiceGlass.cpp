/*
 * Fits the sugar-cane glass to the shared machine drink: the row supplies its product, price and
 * stored keys, and the overrides tell the base which holder, machine and hub belong to this glass.
 */
#include "stations/SugerCan_JuiceGlass.h"

#include "data/GameConstants.h"
#include "data/ProductsGame.h"
#include "stations/IndianDishesHolderManager.h"
#include "stations/GlassHolder_SugerCane.h"
#include "stations/SugerCaneMachine.h"

namespace zestoria {
namespace {
const MachineDrinkRow kRow{&ProductsGame::glass_Suger_Can_ID, ItemsEconomy::Property::PRICE_OF_JUICE_SUGER_CANE,
                           &GameConstants::sugerCaneGlassToturial, &GameConstants::unlockJuice_Suger_Cane_Glasses, true};
}  // namespace

SugerCan_JuiceGlass::SugerCan_JuiceGlass() : MachineDrink(kRow) {}

DrinkHolder* SugerCan_JuiceGlass::holder() const { return glassHolder.get(); }

// With no machine set, no new run starts from here.
void SugerCan_JuiceGlass::restartMachine() {
  if (sugerCanMachine) sugerCanMachine->startJuicer();
}

void SugerCan_JuiceGlass::relay() {
  if (indianDishesHolderManager) indianDishesHolderManager->clickedOnItemForServing(gameObject());
}

}  // namespace zestoria
