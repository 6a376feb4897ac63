// Whole levels played the way a player plays them: by tapping sources, stoves, plates and glasses where
// they are drawn, through the hit test, and letting time pass. Nothing else reaches into the game. The prawn is cooked in the
// sea-food kitchen and the juice jug stands in the burger kitchen, so they are two levels.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cooking/Stove.h"
#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "platform/Image.h"
#include "serving/GhinghaPlate.h"
#include "serving/PattyPlate.h"
#include "stations/Glass.h"

namespace zestoria::test {
namespace {

class EndToEndTest : public LevelTest {
 public:


  // A prawn from the source to the first stove, cooked, and tapped on its stove onto the first free
  // plate.
  void cookAndPlatePrawn() {
    tapOnScreen("GhingaSource");
    const auto* stove = componentOf<Stove>("GhinghaStove0");
    ASSERT_NE(stove, nullptr);
    ASSERT_TRUE(waitFor([&] { return stove->hasDoneCook; }, 10)) << "the prawn never cooked";
    tapOnScreen(stove->itemOnStove.get());
    ASSERT_TRUE(stove->isFree) << "no plate took the prawn";
  }

  // The plate is tapped once its customer waits; it comes home empty before the next dish.
  void serve(const std::string& id) {
    ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(id); })) << "nobody came for " << id;
    const auto* plate = componentOf<GhinghaPlate>("GhinghaPlate0");
    ASSERT_EQ(plate->idOfProduct, id);
    tapOnScreen("GhinghaPlate0");
    ASSERT_TRUE(plate->isSentToCustomer) << id << " was not taken";
    ASSERT_TRUE(waitFor([&] { return plate->gameObject()->activeInHierarchy() && !plate->isMainItemPlaced; }, 5));
  }


  // The jug fills the first glass from level start; a tap hands it over, and it comes back to its
  // slot empty, to be filled again.
  void serveJuice() {
    ASSERT_TRUE(waitFor([&] { return someoneWaitsFor("D1"); })) << "nobody came for the juice";
    const auto* glass = componentOf<Glass>("Glass0");
    ASSERT_NE(glass, nullptr);
    ASSERT_TRUE(waitFor([&] { return glass->isFilled; }, 20)) << "the jug never filled the glass";
    seconds(0.5);  // the full glass pops up from nothing first, as the player sees it
    tapOnScreen("Glass0");
    ASSERT_TRUE(glass->isSentToCustomer) << "the juice was not taken";
    ASSERT_TRUE(waitFor([&] { return !glass->isSentToCustomer; }, 5));
    EXPECT_FALSE(glass->isFilled);
  }
};

// The hit-tested tap reaches only what a player's finger would: not an object under the first-run
// pop-up, and not one whose taps the tutorial has switched off.
TEST_F(EndToEndTest, AScreenTapFailsOnACoveredOrLockedObject) {
  LevelRecord record;
  record.level = 25;
  play(record, "SeaFood");
  auto failuresOf = [this](const std::string& name) {
    ::testing::TestPartResultArray results;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
      tapOnScreen(name);
    }
    return results.size();
  };
  ASSERT_TRUE(isShown("GirlPopup"));
  EXPECT_EQ(failuresOf("GhingaSource"), 1) << "a tap under the pop-up passed";
  closeGirlPopup();
  object("GhingaSource")->getComponent<Image>()->setTapTarget(false);
  EXPECT_EQ(failuresOf("GhingaSource"), 1) << "a tap on a locked source passed";
  object("GhingaSource")->getComponent<Image>()->setTapTarget(true);
  EXPECT_EQ(failuresOf("GhingaSource"), 0);
}

TEST_F(EndToEndTest, APrawnLevelIsWonByTapsAlone) {
  LevelRecord record;
  record.level = 25;
  record.gpNumber = 1;  // the sea-food kitchen
  record.rows = {{"L1"}, {"L2"}, {"L3"}};
  record.customerTime = 120;
  record.unlocks = {0, 1, 2, 4, 5};  // as the shipped level 25: the prawn's oranges and salad among them
  record.coins = 100;
  play(record, "SeaFood");
  const int32_t walletBefore = walletCoins();
  closeGirlPopup();

  cookAndPlatePrawn();
  serve("L1");

  cookAndPlatePrawn();
  tapOnScreen("GhinghaOrangesAdOn");
  serve("L2");

  cookAndPlatePrawn();
  tapOnScreen("GhinghaOrangesAdOn");
  tapOnScreen("GhingaSaladAdOn");
  serve("L3");

  expectWon(record.coins, walletBefore);
}

TEST_F(EndToEndTest, AJuiceLevelIsWonByTapsAlone) {
  LevelRecord record;
  record.level = 45;
  record.gpNumber = 0;  // the burger kitchen, where the juice jug stands
  record.rows = {{"D1"}, {"D1"}, {"D1"}};
  record.customerTime = 120;
  record.coins = 20;  // three glasses at the stored cold-drink price
  play(record, "BurgerBakeryTables");
  const int32_t walletBefore = walletCoins();
  closeGirlPopup();

  for (int n = 0; n < 3; ++n) serveJuice();

  expectWon(record.coins, walletBefore);
}

// The first restaurant's burgers, "A1" to "A4": buns from the bun button, a patty cooked and tapped
// onto the plate, the tomato salad, lettuce and ketchup from their sources, and the burger served.
TEST_F(EndToEndTest, ABurgerLevelIsWonByTapsAlone) {
  LevelRecord record;
  record.level = 5;
  record.gpNumber = 1;  // the Indian kitchen with its burger station
  record.rows = {{"A1"}, {"A2"}, {"A3"}, {"A4"}};
  record.customerTime = 200;
  record.unlocks = {0, 1, 2};  // the tomato salad, lettuce and ketchup
  record.coins = 40;
  play(record, "IndianTables");
  const int32_t walletBefore = walletCoins();
  closeGirlPopup();

  const std::vector<std::string> addOns = {"AdOn1", "AdOn2", "AdOn3"};
  const char* const ids[] = {"A1", "A2", "A3", "A4"};
  const auto* plate = componentOf<PattyPlate>("PattyPlate0");
  ASSERT_NE(plate, nullptr);
  for (size_t n = 0; n < 4; ++n) {
    SCOPED_TRACE(ids[n]);
    tapOnScreen("BunButton");
    tapOnScreen("PattySource");
    const auto* stove = componentOf<Stove>("PattyStove0");
    ASSERT_NE(stove, nullptr);
    ASSERT_TRUE(waitFor([&] { return stove->hasDoneCook; }, 10)) << "the patty never cooked";
    tapOnScreen(stove->itemOnStove.get());
    ASSERT_TRUE(plate->isPattyAdded) << "no burger plate took the patty";
    for (size_t k = 0; k < n; ++k) tapOnScreen(addOns[k]);
    ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(ids[n]); })) << "nobody came for " << ids[n];
    ASSERT_EQ(plate->idOfProduct, ids[n]);
    tapOnScreen("PattyPlate0");
    ASSERT_TRUE(plate->isSentToCustomer) << ids[n] << " was not taken";
    ASSERT_TRUE(waitFor([&] { return plate->gameObject()->activeInHierarchy() && !plate->isMainItemPlaced; }, 5));
  }

  expectWon(record.coins, walletBefore);
}

}  // namespace
}  // namespace zestoria::test
