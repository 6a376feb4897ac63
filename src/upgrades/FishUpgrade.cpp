#include "upgrades/FishUpgrade.h"

namespace zestoria {

// While a step is current the fish plate keeps whatever picture it has.
void FishUpgrade::writeOrderSprite() {
  ProductsGame* products = ProductsGame::instance.get();
  if (products && finished()) products->fishPlateSprite = squarePlate;
  PriceUpgradeCard::writeOrderSprite();
}

}  // namespace zestoria
