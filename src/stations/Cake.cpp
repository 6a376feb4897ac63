/*
 * Serves a cake by tap or by the auto-serve pass; the two differ in their entry tests and then
 * share one offer to the dessert station. Serving frees the holder first and then hides or
 * destroys the cake, depending on the auto-serve flag.
 */
#include "stations/Cake.h"

#include "data/GameConstants.h"
#include "data/ProductsGame.h"
#include "level/GameManager.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "stations/CakeHolder.h"
#include "stations/DessertStation.h"

namespace zestoria {

void Cake::OnPointerClick() {
  if (!cakeHolder || !isClickable || isSentToCustomer) return;
  if (Prefs::getInt(GameConstants::cakePlateToturial, 0) == 1 && Tutorial::instance.alive())
    Tutorial::instance->offTutorial();
  serve();
}

void Cake::serveCake() {
  if (!cakeHolder || !isAutoServeOn || isSentToCustomer) return;
  serve();
}

void Cake::serve() {
  const std::string id = ProductsGame::instance ? ProductsGame::instance->cake_ID() : std::string();
  DessertStation::offer(*this, id, ItemsEconomy::Property::PRICE_OF_CAKE, gameManager.get());
}

void Cake::onServingAction() {
  // The holder drops its link and counts as free before the cake goes, so it can take the next
  // one.
  if (CakeHolder* holder = cakeHolder.get()) {
    holder->cakeOnPlace = nullptr;
    holder->isFree = true;
  }
  if (isAutoServeOn)
    gameObject()->setActive(false);
  else
    deleteObject();
}

void Cake::upgradeItem() {
  const size_t tier = static_cast<size_t>(DessertStation::tierOf(GameConstants::upgradeCakeMaker));
  Image* picture = getComponent<Image>();
  // A tier without a picture changes nothing: tier 2 with two pictures keeps the current one.
  if (picture && tier < upgradedImage.size()) picture->setSprite(upgradedImage[tier]);
}

void Cake::deleteObject() { gameObject()->engine().destroy(gameObject()); }

}  // namespace zestoria
