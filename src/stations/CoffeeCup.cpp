/*
 * Supplies the shared machine drink with its coffee details: the row of product id, price and
 * unlock keys, the holder a cup sits in, the machine to start again and the hub that offers the
 * cup. Machine and hub calls are skipped while their reference is empty.
 */
#include "stations/CoffeeCup.h"

#include "data/GameConstants.h"
#include "data/ProductsGame.h"
#include "stations/IndianDishesHolderManager.h"
#include "stations/CoffeeHolder.h"
#include "stations/CoffeeMachine.h"

namespace zestoria {
namespace {
const MachineDrinkRow kRow{&ProductsGame::coffee_ID, ItemsEconomy::Property::PRICE_OF_COFFEE,
                           &GameConstants::coffeeToturial, &GameConstants::unlockCoffee_Cups, true};
}  // namespace

CoffeeCup::CoffeeCup() : MachineDrink(kRow) {}

DrinkHolder* CoffeeCup::holder() const { return cupHolder.get(); }

// startJuicer drops a start while a run is in progress, so several cups served during one run do
// not queue up further runs.
void CoffeeCup::restartMachine() {
  if (coffeeMachine) coffeeMachine->startJuicer();
}

void CoffeeCup::relay() {
  if (indianDishesHolderManager) indianDishesHolderManager->clickedOnItemForServing(gameObject());
}

}  // namespace zestoria
