#include "upgrades/FishUpgrade.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace zestoria {

// While a step is current the fish plate keeps whatever picture it has; so does it when the scene
// gives no square plate.
void FishUpgrade::writeOrderSprite() {
  ProductsGame* products = ProductsGame::instance.get();
  if (products && finished()) {
    if (squarePlate.empty())
      Log::error("Upgrade card '" + gameObject()->name() + "' has no square plate; the fish plate keeps its picture.");
    else
      products->fishPlateSprite = squarePlate;
  }
  PriceUpgradeCard::writeOrderSprite();
}

}  // namespace zestoria
