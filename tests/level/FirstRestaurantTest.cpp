// The first restaurant as a new player meets it, by hit-tested taps and time only: the first play of
// level 1 following its bubbles, the gol gappa taught on level 3 and the gulab jamun on level 10, and
// its buffet table ending at the first rule broken.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "cooking/Stove.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/LevelHarness.h"
#include "level/Tutorial.h"
#include "serving/DishPlate.h"
#include "serving/PattyPlate.h"

namespace zestoria::test {
namespace {

using C = GameConstants;

class FirstRestaurantTest : public LevelTest {
 protected:
  // A level of the first restaurant whose customers order these dishes, one each.
  void playOrders(int level, std::initializer_list<const char*> dishes) {
    LevelRecord record;
    record.level = level;
    record.subLevel = 0;
    record.rows.clear();
    for (const char* id : dishes) record.rows.push_back({id});
    record.unlocks = shippedUnlocks(level);
    record.customerTime = 300;
    record.coins = 10;
    play(record);
    walletBefore_ = walletCoins();
    closeGirlPopup();
  }
  static void taughtLevelOne() {
    taught({&C::BreadReadyToturial, &C::BreadStoveReadyToturial, &C::BreadPLateReadyToturial, &C::NarialReadyToturial,
            &C::NarialPlateReadyToturial, &C::pattyToturial, &C::pattyStoveToturial});
  }

  // The plate tapped once its customer waits; it comes home empty.
  void serve(const std::string& plateName, const std::string& id) {
    ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(id); })) << "nobody came for " << id;
    const auto* plate = componentOf<DishPlate>(plateName);
    ASSERT_EQ(plate->idOfProduct, id);
    servingTapTime_ = levelTime();
    tapOnScreen(plateName);
    ASSERT_TRUE(plate->isSentToCustomer) << id << " was not taken";
    ASSERT_TRUE(waitFor([&] { return plate->gameObject()->activeInHierarchy() && !plate->isMainItemPlaced; }, 5));
  }
  // A burger from the bun button and the patty, with add-ons tapped at their sources, served.
  void serveBurger(const std::string& id, std::initializer_list<const char*> addOns = {}) {
    tapOnScreen("BunButton");
    tapOnScreen("PattySource");
    tapCooked("PattyStove0");
    for (const char* addOn : addOns) tapOnScreen(addOn);
    ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(id); })) << "nobody came for " << id;
    ASSERT_EQ(componentOf<PattyPlate>("PattyPlate0")->idOfProduct, id);
    tapOnScreen("PattyPlate0");
    ASSERT_TRUE(componentOf<PattyPlate>("PattyPlate0")->isSentToCustomer) << id << " was not taken";
  }
  // The last customer leaves and the level is won with its own coin target.
  void expectWon() { LevelTest::expectWon(gm().targetLCoins, walletBefore_); }

  double servingTapTime_ = 0;  // level time of the last serving tap

 private:
  int32_t walletBefore_ = 0;
};

// A fresh installation's first job: the platter bread, the coconut and their bubbles come one after
// another, each taught object refusing taps until its bubble shows, one customer for each, and a
// last platter; won.
TEST_F(FirstRestaurantTest, TheFirstPlayOfLevelOneFollowsItsBubbles) {
  playShipped(1, 0, "IndianTables");
  EXPECT_TRUE(refusesTaps("PlatterBreadSource"));
  EXPECT_TRUE(stove("PlatterStove0").isFree);
  EXPECT_TRUE(refusesTaps("NarialButton"));

  // "PL1" over the bread: the first customer's platter order sends it, before the call 8 s in would.
  while (!someoneWaitsFor("PL1") && levelTime() < 8.1) {
    ASSERT_FALSE(reachableByTap("PlatterBreadSource")) << levelTime() << " s in";
    ASSERT_FALSE(isShown("TutorialBubble9")) << levelTime() << " s in";
    frames(1);
  }
  EXPECT_LT(levelTime(), 8.0);
  expectBubbleOver(9, "PlatterBreadSource");
  // Then the stove's bubble when the bread is done, the plate's when it lands.
  tapOnScreen("PlatterBreadSource");
  ASSERT_TRUE(waitFor([&] { return stove("PlatterStove0").hasDoneCook; }, 15));
  expectBubbleOver(10, "PlatterStove0");
  tapCooked("PlatterStove0");
  expectBubbleOver(11, "PlatterPlate0");
  serve("PlatterPlate0", "PL1");
  const double served = servingTapTime_;

  // "NARIAL" 8 s after the first platter is served, over the coconut button; it plates itself.
  EXPECT_TRUE(refusesTaps("NarialButton"));
  untilLevelTime(served + 7.8);
  EXPECT_TRUE(refusesTaps("NarialButton"));
  EXPECT_FALSE(isShown("TutorialBubble15"));
  untilLevelTime(served + 8.1);
  expectBubbleOver(15, "NarialButton");
  tapOnScreen("NarialButton");
  ASSERT_TRUE(waitFor([&] { return isShown("TutorialBubble16"); }, 15)) << "the coconut never reached its plate";
  expectBubbleOver(16, "NarialPlate0");
  EXPECT_TRUE(componentOf<DishPlate>("NarialPlate0")->isMainItemPlaced);

  serve("NarialPlate0", "N1");

  // The last platter, with every step done: no bubble comes back.
  tapOnScreen("PlatterBreadSource");
  tapCooked("PlatterStove0");
  for (int bubble : {9, 10, 11}) EXPECT_FALSE(isShown("TutorialBubble" + std::to_string(bubble))) << bubble;
  serve("PlatterPlate0", "PL1");
  expectShippedWon();
}

// Level 3: the gol-gappa button takes taps with its bubble 5 s in; the water's bubble comes when the
// puris reach their plate, the plate's when the water is poured.
TEST_F(FirstRestaurantTest, LevelThreeTeachesTheGolGappa) {
  taughtLevelOne();
  playOrders(3, {"GG2"});
  EXPECT_TRUE(refusesTaps("GolGappayButton"));
  EXPECT_TRUE(stove("GolGapppayStove0").isFree);
  untilLevelTime(4.9);
  EXPECT_TRUE(refusesTaps("GolGappayButton"));
  untilLevelTime(5.1);
  expectBubbleOver(17, "GolGappayButton");
  tapOnScreen("GolGappayButton");
  tapCooked("GolGapppayStove0");
  expectBubbleOver(20, "GolGapppayWater");
  tapOnScreen("GolGapppayWater");
  ASSERT_TRUE(waitFor([&] { return isShown("TutorialBubble19"); }, 2));
  expectBubbleOver(19, "GolGappayPlate0");
  serve("GolGappayPlate0", "GG2");
  expectWon();
}

// Level 10: the gulab-jamun source takes taps with its bubble 5 s in; the stove's bubble when it is
// done, the plate's when the sweet lands on it by itself.
TEST_F(FirstRestaurantTest, LevelTenTeachesTheGulabJamun) {
  taughtLevelOne();
  taught({&C::GoalGapppayReadyToturial, &C::GoalGapppayWaterReadyToturial, &C::GoalGapppayPlateReadyToturial});
  playOrders(10, {"GJ"});
  EXPECT_TRUE(refusesTaps("GhulabJaminButton"));
  EXPECT_TRUE(stove("GhulabJaminStove0").isFree);
  untilLevelTime(5.1);
  expectBubbleOver(12, "GhulabJaminButton");
  tapOnScreen("GhulabJaminButton");
  // The stove's step comes when the sweet is done; it flies to its plate in the same frame, whose
  // step takes over the bubble.
  ASSERT_TRUE(waitFor([&] { return isShown("TutorialBubble14"); }, 15)) << "the gulab jamun never reached its plate";
  const std::vector<std::string>& steps = Tutorial::instance->requestedIds;
  const auto cooked = std::find(steps.begin(), steps.end(), "GJSTOVE");
  ASSERT_NE(cooked, steps.end());
  EXPECT_EQ(std::next(cooked), std::find(steps.begin(), steps.end(), "GJPLATE"));
  EXPECT_EQ(storedInt(C::GhulabJaminStoveReadyToturial), 1);
  expectBubbleOver(14, "GhulabJaminPlate0");
  serve("GhulabJaminPlate0", "GJ");
  expectWon();
}

// The first buffet table: its first customer served in full, then the next one left waiting until
// angry, which ends the table; the served count is stored as the table's best.
TEST_F(FirstRestaurantTest, TheBuffetTableEndsAtItsFirstBrokenRuleAndKeepsItsBest) {
  taughtLevelOne();
  taught({&C::GoalGapppayReadyToturial, &C::GhulabJaminReadyToturial});
  playShipped(146, 0, "IndianTableBuffet");
  // The first customer orders a full burger and two gol gappas.
  tapOnScreen("GolGappayButton");
  serveBurger("A4", {"AdOn1", "AdOn2", "AdOn3"});
  tapCooked("GolGapppayStove0");
  serve("GolGappayPlate0", "GG1");
  tapOnScreen("GolGappayButton");
  tapCooked("GolGapppayStove0");
  tapOnScreen("GolGapppayWater");
  serve("GolGappayPlate0", "GG2");
  ASSERT_EQ(sentOrders().front(), (std::vector<std::string>{"A4", "GG1", "GG2"}));
  expectTableEndedByAnAngryCustomer(C::customerServedTable1, 1, 60);
}

}  // namespace
}  // namespace zestoria::test
