/*
 * Fills in what a machine drink leaves open for lassi: the row with its product, price and keys,
 * the holder it sits in, the pot to start again and the hub that receives it as an order.
 */
#include "stations/Glass_Lassi.h"

#include "data/GameConstants.h"
#include "data/ProductsGame.h"
#include "stations/IndianDishesHolderManager.h"
#include "stations/GlassHolder_Lassi.h"
#include "stations/Chatti_Lassi.h"

namespace zestoria {
namespace {
const MachineDrinkRow kRow{&ProductsGame::glass_Lassi_ID, ItemsEconomy::Property::PRICE_OF_LASSI_GLASS,
                           &GameConstants::lassiGlassToturial, &GameConstants::unlockLassiGlasses, false};
}  // namespace

Glass_Lassi::Glass_Lassi() : MachineDrink(kRow) {}

DrinkHolder* Glass_Lassi::holder() const { return glassHolder.get(); }

// A glass with no pot set skips the restart.
void Glass_Lassi::restartMachine() {
  if (chatti_Lassi) chatti_Lassi->startJuicer();
}

void Glass_Lassi::relay() {
  if (indianDishesHolderManager) indianDishesHolderManager->clickedOnItemForServing(gameObject());
}

}  // namespace zestoria
