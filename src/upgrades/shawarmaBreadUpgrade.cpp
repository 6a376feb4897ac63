/*
 * Writes the meat's order picture, then runs the base card's write.
 */
#include "upgrades/shawarmaBreadUpgrade.h"

namespace zestoria {

void shawarmaBreadUpgrade::writeOrderSprite() {
  // An unlockedNumber of 1 passes 0.
  writeOrderPicture(&ProductsGame::shawarmaMeat, upgradeOrderImagesForMeat, unlockedNumber - 1);
  PriceUpgradeCard::writeOrderSprite();
}

}  // namespace zestoria
