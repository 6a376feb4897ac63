#include "rewards/Boosts.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "services/RemoteValues.h"

namespace zestoria {

void Boosts::BoostTheValues() {
  priceOfBoost = RemoteValues::Instance().getRemoteValue(row_.priceKey).asInt();
  const ItemsEconomy* economy = ItemsEconomy::instance.get();
  numberOfBoostsAvailable = economy ? (economy->*row_.stock)() : 0;
  if (counter) counter->setActive(true);
  if (textForNumberOfBoosts)
    textForNumberOfBoosts->setText(numberOfBoostsAvailable == 0 ? "+" : std::to_string(numberOfBoostsAvailable));
  if (Prefs::getInt(GameConstants::levelNumber + std::to_string(row_.unlockLevel)) != 1) {
    unlocked = false;
    if (counter) counter->setActive(false);
    return;
  }
  if (locks) {
    locks->setActive(false);
    locks->transform().setLocalScale(Vec3{});
  }
  unlocked = true;
}

}  // namespace zestoria
