/*
 * Overwrites the card's pictures with one handed in from outside; upgradeImages keeps its length,
 * even when empty.
 */
#include "upgrades/CoinsUpgradeCard.h"

#include <algorithm>

#include "platform/Image.h"

namespace zestoria {

void CoinsUpgradeCard::changeGlassUpgradeImages(const std::string& picture) {
  if (Image* face = getComponent<Image>()) face->setSprite(picture);
  std::fill(upgradeImages.begin(), upgradeImages.end(), picture);
  updateStatusOfUpgrade();
}

}  // namespace zestoria
