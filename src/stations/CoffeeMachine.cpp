/*
 * Fits the flip-book machine to coffee: it names the tier key and run time, keeps the template cup
 * up to date and hands each finished cup to the Indian dishes hub.
 */
#include "stations/CoffeeMachine.h"

#include "data/GameConstants.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "stations/IndianDishesHolderManager.h"
#include "stations/CoffeeCup.h"

namespace zestoria {
namespace {
const FlipBookMachineRow kRow{&GameConstants::unlockCoffee_Cups, ItemsEconomy::Property::TIMER_OF_COFFEE_MACHINE, "CoffeeMachine"};
}  // namespace

CoffeeMachine::CoffeeMachine() : FlipBookMachine(kRow) {}

// Drinks are cloned from the template, so it is refreshed along with the machine's tier. The class
// name is written in full because the CoffeeCup field hides it in this scope.
void CoffeeMachine::refreshTemplate() {
  if (auto* drink = CoffeeCup ? CoffeeCup->getComponent<::zestoria::CoffeeCup>() : nullptr) drink->upgradeItem();
}

void CoffeeMachine::send(GameObject* drink) {
  if (indianDishesHolderManager) {
    indianDishesHolderManager->sendCoffeePositions(drink);
    return;
  }
  // With no hub to park it, the new clone is destroyed here and does not pile up on the machine.
  Log::error(str("CoffeeMachine: no hub; the drink '", drink->name(), "' goes."));
  drink->engine().destroy(drink);
}

}  // namespace zestoria
