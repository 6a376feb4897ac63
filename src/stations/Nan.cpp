#include "stations/Nan.h"

#include "data/GameConstants.h"
#include "data/ProductsGame.h"
#include "level/GameManager.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "stations/DessertStation.h"
#include "stations/NanHolder.h"

namespace zestoria {

void Nan::onPointerClick() {
  if (!nanHolder || !isClickable || isSentToCustomer) return;
  if (Prefs::getInt(GameConstants::nanClickedToturial, 0) == 1 && Tutorial::instance.alive())
    Tutorial::instance->offTutorial();
  serve();
}

void Nan::serveNanAuto() {
  if (!nanHolder || !isAutoServeOn || isSentToCustomer) return;
  serve();
}

void Nan::serve() {
  const std::string id = ProductsGame::instance ? ProductsGame::instance->nan_ID() : std::string();
  DessertStation::offer(*this, id, ItemsEconomy::Property::PRICE_OF_NAN, gameManager.get());
}

void Nan::onServingAction() {
  if (NanHolder* holder = nanHolder.get()) {
    holder->isFree = true;
    holder->nanOnPlace = nullptr;
  }
  if (isAutoServeOn)
    gameObject()->setActive(false);
  else
    deleteObject();
}

// The picture keeps its size.
void Nan::upgradeItem() {
  const size_t tier = static_cast<size_t>(DessertStation::tierOf(GameConstants::upgradeTandoor));
  Image* picture = getComponent<Image>();
  if (picture && tier < upgradedImage.size()) picture->setSprite(upgradedImage[tier]);
}

void Nan::deleteObject() { gameObject()->engine().destroy(gameObject()); }

}  // namespace zestoria
