// The four boost buttons of the target screen and their dialogs: switched on from stock, bought
// with gems, tried free on the two showings after their level opens, locked before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/ItemsEconomy.h"
#include "level/GameManager.h"
#include "platform/Engine.h"
#include "menus/MenuHarness.h"
#include "platform/AnalyticsService.h"
#include "rewards/Boosts.h"

namespace zestoria::test {
namespace {

class PreLevelBoostsTest : public MenuTest {
 protected:
  // A returning player on the map with every level up to `open` open and every boost past its two
  // free showings.
  void onTheMap(int open, int gems) {
    returningPlayer();
    Prefs::setInt("firstTimeGiveAssets", 1);
    Prefs::setInt(GameConstants::totalEnergy, 5);
    Prefs::setInt(GameConstants::totalGems, gems);
    Prefs::setInt("TutorialToUpdateBoostItem", 1);  // level 5's free no-burn boost is behind them
    for (int n = 1; n <= open; ++n) Prefs::setInt("LevelNumber" + std::to_string(n), 1);
    for (int n = 7; n <= open; n += 7) Prefs::setInt("LevelNumberDailyBonus" + std::to_string(n), 1);
    for (const std::string* key : {&GameConstants::noBurnBoostFirstUse, &GameConstants::instantCookBoostFirstUse,
                                   &GameConstants::noAngryCustomerBoostFirstUse, &GameConstants::doubleCoinsBoostFirstUse})
      Prefs::setInt(*key, 1);
    for (const char* key : {kBoostTest1, kBoostTest2, kBoostTest3, kBoostTest4}) Prefs::setInt(key, 1);
    loadMenu();
    skipSplash();
  }
  void targetScreenOf(int level) {
    ItemsEconomy::instance->initializeData(level, 1);
    map().showTargetScreen();
    stepSeconds(0.5);
  }
  static ItemsEconomy& economy() { return *ItemsEconomy::instance; }
};

// With stock, a tap switches the boost on for the coming level and a second puts it back.
TEST_F(PreLevelBoostsTest, ABoostFromStockGoesOnAndBackOff) {
  onTheMap(10, 0);
  economy().SET_GET_TOTAL_BOOST_NO_BURN(3);
  targetScreenOf(10);
  EXPECT_EQ(label("Boost0CounterText"), "3");
  tapOnScreen("Boost0");
  EXPECT_EQ(economy().SET_GET_TOTAL_BOOST_NO_BURN(), 2);
  EXPECT_EQ(Prefs::getInt(GameConstants::autoOfStoves), 1);
  EXPECT_TRUE(isShown("Boost0On"));
  EXPECT_FALSE(isShown("Boost0Counter"));
  EXPECT_EQ(designEvents("noburn_boost_enable"), 1);
  tapOnScreen("Boost0");
  EXPECT_EQ(economy().SET_GET_TOTAL_BOOST_NO_BURN(), 3);
  EXPECT_EQ(Prefs::getInt(GameConstants::autoOfStoves), 0);
  EXPECT_FALSE(isShown("Boost0On"));
  EXPECT_EQ(label("Boost0CounterText"), "3");
}

// Without stock the dialog sells one for exactly the gems held; it goes on at once, and a further
// tap puts it into stock.
TEST_F(PreLevelBoostsTest, ExactlyThePriceBuysABoostThatGoesOnAtOnce) {
  onTheMap(10, 35);
  targetScreenOf(10);
  tapOnScreen("Boost3");  // double coins, 35 gems
  stepSeconds(1.6);
  EXPECT_FALSE(isShown("TargetScreen"));
  EXPECT_TRUE(isShown("BoostDialogue"));
  EXPECT_EQ(label("BoostStatementText"), "This Power up will give you double coins");
  EXPECT_EQ(label("BoostPriceText"), "35");
  EXPECT_FALSE(isShown("BoostMissingGems"));
  EXPECT_FALSE(isShown("BoostFreeButton"));
  tapOnScreen("BoostBuyButton");
  EXPECT_EQ(economy().SET_GET_TOTAL_GEMS_OF_GAME(), 0);
  EXPECT_EQ(economy().SET_GET_TOTAL_BOOST_DOUBLE_COINS(), 0);
  EXPECT_EQ(Prefs::getInt(GameConstants::doubleCoins), 1);
  EXPECT_EQ(label("GemsText"), "0");
  EXPECT_EQ(currencyEvents("spend_virtual_currency", "gems", 35), 2) << "the wallet's and the dialog's";
  stepSeconds(1);
  EXPECT_FALSE(isShown("BoostDialogue"));
  EXPECT_TRUE(isShown("TargetScreen"));
  EXPECT_TRUE(isShown("Boost3On"));
  EXPECT_FALSE(isShown("Boost3Counter")) << "bought while the map is loaded";

  tapOnScreen("Boost3");
  EXPECT_EQ(economy().SET_GET_TOTAL_BOOST_DOUBLE_COINS(), 1);
  EXPECT_EQ(Prefs::getInt(GameConstants::doubleCoins), 0);
}

// 10 gems for 35: the dialog shows the 25 missing, and its OK opens the shop and changes nothing.
TEST_F(PreLevelBoostsTest, TooFewGemsShowWhatIsMissingAndOpenTheShop) {
  onTheMap(10, 10);
  targetScreenOf(10);
  tapOnScreen("Boost3");
  stepSeconds(1.6);
  EXPECT_EQ(label("BoostMissingText"), "25");
  EXPECT_TRUE(isShown("BoostGetGemsButton"));
  EXPECT_FALSE(isShown("BoostBuyButton"));
  tapOnScreen("BoostGetGemsButton");
  stepSeconds(1.2);
  EXPECT_TRUE(isShown("ShopDialogue"));
  EXPECT_EQ(designEvents("open_shop_from_boost_ui"), 1);
  EXPECT_EQ(economy().SET_GET_TOTAL_GEMS_OF_GAME(), 10);
  EXPECT_EQ(economy().SET_GET_TOTAL_BOOST_DOUBLE_COINS(), 0);
  EXPECT_EQ(Prefs::getInt(GameConstants::doubleCoins), 0);
}

// A newly opened boost is on for the next level on its first showing, without a tap; closing its
// free dialog reopens the screen, which is the second showing; then the free try's OK.
TEST_F(PreLevelBoostsTest, TheTwoShowingsAfterUnlockAreFreeAndAClosedDialogCounts) {
  onTheMap(7, 0);
  Prefs::setInt(GameConstants::instantCookBoostFirstUse, 0);
  Prefs::setInt(kBoostTest2, 0);
  targetScreenOf(7);
  EXPECT_EQ(Prefs::getInt(GameConstants::instantOfStoves), 1);
  EXPECT_EQ(label("Boost1CounterText"), "+");
  EXPECT_TRUE(isShown("Boost1Counter"));
  EXPECT_TRUE(isShown("Boost1Arrow"));
  EXPECT_FALSE(isShown("Boost1Lock"));

  tapOnScreen("Boost1");
  stepSeconds(1.6);
  EXPECT_TRUE(isShown("BoostFreeButton"));
  tapOnScreen("BoostDialogueClose");
  stepSeconds(1);
  EXPECT_TRUE(isShown("TargetScreen"));
  EXPECT_EQ(Prefs::getInt(kBoostTest2), 1);
  EXPECT_FALSE(isShown("Boost1Counter"));
  EXPECT_FALSE(isShown("Boost1Arrow"));

  tapOnScreen("Boost1");
  stepSeconds(1.6);
  tapOnScreen("BoostFreeButton");
  EXPECT_EQ(economy().SET_GET_TOTAL_BOOST_INSTANT_COOK(), 0);
  EXPECT_EQ(Prefs::getInt(GameConstants::instantOfStoves), 1);
  EXPECT_EQ(currencyEvents("spend_virtual_currency", "gems", 0), 2);
  stepSeconds(1);
  EXPECT_TRUE(isShown("Boost1On"));
}

// A paid dialog after a free one offers no free button.
TEST_F(PreLevelBoostsTest, APaidDialogAfterAFreeOneHidesTheFreeButton) {
  onTheMap(10, 100);
  Prefs::setInt(GameConstants::doubleCoinsBoostFirstUse, 0);
  targetScreenOf(10);
  tapOnScreen("Boost3");
  stepSeconds(1.6);
  ASSERT_TRUE(isShown("BoostFreeButton"));
  tapOnScreen("BoostDialogueClose");
  stepSeconds(1);  // the second free showing
  map().hideTargetScreen();
  targetScreenOf(10);  // a paid showing
  tapOnScreen("Boost3");
  stepSeconds(1.6);
  EXPECT_FALSE(isShown("BoostFreeButton"));
  EXPECT_TRUE(isShown("BoostBuyButton"));
}

// A locked boost's tap explains when it opens and offers nothing to buy; the dialog's OK brings the
// target screen back.
TEST_F(PreLevelBoostsTest, ALockedBoostShowsItsUnlockText) {
  onTheMap(8, 100);
  targetScreenOf(8);
  EXPECT_TRUE(isShown("Boost2Lock"));
  EXPECT_FALSE(isShown("Boost2Counter"));
  tapOnScreen("Boost2");
  stepSeconds(1.6);
  EXPECT_TRUE(isShown("BoostInfoDialogue"));
  EXPECT_EQ(label("BoostInfoText"), "Unlock after Level 9");
  EXPECT_FALSE(isShown("BoostDialogue"));
  EXPECT_FALSE(isShown("TargetScreen"));
  tapOnScreen("BoostInfoOk");
  stepSeconds(1);
  EXPECT_FALSE(isShown("BoostInfoDialogue"));
  EXPECT_TRUE(isShown("TargetScreen"));
  EXPECT_EQ(economy().SET_GET_TOTAL_GEMS_OF_GAME(), 100);
}

// A boost switched on from the target screen is on in the level that Play loads, and the level's
// end switches it off.
TEST_F(PreLevelBoostsTest, ABoostFromTheMapDoublesTheLevelsCoinsUntilItsEnd) {
  onTheMap(10, 0);
  economy().SET_GET_TOTAL_BOOST_DOUBLE_COINS(1);
  targetScreenOf(10);
  tapOnScreen("Boost3");
  ASSERT_EQ(Prefs::getInt(GameConstants::doubleCoins), 1);
  tapOnScreen("TargetPlayButton");
  for (int frames = 0; frames < 30 && engine.scenes().activeSceneName() == kMenuScene; ++frames) step();
  ASSERT_EQ(engine.scenes().activeSceneName(), "IndianTables");
  step(2);
  GameManager* level = engine.findObjectOfType<GameManager>();
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE(level->doubleCoinsOn);
  EXPECT_TRUE(isShown("PowerUpIcon3"));
  level->timeEndOfLevel();
  stepSeconds(6);
  EXPECT_EQ(Prefs::getInt(GameConstants::doubleCoins), 0);
  EXPECT_EQ(economy().SET_GET_TOTAL_BOOST_DOUBLE_COINS(), 0);
}

}  // namespace
}  // namespace zestoria::test
