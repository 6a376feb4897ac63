/*
 * Sets up the shared Indian dish maker for naan: the row names the stored upgrade, the baking time
 * and the hub method that receives the naan, while the override shows or hides the naan in the
 * oven.
 */
#include "stations/Tandoor.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "stations/IndianDishesHolderManager.h"

namespace zestoria {
namespace {
const IndianDishMakerRow kRow{&GameConstants::upgradeTandoor,
                              ItemsEconomy::Property::TIMER_OF_TANDOOR,
                              "Tandoor",
                              0.5f,
                              false,
                              nullptr,
                              nullptr,
                              nullptr,
                              &IndianDishesHolderManager::placeNanOnPlace};
}  // namespace

Tandoor::Tandoor() : IndianDishMaker(kRow) {}

// This is the object nanAnimation runs its frames on; with none set, nothing is shown.
void Tandoor::showMaking(bool shown) {
  if (nanInTandoor) nanInTandoor->setActive(shown);
}

}  // namespace zestoria
