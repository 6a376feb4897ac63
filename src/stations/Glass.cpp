#include "stations/Glass.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "level/Tutorial.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "stations/GlassHolderManager.h"

namespace zestoria {
namespace {

void showEntry(Image* image, const std::vector<std::string>& sprites, int tier, const GameObject* glass,
               const char* list) {
  const auto entry = static_cast<size_t>(tier - 1);
  if (!image) return;
  if (entry < sprites.size())
    image->setSprite(sprites[entry]);
  else
    Log::error(str("Glass: '", glass->name(), "' has no ", list, " entry for tier ", tier, "; it keeps its sprite."));
}

}  // namespace

int Glass::tierOf(const std::string& key) {
  if (Prefs::getInt(key + "2", 0) == 1) return 3;
  if (Prefs::getInt(key + "1", 0) == 1) return 2;
  return 1;
}

Image* Glass::fillImage() const {
  GameObject* content = gameObject()->child(0);
  Image* image = content ? content->getComponent<Image>() : nullptr;
  if (!image) Log::error(str("Glass: '", gameObject()->name(), "' has no fill image on its first child."));
  return image;
}

void Glass::upgradeItem() {
  const std::string& key = GameConstants::unlockBurgerJuiceGlasses;
  const int tier = tierOf(key);
  showEntry(getComponent<Image>(), upgradeImage, tier, gameObject(), "upgradeImage");
  showEntry(fillImage(), fillImages, tier, gameObject(), "fillImages");
  if (Prefs::getInt(key + std::to_string(unlockedNumber), 0) == 1) {
    gameObject()->setActive(true);
    isFilled = false;
    isLocked = false;
  }
  if (glassHolderManager)
    glassHolderManager->fillGlass(gameObject());
  else
    Log::error(str("Glass: '", gameObject()->name(), "' has no glass hub; it is never filled."));
}

void Glass::onPointerClick() {
  if (Prefs::getInt(GameConstants::coldDrinkToturial, 0) == 1 && Tutorial::instance.alive())
    Tutorial::instance->offTutorial();
  if (!isClickable || !canBeServed()) return;
  if (nameAndPrice()) offer();
}

void Glass::serveDrinkAuto() {
  // On its way the glass keeps the empty id the match gave it, so nothing can match it again.
  if (isSentToCustomer) return;
  if (!nameAndPrice()) return;
  if (isAutoServeOn && canBeServed()) offer();
}

void Glass::onServingAction() {
  GameObject* self = gameObject();
  self->setActive(false);
  isSentToCustomer = false;
  if (Image* fill = fillImage()) fill->setFillAmount(0);
  isFilled = false;
  if (glassPosition)
    self->transform().setPosition(glassPosition->transform().position());
  else
    Log::error(str("Glass: '", self->name(), "' has no home point; it stays where it was served."));
  self->transform().setLocalScale(Vec3::one());
  self->setActive(true);
  if (glassHolderManager) glassHolderManager->glassFilled();
}

bool Glass::nameAndPrice() {
  if (!ProductsGame::instance.alive() || !ItemsEconomy::instance.alive()) {
    Log::error(str("Glass: no product catalogue or economy object; '", gameObject()->name(), "' is not offered."));
    return false;
  }
  idOfProduct = ProductsGame::instance->glass_Juice_ID();
  PRICE_OF_SERVING_ITEM(ItemsEconomy::instance->PRICE_OF_COLD_DRINK());
  return true;
}

void Glass::offer() {
  if (glassHolderManager)
    glassHolderManager->clickedOnItemForServing(gameObject());
  else
    Log::error(str("Glass: '", gameObject()->name(), "' has no glass hub to reach the customers."));
}

}  // namespace zestoria
