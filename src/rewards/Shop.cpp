#include "rewards/Shop.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "services/RemoteValues.h"
#include "services/SoundManager.h"

namespace zestoria {

void Shop::start() { coinsValue = RemoteValues::Instance().getRemoteValue("CoinsOnRewardedVideo").asInt(); }

void Shop::clickOnEnableMode(int number) {
  auto tab = [&](size_t i, bool selected) {
    const std::vector<std::string>& sprites = selected ? DisableButtons : EnableButtons;
    if (i < coinsAndGemsImages.size() && coinsAndGemsImages[i] && i < sprites.size())
      coinsAndGemsImages[i]->setSprite(sprites[i]);
    if (i < gemsAndCoins.size() && gemsAndCoins[i]) gemsAndCoins[i]->setActive(selected);
  };
  for (size_t i = 0; i < gemsAndCoins.size(); ++i) tab(i, false);
  if (number >= 0) tab(static_cast<size_t>(number), true);
  if (SoundManager* sound = SoundManager::instance.get()) sound->buttonSound(1);
}

void Shop::RewardedVideoComplete() {
  Log::info("rewardOnRewardedVideo reward Given ");
  if (GameConstants::checkForWatchVideo != kWatchVideoTag) return;
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) {
    Log::error("Shop: no economy object; the free coins are not given.");
    return;
  }
  Log::info(str("Current Coins ", economy->SET_GET_TOTAL_COINS_OF_GAME(), " ", coinsValue));
  economy->SET_GET_TOTAL_COINS_OF_GAME(coinsValue);
  if (SoundManager* sound = SoundManager::instance.get()) sound->coinsAddSound(1);
}

}  // namespace zestoria
