// The menu's shop: its tabs, the four boosts sold for gems and the free-coins video, reached from
// the wallet bar's plus buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/ItemsEconomy.h"
#include "menus/MenuHarness.h"
#include "platform/AnalyticsService.h"
#include "platform/Image.h"
#include "platform/MainThreadQueue.h"
#include "platform/ParticleEffect.h"
#include "platform/RecordingAdsService.h"
#include "platform/GamesService.h"
#include "platform/RecordingRemoteValues.h"
#include "rewards/Shop.h"
#include "services/AdsUtility.h"

namespace zestoria::test {
namespace {

class ShopTest : public MenuTest {
 protected:
  void onTheMap(int gems) {
    returningPlayer();
    Prefs::setInt("firstTimeGiveAssets", 1);
    Prefs::setInt(GameConstants::totalGems, gems);
    loadMenu();
    skipSplash();
  }
  // The wallet bar's gem plus opens the shop on its gems tab; then its boosts tab.
  void openBoostsTab() {
    tapOnScreen("GemsPlus");
    stepSeconds(1.5);
    tapOnScreen("ShopTab2");
  }
  // The remote configuration delivers these values.
  static void remote(RemoteValueStore::Values values) {
    Services::recordedRemoteValues()->finishFetch(std::move(values), 0);
    MainThreadQueue::drain();
    Services::recordedRemoteValues()->activate();
  }
  static int32_t gems() { return ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME(); }
  Shop& shop() const { return *object("ShopDialogue")->getComponent<Shop>(); }
};

// The no-burn boost at its remote price of 25: enough gems buy one (equal is enough), too few
// select the gems tab and buy nothing.
TEST_F(ShopTest, ANoBurnBoostCostsItsPriceOrLeadsToTheGemsTab) {
  struct Case {
    int gems;
    bool buys;
  };
  for (const Case c : {Case{30, true}, Case{25, true}, Case{20, false}}) {
    SCOPED_TRACE(c.gems);
    onTheMap(c.gems);
    ItemsEconomy& economy = *ItemsEconomy::instance;
    const int32_t stock = economy.SET_GET_TOTAL_BOOST_NO_BURN();
    openBoostsTab();
    tapOnScreen("ShopNoBurnBuy");
    EXPECT_EQ(gems(), c.buys ? c.gems - 25 : c.gems);
    EXPECT_EQ(economy.SET_GET_TOTAL_BOOST_NO_BURN(), stock + (c.buys ? 1 : 0));
    EXPECT_EQ(label("ShopNoBurnLevel"), std::to_string(stock + (c.buys ? 1 : 0)));
    EXPECT_EQ(isShown("ShopPanel1"), !c.buys);
    EXPECT_EQ(isShown("ShopPanel2"), c.buys);
    EXPECT_EQ(object("ShopTab1")->getComponent<Image>()->sprite(), c.buys ? "buttonGrey" : "buttonGreen");
    if (c.buys) {
      EXPECT_EQ(label("ShopGemsText"), std::to_string(c.gems - 25));
      EXPECT_EQ(label("GemsText"), std::to_string(c.gems - 25)) << "the wallet bar";
    }
  }
}

// After 30 gems paid 25, every boost dearer than the 5 left shows its overlay; before, only the
// one dearer than 30.
TEST_F(ShopTest, TheOverlaysShowExactlyTheBoostsTooDearForTheGems) {
  onTheMap(30);
  openBoostsTab();
  const std::vector<std::string> columns = {"ShopNoBurn", "ShopHappyCustomer", "ShopInstantCook", "ShopDoubleCoins"};
  const std::vector<bool> before = {false, false, false, true};  // 25, 30, 27, 35
  for (size_t i = 0; i < columns.size(); ++i) EXPECT_EQ(isShown(columns[i] + "Overlay"), before[i]) << columns[i];
  tapOnScreen("ShopNoBurnBuy");
  for (const std::string& column : columns) EXPECT_TRUE(isShown(column + "Overlay")) << column;
}

// The shop pays with the spending path: one spend event of the price, no earning of a negative
// amount, and nothing sent to the gem leaderboard.
TEST_F(ShopTest, APurchaseSpendsTheGemsWithoutEarningOrALeaderboardScore) {
  onTheMap(30);
  openBoostsTab();
  Services::recordedGamesService()->calls.clear();
  tapOnScreen("ShopNoBurnBuy");
  EXPECT_EQ(currencyEvents("spend_virtual_currency", "gems", 25), 1);
  EXPECT_EQ(currencyEvents("earn_virtual_currency", "gems", -25), 0);
  EXPECT_TRUE(Services::recordedGamesService()->calls.empty());
  EXPECT_EQ(designEvents("noburn_boost_purchased"), 1);
}

// The shop's arrays keep three orders of the boosts. One boost at a time costs more than the 20
// gems held: only its own overlay shows, its own labels show its price; with enough gems its own
// stars play and its own stock label rises.
TEST_F(ShopTest, EachBoostHasItsOwnOverlayLabelsStarsAndStock) {
  struct Case {
    std::string priceKey, column;
    int32_t (ItemsEconomy::*stock)() const;
  };
  const std::vector<Case> cases = {
      {"NoBurnBoost", "ShopNoBurn", &ItemsEconomy::SET_GET_TOTAL_BOOST_NO_BURN},
      {"HappyCustomerBoost", "ShopHappyCustomer", &ItemsEconomy::SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY},
      {"InstantCookBoost", "ShopInstantCook", &ItemsEconomy::SET_GET_TOTAL_BOOST_INSTANT_COOK},
      {"DoubleCoinsBoostPrice", "ShopDoubleCoins", &ItemsEconomy::SET_GET_TOTAL_BOOST_DOUBLE_COINS},
  };
  onTheMap(20);
  openBoostsTab();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    RemoteValueStore::Values prices;
    for (const Case& other : cases) prices[other.priceKey] = other.priceKey == c.priceKey ? "42" : "3";
    remote(prices);
    Prefs::setInt(GameConstants::totalGems, 20);
    shop().UpdateBoostValues();
    for (const Case& other : cases) {
      EXPECT_EQ(isShown(other.column + "Overlay"), &other == &c) << other.column;
      EXPECT_EQ(label(other.column + "Price"), &other == &c ? "42" : "3") << other.column;
      EXPECT_EQ(label(other.column + "OverlayPrice"), &other == &c ? "42" : "3") << other.column;
    }

    Prefs::setInt(GameConstants::totalGems, 42);
    shop().UpdateBoostValues();
    const int32_t stock = (ItemsEconomy::instance.get()->*c.stock)();
    tapOnScreen(c.column + "Buy");
    EXPECT_EQ(gems(), 0);
    for (const Case& other : cases)
      EXPECT_EQ(object(other.column + "Stars")->getComponent<ParticleEffect>()->isPlaying(), &other == &c)
          << other.column;
    EXPECT_EQ(label(c.column + "Level"), std::to_string(stock + 1));
    stepSeconds(1.5);  // the stars' burst ends
  }
}

// The free-coins tab pays the remote amount once for a watched video with its tag; another tag's
// video adds nothing.
TEST_F(ShopTest, AFreeCoinsVideoPaysTheRemoteAmountUnderItsTagOnly) {
  onTheMap(0);
  tapOnScreen("CoinsPlus");
  stepSeconds(1.5);
  EXPECT_TRUE(isShown("ShopPanel0"));
  EXPECT_EQ(label("ShopCoinsText"), "100");
  const int32_t coins = ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME();
  tapOnScreen("ShopFreeCoinsButton");
  EXPECT_EQ(GameConstants::checkForWatchVideo, "ShopCheck");
  EXPECT_EQ(Services::recordedAds()->calls.back(), "showRewarded 11");
  Services::recordedAds()->endRewardedVideo(AdsUtility::kRewardedPlacement, true);
  step();
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(), coins + 100);
  EXPECT_EQ(label("CoinsText"), std::to_string(coins + 100)) << "the wallet bar";

  GameConstants::checkForWatchVideo = "COINSREWARDED";
  shop().RewardedVideoComplete();
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(), coins + 100);
}

}  // namespace
}  // namespace zestoria::test
