// The reward router: which screen a watched video pays through, by the watch-video tag, and the
// single live ad manager that listens for the videos.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "menus/MainMenuUI.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/RecordingAdsService.h"
#include "rewards/NuDailyBonus.h"
#include "rewards/RewardedCoins.h"
#include "rewards/RewardedGems.h"
#include "rewards/RewardedTicket.h"
#include "rewards/Shop.h"
#include "scenes/PersistentObjects.h"
#include "services/AdsManager.h"
#include "services/AdsUtility.h"
#include "services/CoreServicesFixture.h"

namespace zestoria::test {
namespace {

constexpr int kRewarded = 11;

// What one payment moved, so a test can tell which handler paid: each handler pays its own amount.
struct Wallet {
  int32_t coins = 0, gems = 0, tickets = 0;
  friend bool operator==(const Wallet&, const Wallet&) = default;
  Wallet operator-(const Wallet& o) const { return {coins - o.coins, gems - o.gems, tickets - o.tickets}; }
};
void PrintTo(const Wallet& w, std::ostream* os) { *os << "{coins " << w.coins << ", gems " << w.gems << ", tickets " << w.tickets << "}"; }

class AdsManagerTest : public CoreServicesTest {
 protected:
  AdsManagerTest() {
    Prefs::setInt("ConsentValue", 2);  // design events leave only with consent
    GameConstants::checkForWatchVideo = GameConstants::checkForWatchVideoDefault;
    {
      Engine::BuildScope scope(engine);
      ensurePersistentObjects(engine);
      for (const char* name : kHandlers) GameObject::create(name);
      handler("Shop")->addComponent<Shop>();
      handler("MainMenuUI")->addComponent<MainMenuUI>();
      handler("RewardedGems")->addComponent<RewardedGems>();
      handler("NuDailyBonus")->addComponent<NuDailyBonus>();
      handler("RewardedCoins")->addComponent<RewardedCoins>();
      handler("RewardedTicket")->addComponent<RewardedTicket>();
    }
    step();
    // Amounts of their own, so the wallet tells the coin handlers apart.
    handler("Shop")->getComponent<Shop>()->coinsValue = 11;
    handler("RewardedCoins")->getComponent<RewardedCoins>()->GemsOnRewardedVideo = 13;
    Prefs::setInt("IsRewardAvailable", 1);  // the daily bonus's day 1 is on offer: 600 coins doubled
  }
  ~AdsManagerTest() override { GameConstants::checkForWatchVideo = GameConstants::checkForWatchVideoDefault; }

  static constexpr const char* kHandlers[] = {"Shop", "MainMenuUI", "RewardedGems", "NuDailyBonus", "RewardedCoins",
                                               "RewardedTicket"};
  GameObject* handler(const std::string& name) const { return engine.findObject(name); }

  static Wallet wallet() {
    ItemsEconomy& e = *ItemsEconomy::instance;
    return {e.SET_GET_TOTAL_COINS_OF_GAME(), e.SET_GET_TOTAL_GEMS_OF_GAME(), e.SET_GET_TOTAL_TICKETS_OF_GAME()};
  }
  // The design events; the wallet's own currency events are left out.
  static std::vector<std::string> events() {
    std::vector<std::string> names;
    for (const auto& e : Services::recordedAnalytics()->events)
      if (e.name != "earn_virtual_currency") names.push_back(e.name);
    return names;
  }
  // A button's path: its tag, then the request for a video.
  static void ask(const std::string& tag) {
    GameConstants::checkForWatchVideo = tag;
    AdsUtility::showRewardedVideo();
  }
  static void videoEnds(bool watchedToEnd) { Services::recordedAds()->endRewardedVideo(kRewarded, watchedToEnd); }
};

TEST_F(AdsManagerTest, AWatchedVideoPaysThroughTheHandlerOfItsTagAndSendsItsEvent) {
  struct Route {
    const char* tag;
    const char* event;
    Wallet paid;
    const char* handlerEvent;  // the handler's own event, if any
  };
  const Route routes[] = {
      {"ShopCheck", "RewardedVideo_Shop_Coins", {11, 0, 0}, nullptr},
      {"MainMenucheck", "RewardedVideo_Home_Coins", {100, 0, 0}, nullptr},
      {"GEMSREWARD", "RewardedVideo_GEMS", {0, 4, 0}, nullptr},
      {"DAILYSPINREWARDS", "RewardedVideo_DailyDouble_Reward", {600, 0, 0}, nullptr},
      {"COINSREWARDED", "RewardedVideo_Coins", {13, 0, 0}, "ad_reward_coins"},
      {"TICKETSREWARDED", "RewardedVideo_Ticket", {0, 0, 1}, "ad_reward_ticket"},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(r.tag);
    Services::recordedAnalytics()->events.clear();
    const Wallet before = wallet();
    ask(r.tag);
    EXPECT_EQ(wallet(), before);  // nothing before the video ends
    videoEnds(true);
    EXPECT_EQ(wallet() - before, r.paid);
    std::vector<std::string> expected{r.event};
    if (r.handlerEvent) expected.push_back(r.handlerEvent);
    EXPECT_EQ(events(), expected);
    EXPECT_EQ(GameConstants::checkForWatchVideo, r.tag);  // the tag is kept
  }
}

TEST_F(AdsManagerTest, OtherTagsAndVideosClosedEarlyPayNothing) {
  for (const char* tag : {"CheckForRewardedVideo", "GameCompleteSkipLevel", "shopcheck", ""}) {
    SCOPED_TRACE(tag);
    const Wallet before = wallet();
    ask(tag);
    videoEnds(true);
    EXPECT_EQ(wallet(), before);
  }
  const Wallet before = wallet();
  ask("ShopCheck");
  videoEnds(false);
  EXPECT_EQ(wallet(), before);
  EXPECT_TRUE(events().empty());
}

// One payment per completed video, to the button that set the tag last.
TEST_F(AdsManagerTest, EachCompletedVideoPaysOnceToTheLastTag) {
  const Wallet before = wallet();
  ask("ShopCheck");
  ask("GEMSREWARD");
  videoEnds(true);
  EXPECT_EQ(wallet() - before, (Wallet{0, 4, 0}));
  videoEnds(true);
  EXPECT_EQ(wallet() - before, (Wallet{0, 8, 0}));
  EXPECT_EQ(events(), (std::vector<std::string>{"RewardedVideo_GEMS", "RewardedVideo_GEMS"}));
}

// A screen closed while its video played: nothing is paid and analytics records nothing.
TEST_F(AdsManagerTest, WithoutALiveHandlerNothingIsPaidOrRecorded) {
  handler("Shop")->setActive(false);
  const Wallet before = wallet();
  LogCapture log;
  ask("ShopCheck");
  videoEnds(true);
  EXPECT_EQ(wallet(), before);
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(log.contains("no Shop is open; nothing is paid"));
}

// A second ad manager (a scene bringing its own) destroys itself; the first stays across loads and
// is the only one that listens.
TEST_F(AdsManagerTest, OneManagerLivesAndListens) {
  AdsManager* first = AdsManager::instance();
  ASSERT_NE(first, nullptr);
  const Ref<GameObject> second = GameObject::create("AdsManager2");
  second->addComponent<AdsManager>();
  step();
  EXPECT_FALSE(second.alive());
  EXPECT_EQ(AdsManager::instance(), first);
  EXPECT_EQ(first->gameObject()->sceneId(), Engine::kPersistentScene);

  const Wallet before = wallet();
  ask("GEMSREWARD");
  videoEnds(true);
  EXPECT_EQ(wallet() - before, (Wallet{0, 4, 0}));
}

}  // namespace
}  // namespace zestoria::test
