/*
 * Fills in what a machine drink leaves open for soda: its row, its holder, the fountain to start
 * again and the controller that receives the order. It also dresses the glass by the fountain's
 * tier, from three picture lists indexed by the same number.
 */
#include "stations/Glass_Soda.h"

#include "data/GameConstants.h"
#include "data/ProductsGame.h"
#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "stations/MachineStation.h"
#include "stations/GlassHolder_Soda.h"
#include "stations/Juicer_Soda.h"

namespace zestoria {
namespace {
const MachineDrinkRow kRow{&ProductsGame::glass_Soda_ID, ItemsEconomy::Property::PRICE_OF_SODA_COLD_DRINK,
                           &GameConstants::sodaDrinkToturial, &GameConstants::unlockSodaGlasses, true};
}  // namespace

Glass_Soda::Glass_Soda() : MachineDrink(kRow) {}

DrinkHolder* Glass_Soda::holder() const { return glassHolder.get(); }

void Glass_Soda::restartMachine() {
  if (juicer) juicer->startJuicer();
}

void Glass_Soda::relay() {
  if (gameManager) gameManager->clickedOnItemForServing(gameObject());
}

void Glass_Soda::upgradeItem() {
  const size_t tier = static_cast<size_t>(MachineStation::tierOf(GameConstants::unlockSodaGlasses));
  // Each list is checked by its own length, so a short one keeps the present picture: with two
  // entries, tier 2 changes nothing here.
  if (tier < upgradeTableImage.size()) tableImage = upgradeTableImage[tier];
  Image* picture = getComponent<Image>();
  if (picture && tier < upgradeImage.size()) {
    picture->setSprite(upgradeImage[tier]);
    picture->setNativeSize();
  }
  // The content is the first child; a glass without one still gets its own picture.
  Image* content = gameObject()->child(0) ? gameObject()->child(0)->getComponent<Image>() : nullptr;
  if (content && tier < fillImages.size()) {
    content->setSprite(fillImages[tier]);
    content->setNativeSize();
  }
}

}  // namespace zestoria
