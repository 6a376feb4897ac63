/*
 * Holder slot for coffee cups, opened by the coffee cup key plus the slot's digit; the parking and
 * the flight come from DrinkHolder.
 */
#include "stations/CoffeeHolder.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "stations/CoffeeCup.h"

namespace zestoria {

CoffeeHolder::CoffeeHolder() : DrinkHolder(GameConstants::unlockCoffee_Cups) {}

void CoffeeHolder::placeGlassiOnPosition(GameObject* glass) { park(glass); }

// park calls this before the flight starts, so the cup already knows its holder when the automatic
// step runs.
void CoffeeHolder::takeDrink(GameObject* glass) {
  if (auto* drink = glass->getComponent<CoffeeCup>())
    drink->cupHolder = this;
  else
    Log::error(str("CoffeeHolder: '", glass->name(), "' is no CoffeeCup; it is parked all the same."));
}

}  // namespace zestoria
