/*
 * Carries a reusable item through its cycle: opened at level start, offered on a tap or an
 * automatic pass once full, then emptied and put back after the serve. Its state lies in isFilled,
 * isLocked and isSentToCustomer, which canBeServed and refusesFill read together. The same object
 * serves again and again, so onServingAction has to undo the last serve before a new fill can
 * start.
 */
#include "stations/JugGlass.h"

#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "level/Tutorial.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace zestoria {
namespace {

void showEntry(Image* image, const std::vector<std::string>& sprites, int tier, const GameObject* item,
               const char* list) {
  // Tier 1 is entry 0. A tier below 1 would wrap to a huge index and end in the error branch.
  const auto entry = static_cast<size_t>(tier - 1);
  if (!image) return;
  if (entry < sprites.size())
    image->setSprite(sprites[entry]);
  else
    Log::error(str("Jug glass: '", item->name(), "' has no ", list, " entry for tier ", tier, "; it keeps its sprite."));
}

void offTutorial() {
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
}

}  // namespace

int JugGlass::tierOf(const std::string& key) {
  if (Prefs::getInt(key + "2", 0) == 1) return 3;
  if (Prefs::getInt(key + "1", 0) == 1) return 2;
  return 1;
}

Image* JugGlass::fillImage() const {
  GameObject* content = gameObject()->child(0);
  Image* image = content ? content->getComponent<Image>() : nullptr;
  if (!image) Log::error(str("Jug glass: '", gameObject()->name(), "' has no content image on its first child."));
  return image;
}

void JugGlass::showTier(bool withFill) {
  const int tier = tierOf(*row().glassKey);
  showEntry(getComponent<Image>(), upgradeImage, tier, gameObject(), "upgradeImage");
  if (withFill) showEntry(fillImage(), fillImages, tier, gameObject(), "fillImages");
}

bool JugGlass::slotBought() const {
  return Prefs::getInt(*row().glassKey + std::to_string(unlockedNumber), 0) == 1;
}

void JugGlass::upgradeItem() {
  showTier(true);
  if (slotBought()) {
    gameObject()->setActive(true);
    // Cleared ahead of the fill request below, since refusesFill turns down a full or locked item.
    isFilled = false;
    isLocked = false;
  }
  if (row().fillAfterRefresh) requestFill();
}

void JugGlass::onPointerClick() {
  const Row& r = row();
  if (r.offTutorialOnTap) offTutorial();
  if (r.tapFlag && Prefs::getInt(*r.tapFlag, 0) == 1) offTutorial();
  // nameAndPrice comes after the other tests because it writes the id and price; a tap on an empty
  // or sent item leaves both alone.
  if (isClickable && canBeServed() && nameAndPrice()) offer();
  afterTap();
}

void JugGlass::serveDrinkAuto() {
  // On its way the item keeps the empty id the match gave it, so nothing can match it again.
  if (isSentToCustomer) return;
  if (!nameAndPrice()) return;
  if (isAutoServeOn && canBeServed()) offer();
}

void JugGlass::onServingAction() {
  beforeServedReset();
  GameObject* self = gameObject();
  self->setActive(false);
  isSentToCustomer = false;
  if (Image* fill = fillImage()) fill->setFillAmount(0);
  isFilled = false;
  if (glassPosition)
    self->transform().setPosition(glassPosition->transform().position());
  else
    Log::error(str("Jug glass: '", self->name(), "' has no home point; it stays where it was served."));
  self->transform().setLocalScale(Vec3::all(row().resetScale));
  self->setActive(true);
  // Comes last because a refill scan can only pick this item once isFilled and isSentToCustomer
  // are both cleared.
  afterServedReset();
}

bool JugGlass::nameAndPrice() {
  if (!ProductsGame::instance.alive() || !ItemsEconomy::instance.alive()) {
    Log::error(str("Jug glass: no product catalogue or economy object; '", gameObject()->name(), "' is not offered."));
    return false;
  }
  idOfProduct = (ProductsGame::instance.get()->*row().productId)();
  PRICE_OF_SERVING_ITEM((ItemsEconomy::instance.get()->*row().price)());
  return true;
}

}  // namespace zestoria
