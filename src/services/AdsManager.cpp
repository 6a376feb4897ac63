#include "services/AdsManager.h"

#include <string>

#include "data/GameConstants.h"
#include "level/GameComplete.h"
#include "menus/MainMenuUI.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "rewards/NuDailyBonus.h"
#include "rewards/RewardedCoins.h"
#include "rewards/RewardedGems.h"
#include "rewards/RewardedTicket.h"
#include "rewards/Shop.h"
#include "services/CustomAnalytics.h"

namespace zestoria {
namespace {

// Pays through the first live screen of type T. The route's event is sent only when that screen is
// there to pay: a screen closed while its video played gets nothing, and analytics does not record
// a reward that was never given.
template <typename T>
void payThrough(const char* event, const char* handlerName, void (T::*handler)()) {
  T* screen = Engine::hasCurrent() ? Engine::current().findObjectOfType<T>() : nullptr;
  if (!screen) {
    Log::warning(str("AdsManager: a video for '", GameConstants::checkForWatchVideo, "' ended, but no ", handlerName,
                     " is open; nothing is paid."));
    return;
  }
  CustomAnalytics::logDesignEvent(event);
  (screen->*handler)();
}

struct Route {
  const char* tag;
  void (*pay)();
};

// In this order; the first equal tag wins.
const Route kRoutes[] = {
    {"ShopCheck",
     [] { payThrough<Shop>("RewardedVideo_Shop_Coins", "Shop", &Shop::RewardedVideoComplete); }},
    {"MainMenucheck",
     [] { payThrough<MainMenuUI>("RewardedVideo_Home_Coins", "MainMenuUI", &MainMenuUI::RewardedVideoComplete); }},
    {"GameComplete",
     [] {
       payThrough<GameComplete>("RewardedVideo_LevelComplete_2XCoins", "GameComplete",
                                &GameComplete::RewardedVideoComplete);
     }},
    {"GEMSREWARD",
     [] { payThrough<RewardedGems>("RewardedVideo_GEMS", "RewardedGems", &RewardedGems::RewardedVideoComplete); }},
    {"DAILYSPINREWARDS",
     [] {
       payThrough<NuDailyBonus>("RewardedVideo_DailyDouble_Reward", "NuDailyBonus", &NuDailyBonus::giveDoubleReward);
     }},
    {"COINSREWARDED",
     [] { payThrough<RewardedCoins>("RewardedVideo_Coins", "RewardedCoins", &RewardedCoins::RewardedVideoComplete); }},
    {"TICKETSREWARDED",
     [] {
       payThrough<RewardedTicket>("RewardedVideo_Ticket", "RewardedTicket", &RewardedTicket::RewardedVideoComplete);
     }},
};

}  // namespace

AdsManager* AdsManager::instance() {
  if (!_instance.alive() && Engine::hasCurrent()) {
    if (AdsManager* found = Engine::current().findObjectOfType<AdsManager>()) {
      _instance = found;
      found->gameObject()->engine().dontDestroyOnLoad(found->gameObject());
    }
  }
  return _instance.alive() ? _instance.get() : nullptr;
}

void AdsManager::awake() {
  if (_instance.alive() && _instance.get() != this) {
    gameObject()->engine().destroy(gameObject());
    return;
  }
  _instance = this;
  gameObject()->engine().dontDestroyOnLoad(gameObject());
}

void AdsManager::start() {
  if (_instance.get() != this) return;
  // Only a video watched to its end is a completed one; one closed early pays nothing. The
  // listener holds a Ref, so a manager freed without its hooks is simply gone when an event comes.
  auto onRewardedVideoEnded = [self = Ref<AdsManager>(this)](int, bool watchedToEnd) {
    if (self.alive() && watchedToEnd) self->RewardedVideoComplete();
  };
  subscribedTo_ = &Services::ads();
  rewardedListener_ = subscribedTo_->addRewardedVideoListener(onRewardedVideoEnded);
}

void AdsManager::onDestroy() {
  // Listener numbers are per service: after a change of backend ours went with the old one.
  if (subscribedTo_ && subscribedTo_ == &Services::ads()) subscribedTo_->removeRewardedVideoListener(rewardedListener_);
  subscribedTo_ = nullptr;
}

void AdsManager::RewardedVideoComplete() {
  // The tag is left as it is: it names the last button until another one sets its own.
  for (const Route& route : kRoutes)
    if (GameConstants::checkForWatchVideo == route.tag) {
      route.pay();
      return;
    }
}

}  // namespace zestoria
