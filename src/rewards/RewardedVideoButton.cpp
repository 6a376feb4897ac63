#include "rewards/RewardedVideoButton.h"

#include "data/ItemsEconomy.h"
#include "platform/Log.h"
#include "services/CustomAnalytics.h"
#include "services/RemoteValues.h"
#include "services/SoundManager.h"

namespace zestoria {

void RewardedVideoButton::start() {
  GemsOnRewardedVideo = row_.fixedAmount > 0 ? row_.fixedAmount
                                             : RemoteValues::Instance().getRemoteValue("CoinsOnRewardedVideo").asInt();
}

void RewardedVideoButton::RewardedVideoComplete() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) {
    Log::error(str("RewardedVideoButton: no economy object; the reward of '", row_.watchVideoTag, "' is not given."));
    return;
  }
  switch (row_.currency) {
    case Currency::Coins: economy->SET_GET_TOTAL_COINS_OF_GAME(GemsOnRewardedVideo); break;
    case Currency::Gems: economy->SET_GET_TOTAL_GEMS_OF_GAME(GemsOnRewardedVideo); break;
    case Currency::Tickets: economy->SET_GET_TOTAL_TICKETS_OF_GAME(GemsOnRewardedVideo); break;
  }
  refreshCounter();
  if (SoundManager* sound = SoundManager::instance.get()) sound->coinsAddSound(1);
  if (row_.event) CustomAnalytics::logDesignEvent(row_.event);
}

}  // namespace zestoria
