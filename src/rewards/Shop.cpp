#include "rewards/Shop.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "platform/Log.h"
#include "services/RemoteValues.h"
#include "services/SoundManager.h"

namespace zestoria {

void Shop::start() { coinsValue = RemoteValues::Instance().getRemoteValue("CoinsOnRewardedVideo").asInt(); }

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
