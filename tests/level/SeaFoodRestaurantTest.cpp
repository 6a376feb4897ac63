// The sea-food restaurant's two bands as a player meets them, by hit-tested taps and time only: the
// first plays of levels 21 (the grill) and 101 (the breakfast table) following their bubbles, and
// both buffet tables ending at the first rule broken.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cooking/Stove.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/LevelHarness.h"
#include "serving/DishPlate.h"

namespace zestoria::test {
namespace {

using C = GameConstants;

class SeaFoodRestaurantTest : public LevelTest {
 protected:
  // The steps of the levels before the grill: the first restaurant's.
  static void taughtFirstRestaurant() {
    taught({&C::BreadReadyToturial, &C::BreadStoveReadyToturial, &C::BreadPLateReadyToturial, &C::NarialReadyToturial,
            &C::NarialPlateReadyToturial, &C::pattyToturial, &C::pattyStoveToturial, &C::GoalGapppayReadyToturial,
            &C::GoalGapppayWaterReadyToturial, &C::GoalGapppayPlateReadyToturial, &C::GhulabJaminReadyToturial,
            &C::GhulabJaminStoveReadyToturial, &C::GhulabJaminPlateReadyToturial});
  }
  static void taughtGrill() {
    taught({&C::LobsterButtonToturial, &C::LobsterStoveturial, &C::LobsterPlateturial, &C::FishButtonturial,
            &C::fishStoveToturial, &C::fishPlateToturial, &C::LemonDrinkTutorial, &C::Soupturial,
            &C::SoupReadyToturial});
  }

  // The bubble may come a moment after the step that sends it.
  void expectBubbleOver(int bubble, const std::string& name) {
    ASSERT_TRUE(waitFor([&] { return isShown("TutorialBubble" + std::to_string(bubble)); }, 2))
        << "bubble " << bubble << " for " << name;
    LevelTest::expectBubbleOver(bubble, name);
  }
  void cook(const std::string& source, const std::string& stoveName) {
    tapOnScreen(source);
    tapCooked(stoveName);
  }
};

// The grill's first job on an installation that played the first restaurant: the prawn, then the
// breakfast fish, the lemon drink and the soup, one customer each, each taught object refusing taps
// until its bubble shows over it; won.
TEST_F(SeaFoodRestaurantTest, TheFirstPlayOfLevelTwentyOneFollowsItsBubbles) {
  taughtFirstRestaurant();
  playShipped(21, 0, "SeaFood");
  EXPECT_FALSE(reachableByTap("GhingaSource"));
  EXPECT_FALSE(reachableByTap("FishChineseSource"));

  // "LobsterButton" 9 s in over the prawn source; the stove's and plate's bubbles follow.
  untilLevelTime(8.9);
  EXPECT_FALSE(reachableByTap("GhingaSource"));
  untilLevelTime(9.1);
  expectBubbleOver(9, "GhingaSource");
  ASSERT_TRUE(reachableByTap("GhingaSource"));
  tapOnScreen("GhingaSource");
  ASSERT_TRUE(waitFor([&] { return stove("GhinghaStove0").hasDoneCook; }, 15));
  expectBubbleOver(20, "GhinghaStove0");
  tapCooked("GhinghaStove0");
  expectBubbleOver(16, "GhinghaPlate0");
  EXPECT_FALSE(reachableByTap("FishChineseSource"));
  servePlate("GhinghaPlate0", "L1");

  // 6 s after the prawn is served, "FishButton" over the breakfast-fish source, which then takes taps.
  EXPECT_FALSE(reachableByTap("FishChineseSource"));
  ASSERT_TRUE(waitFor([&] { return isShown("TutorialBubble10"); }, 7));
  expectBubbleOver(10, "FishChineseSource");
  ASSERT_TRUE(reachableByTap("FishChineseSource"));
  tapOnScreen("FishChineseSource");
  ASSERT_TRUE(waitFor([&] { return stove("FishChineseStove0").hasDoneCook; }, 15));
  expectBubbleOver(21, "FishChineseStove0");
  tapCooked("FishChineseStove0");
  expectBubbleOver(17, "FishChinesePlate0");
  for (const char* addOn : {"FishSaladAdOn", "FishKetchup", "FishMustard"}) tapOnScreen(addOn);
  servePlate("FishChinesePlate0", "F4");

  // The lemon drink's bubble over its jug 6 s after the fish; the soup's over its button 6.5 s after
  // the drink is served, and over the bowl the pot fills.
  ASSERT_TRUE(waitFor([&] { return isShown("TutorialBubble15"); }, 8));
  expectBubbleOver(15, "LemonDrinkJuicer");
  serveGlass("LemonGlass0", "D6");
  ASSERT_TRUE(waitFor([&] { return isShown("TutorialBubble14"); }, 8));
  expectBubbleOver(14, "SoupButton");
  tapOnScreen("SoupButton");
  ASSERT_TRUE(waitFor([&] { return isShown("TutorialBubble22"); }, 20)) << "no bubble over the bowl";
  expectBubbleOver(22, "SoupBowl0");
  serveGlass("SoupBowl0", "S1");
  expectShippedWon();
}

// The breakfast table's first job on an installation that played the earlier bands: the egg's
// bubbles over its source, stove, bread and plate, each taught object refusing taps until then; then
// the pancake's, the breakfast juice's and the coffee's, one customer each; won.
TEST_F(SeaFoodRestaurantTest, TheFirstPlayOfLevelHundredAndOneFollowsItsBubbles) {
  taughtFirstRestaurant();
  taughtGrill();
  playShipped(101, 0, "SeaFood");
  for (const char* taughtLater : {"EggSource", "BreadAdOn", "PanCakeSource"})
    EXPECT_FALSE(reachableByTap(taughtLater)) << taughtLater;

  // "EggButton" 5 s in.
  untilLevelTime(4.9);
  EXPECT_FALSE(reachableByTap("EggSource"));
  untilLevelTime(5.1);
  expectBubbleOver(0, "EggSource");
  ASSERT_TRUE(reachableByTap("EggSource"));
  tapOnScreen("EggSource");
  ASSERT_TRUE(waitFor([&] { return stove("EggStove0").hasDoneCook; }, 15));
  expectBubbleOver(1, "EggStove0");
  // The egg on its plate opens the bread, the bread the plate's bubble.
  EXPECT_FALSE(reachableByTap("BreadAdOn"));
  tapCooked("EggStove0");
  expectBubbleOver(3, "BreadAdOn");
  ASSERT_TRUE(reachableByTap("BreadAdOn"));
  tapOnScreen("BreadAdOn");
  expectBubbleOver(2, "EggPlate0");
  servePlate("EggPlate0", "E1");
  // The pancake's bubble shortly after the first serve, its source open.
  ASSERT_TRUE(waitFor([&] { return isShown("TutorialBubble4"); }, 4));
  expectBubbleOver(4, "PanCakeSource");
  EXPECT_TRUE(reachableByTap("PanCakeSource"));
  tapOnScreen("PanCakeSource");
  ASSERT_TRUE(waitFor([&] { return stove("PanCakeStove0").hasDoneCook; }, 15));
  expectBubbleOver(5, "PanCakeStove0");
  tapCooked("PanCakeStove0");
  expectBubbleOver(6, "PanCakePlate0");
  servePlate("PanCakePlate0", "P1");
  // The pancake plate leads on to the breakfast juice, the juice jug to the coffee cup.
  ASSERT_TRUE(waitFor([&] { return isShown("TutorialBubble7"); }, 8)) << "no bubble over the juice glass";
  expectBubbleOver(7, "BreakFastGlass0");
  serveGlass("BreakFastGlass0", "D3");
  ASSERT_TRUE(waitFor([&] { return isShown("TutorialBubble8"); }, 20)) << "no bubble over the coffee cup";
  expectBubbleOver(8, "BreakFastCup0");
  serveGlass("BreakFastCup0", "D4");
  expectShippedWon();
}

// The grill's buffet table: the first customer's fried rice, lemon drink and breakfast fish.
TEST_F(SeaFoodRestaurantTest, TheGrillsBuffetTableEndsAtItsFirstBrokenRuleAndKeepsItsBest) {
  taughtFirstRestaurant();
  taughtGrill();
  playShipped(147, 0, "SeaFoodBuffet");
  cook("ChiniesRiceSource", "Chinies_Rice_Stove0");
  tapOnScreen("AdOn2_1");
  tapOnScreen("AdOn4_1");
  servePlate("ChiniesRicePlate0", "B3_0");
  serveGlass("LemonGlass0", "D6");
  cook("FishChineseSource", "FishChineseStove0");
  for (const char* addOn : {"FishSaladAdOn", "FishKetchup", "FishMustard"}) tapOnScreen(addOn);
  servePlate("FishChinesePlate0", "F4");
  ASSERT_EQ(sentOrders().front(), (std::vector<std::string>{"B3_0", "D6", "F4"}));
  expectTableEndedByAnAngryCustomer(C::customerServedTable2, 1);
}

// The breakfast table's buffet: its first customer's coffee.
TEST_F(SeaFoodRestaurantTest, TheBreakfastBuffetTableEndsAtItsFirstBrokenRuleAndKeepsItsBest) {
  taughtFirstRestaurant();
  taught({&C::BreakfastEggButtonToturial, &C::BreakfastEggCookedButtonToturial, &C::BreakfastEggPlateButtonToturial,
          &C::BreakfastEggPlateBreadButtonToturial, &C::BreakfastPanCakeButtonToturial,
          &C::BreakfastPanCakeStoveToturial, &C::BreakfastPanCakePlateToturial, &C::BreakfastD3Toturial});
  playShipped(150, 0, "SeaFoodBuffet");
  serveGlass("CoffeeMug0", "D2");
  ASSERT_EQ(sentOrders().front(), (std::vector<std::string>{"D2"}));
  expectTableEndedByAnAngryCustomer(C::customerServedTable5, 1);
}

}  // namespace
}  // namespace zestoria::test
