#include "upgrades/CoinsUpgradeCard.h"

#include "platform/Image.h"

namespace zestoria {

void CoinsUpgradeCard::changeGlassUpgradeImages(const std::string& picture) { takeMachinePicture(picture); }

void CoinsUpgradeCard::changeNanUpgradeImages(const std::string& picture) { takeMachinePicture(picture); }

void CoinsUpgradeCard::takeMachinePicture(const std::string& picture) {
  if (Image* face = getComponent<Image>()) face->setSprite(picture);
  for (std::string& entry : upgradeImages) entry = picture;
  updateStatusOfUpgrade();
}

}  // namespace zestoria
