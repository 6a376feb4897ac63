/*
 * Ties the hummus's look to a stored purchase count: applyStep runs the base step and then raises
 * the count, which picks both the card's face and the order picture.
 */
#include "upgrades/HummusCoinsUpgrade.h"

#include "data/GameConstants.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace zestoria {
namespace {
// Reads 0 until a purchase has stored a count.
int32_t hummusCount() { return Prefs::getInt(GameConstants::hummasUpdateCounter, 0); }
}  // namespace

int32_t HummusCoinsUpgrade::faceIndex() const { return hummusCount(); }

void HummusCoinsUpgrade::writeOrderSprite() {
  ProductsGame* products = ProductsGame::instance.get();
  if (!products) return;
  writeOrderPicture(&ProductsGame::hummus, upgradeOrderImages, hummusCount());
  products->loadSprites();
}

void HummusCoinsUpgrade::applyStep() {
  CoinsUpgradeCard::applyStep();
  const int32_t count = hummusCount() + 1;
  // The first purchase turns 0 into 1.
  Prefs::setInt(GameConstants::hummasUpdateCounter, count);
  Log::error("updata value>>>>" + std::to_string(count));
}

}  // namespace zestoria
