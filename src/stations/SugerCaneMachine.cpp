/*
 * Gives the shared flip-book machine its stored keys and its drink handling: the template is
 * upgraded in place, and a drink sent out goes to the Indian dishes hub.
 */
#include "stations/SugerCaneMachine.h"

#include "data/GameConstants.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "stations/IndianDishesHolderManager.h"
#include "stations/SugerCan_JuiceGlass.h"

namespace zestoria {
namespace {
const FlipBookMachineRow kRow{&GameConstants::unlockJuice_Suger_Cane_Glasses, ItemsEconomy::Property::TIMER_OF_JUICE_SUGER_CANE_MACHINE, "SugerCaneMachine"};
}  // namespace

SugerCaneMachine::SugerCaneMachine() : FlipBookMachine(kRow) {}

// Acts on the template itself, so copies made afterwards start from its refreshed state.
void SugerCaneMachine::refreshTemplate() {
  if (auto* drink = glass ? glass->getComponent<SugerCan_JuiceGlass>() : nullptr) drink->upgradeItem();
}

void SugerCaneMachine::send(GameObject* drink) {
  if (indianDishesHolderManager) {
    indianDishesHolderManager->sendSugerCaneGlassOnPositions(drink);
    return;
  }
  // Without a hub nothing would take the drink, so it is destroyed rather than left in the scene.
  Log::error(str("SugerCaneMachine: no hub; the drink '", drink->name(), "' goes."));
  drink->engine().destroy(drink);
}

}  // namespace zestoria
