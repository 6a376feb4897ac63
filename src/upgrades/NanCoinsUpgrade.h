#pragma once
#include <string>

#include "upgrades/CoinsCardRows.h"
#include "upgrades/CoinsUpgradeCard.h"

namespace zestoria {

// Sells naan for more; its face shows the tandoor as bought. The tandoor card pushes its picture
// under the naan's own name.
class NanCoinsUpgrade final : public CoinsUpgradeCard {
  Z_COMPONENT(NanCoinsUpgrade)

 public:
  NanCoinsUpgrade() : CoinsUpgradeCard(kNanCoinsUpgradeRow) {}

  void changeNanUpgradeImages(const std::string& picture) { CoinsUpgradeCard::changeGlassUpgradeImages(picture); }

 private:
  using CoinsUpgradeCard::changeGlassUpgradeImages;
};

}  // namespace zestoria
