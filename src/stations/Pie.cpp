/*
 * Serves a parked pie by tap or automatic pass and gives its holder back afterwards. Both ways
 * need a holder and a pie not yet sent; a tap also needs isClickable, the automatic pass
 * isAutoServeOn. They share serve, which looks up the id and hands the offer to the dessert code.
 */
#include "stations/Pie.h"

#include "data/GameConstants.h"
#include "data/ProductsGame.h"
#include "level/GameManager.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "stations/DessertStation.h"
#include "stations/PieHolder.h"

namespace zestoria {

void Pie::OnPointerClick() {
  if (!pieHolder || !isClickable || isSentToCustomer) return;
  if (Prefs::getInt(GameConstants::pieToturial, 0) == 1 && Tutorial::instance.alive())
    Tutorial::instance->offTutorial();
  serve();
}

void Pie::serveAutoPie() {
  if (!pieHolder || !isAutoServeOn || isSentToCustomer) return;
  serve();
}

void Pie::serve() {
  const std::string id = ProductsGame::instance ? ProductsGame::instance->pie_ID() : std::string();
  DessertStation::offer(*this, id, ItemsEconomy::Property::PRICE_OF_PIE, gameManager.get());
}

void Pie::onServingAction() {
  if (PieHolder* holder = pieHolder.get()) {
    // Under auto-serve the pie is only hidden, so this link must be cleared or the holder's later
    // passes would still reach it.
    holder->pieOnPlace = nullptr;
    holder->isFree = true;
  }
  if (isAutoServeOn)
    gameObject()->setActive(false);
  else
    gameObject()->engine().destroy(gameObject());
}

void Pie::upgradeItem() {
  const size_t tier = static_cast<size_t>(DessertStation::tierOf(GameConstants::upgradePieMaker));
  Image* picture = getComponent<Image>();
  if (picture && tier < upgradedImage.size()) picture->setSprite(upgradedImage[tier]);
}

}  // namespace zestoria
