/*
 * Serves a parked machine drink and clears up after it. A tap and the automatic pass check
 * different conditions but meet in offer, which sets the id and price and then relays the drink.
 * onServingAction later frees the holder, restarts the machine and removes the drink.
 */
#include "stations/MachineDrink.h"

#include "data/ProductsGame.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "stations/DrinkHolder.h"
#include "stations/MachineStation.h"

namespace zestoria {

void MachineDrink::onPointerClick() {
  if (!holder() || isSentToCustomer) return;
  if (row_->tapNeedsClickable && !isClickable) return;
  if (Prefs::getInt(*row_->tutorialFlag, 0) == 1 && Tutorial::instance.alive()) Tutorial::instance->offTutorial();
  offer();
}

void MachineDrink::serveAuto() {
  if (!holder() || !isAutoServeOn || isSentToCustomer) return;
  offer();
}

void MachineDrink::offer() {
  const std::string id = ProductsGame::instance ? (ProductsGame::instance.get()->*row_->productId)() : std::string();
  MachineStation::name(*this, id, row_->price);
  relay();
}

void MachineDrink::onServingAction() {
  // The holder is released before the restart, so the restarted machine already finds the place
  // free.
  if (DrinkHolder* slot = holder()) slot->release();
  restartMachine();
  if (isAutoServeOn)
    gameObject()->setActive(false);
  else
    deleteObject();
}

void MachineDrink::upgradeItem() {
  const size_t tier = static_cast<size_t>(MachineStation::tierOf(*row_->tierKey));
  Image* picture = getComponent<Image>();
  // A tier without an entry in upgradeImage keeps the current picture and size.
  if (!picture || tier >= upgradeImage.size()) return;
  picture->setSprite(upgradeImage[tier]);
  picture->setNativeSize();
}

void MachineDrink::deleteObject() { gameObject()->engine().destroy(gameObject()); }

}  // namespace zestoria
