#pragma once
#include <string>

#include "upgrades/UpgradeCard.h"

namespace zestoria {

// A card that raises the sale price of a machine's product and takes its face from that machine's
// card: the machine card pushes the picture of its bought step here at each of its refreshes.
class CoinsUpgradeCard : public UpgradeCard {
 public:
  // The picture goes on the face and into every entry of upgradeImages; then the card refreshes.
  void changeGlassUpgradeImages(const std::string& picture);
  // The naan card's name for the same push.
  void changeNanUpgradeImages(const std::string& picture);

 protected:
  using UpgradeCard::UpgradeCard;

 private:
  void takeMachinePicture(const std::string& picture);
};

}  // namespace zestoria
