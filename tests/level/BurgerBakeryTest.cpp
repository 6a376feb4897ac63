// The burger kitchen and the bakery as a player meets them, by hit-tested taps and time only: the first
// play of levels 41 and 61 following their bubbles, on a fresh installation and after the earlier
// bands, and their buffet tables ending at the first rule broken.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "cooking/Stove.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/LevelHarness.h"
#include "platform/Image.h"
#include "serving/DishPlate.h"
#include "serving/PattyPlate.h"
#include "stations/IndianDishMaker.h"
#include "stations/Pie.h"
#include "stations/PieHolder.h"

namespace zestoria::test {
namespace {

using C = GameConstants;

class BurgerBakeryTest : public LevelTest {
 protected:
  // The steps that playing the first restaurant and the sea-food band leaves stored.
  static void taughtEarlierBands() {
    taught({&C::BreadReadyToturial, &C::BreadStoveReadyToturial, &C::BreadPLateReadyToturial, &C::NarialReadyToturial,
            &C::NarialPlateReadyToturial, &C::pattyToturial, &C::pattyStoveToturial, &C::pattyVegiToturial,
            &C::GoalGapppayReadyToturial, &C::GoalGapppayWaterReadyToturial, &C::GoalGapppayPlateReadyToturial,
            &C::GhulabJaminReadyToturial, &C::GhulabJaminStoveReadyToturial, &C::GhulabJaminPlateReadyToturial,
            &C::LobsterButtonToturial, &C::LobsterStoveturial, &C::LobsterPlateturial, &C::FishButtonturial,
            &C::fishStoveToturial, &C::fishPlateToturial, &C::LemonDrinkTutorial, &C::Soupturial, &C::SoupReadyToturial});
  }
  // A tap on a maker, and its dish tapped once it stands on the holder.
  void serveMade(const std::string& maker, const std::function<OrderServingScript*()>& parked, const std::string& id) {
    ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(id); })) << "nobody came for " << id;
    tapOnScreen(maker);
    ASSERT_TRUE(waitFor([&] { return parked() != nullptr; }, 20)) << id << " was never made";
    seconds(0.6);  // it lands on its holder first
    OrderServingScript* dish = parked();
    tapOnScreen(dish->gameObject());
    ASSERT_TRUE(dish->isSentToCustomer) << id << " was not taken";
  }
};

struct Install {
  const char* name;
  bool afterEarlierBands;
};
void PrintTo(const Install& c, std::ostream* os) { *os << c.name; }
const Install kInstalls[] = {{"FreshInstall", false}, {"AfterEarlierBands", true}};

class BakeryTutorialTest : public BurgerBakeryTest, public ::testing::WithParamInterface<Install> {};

// Level 41: the bun button refuses taps until its bubble, 3 s in; a fresh installation then learns
// the patty and its stove as well, which the first restaurant taught otherwise. A plain burger, a
// cold drink and a plain burger.
TEST_P(BakeryTutorialTest, TheFirstPlayOfLevelFortyOneFollowsItsBubbles) {
  const bool taught = GetParam().afterEarlierBands;
  if (taught) taughtEarlierBands();
  playShipped(41, 0, "BurgerBakeryTables");
  EXPECT_TRUE(refusesTaps("BunButton"));
  while (!isShown("TutorialBubble0") && levelTime() < 8.1) {
    ASSERT_FALSE(reachableByTap("BunButton")) << levelTime() << " s in";
    frames(1);
  }
  expectBubbleOver(0, "BunButton");
  EXPECT_TRUE(reachableByTap("BunButton"));
  tapOnScreen("BunButton");
  if (!taught) expectBubbleOver(1, "PattySource");
  tapOnScreen("PattySource");
  ASSERT_TRUE(waitFor([&] { return stove("PattyStove0").hasDoneCook; }, 15));
  if (taught)
    EXPECT_FALSE(isShown("TutorialBubble2"));
  else
    expectBubbleOver(2, "PattyStove0");
  tapCooked("PattyStove0");
  servePlate("PattyPlate0", "A1");
  // The cold drink's bubble over its jug as its customer orders it.
  ASSERT_TRUE(waitFor([&] { return isShown("TutorialBubble4"); }, 20)) << "no bubble over the juice jug";
  expectBubbleOver(4, "Juicer");
  serveGlass("Glass0", "D1");
  tapOnScreen("BunButton");
  tapOnScreen("PattySource");
  tapCooked("PattyStove0");
  for (int bubble : {0, 1, 2}) EXPECT_FALSE(isShown("TutorialBubble" + std::to_string(bubble))) << bubble;
  servePlate("PattyPlate0", "A1");
  expectShippedWon();
}

// Level 61: the cake source's bubble 4 s in; the oven refuses taps until the cake is done, the cream
// until the cake lies on its plate. A cake, a coffee and a waffle.
TEST_P(BakeryTutorialTest, TheFirstPlayOfLevelSixtyOneFollowsItsBubbles) {
  if (GetParam().afterEarlierBands) {
    taughtEarlierBands();
    for (const std::string* flag : {&C::pattyBunToturial, &C::coldDrinkToturial}) storeInt(*flag, 1);
  }
  playShipped(61, 0, "BurgerBakeryTables");
  EXPECT_TRUE(refusesTaps("CakesSource"));
  EXPECT_TRUE(refusesTaps("CakeStove0"));
  EXPECT_TRUE(refusesTaps("CreamYellowAdOn"));
  while (!isShown("TutorialBubble10") && levelTime() < 8.1) {
    ASSERT_FALSE(reachableByTap("CakesSource")) << levelTime() << " s in";
    frames(1);
  }
  expectBubbleOver(10, "CakesSource");
  tapOnScreen("CakesSource");
  const Image& oven = *componentOf<Image>("CakeStove0");
  EXPECT_FALSE(oven.tapTarget());
  ASSERT_TRUE(waitFor([&] { return stove("CakeStove0").hasDoneCook; }, 20));
  expectBubbleOver(7, "CakeStove0");
  EXPECT_TRUE(oven.tapTarget());
  EXPECT_FALSE(reachableByTap("CreamYellowAdOn"));
  tapCooked("CakeStove0");
  ASSERT_TRUE(waitFor([&] { return isShown("TutorialBubble11"); }, 3)) << "no bubble over the cream";
  expectBubbleOver(11, "CreamYellowAdOn");
  EXPECT_TRUE(reachableByTap("CreamYellowAdOn"));
  tapOnScreen("CreamYellowAdOn");
  expectBubbleOver(8, "CakePlate0");
  servePlate("CakePlate0", "C1");
  // The cake plate leads on to the coffee, the coffee jug to the waffle.
  ASSERT_TRUE(waitFor([&] { return isShown("TutorialBubble6"); }, 8)) << "no bubble over the coffee jug";
  expectBubbleOver(6, "CoffeeJuicer");
  serveGlass("CoffeeMug0", "D2");
  ASSERT_TRUE(waitFor([&] { return isShown("TutorialBubble9"); }, 20)) << "no bubble over the waffle iron";
  expectBubbleOver(9, "WafleJuicer1");
  tapOnScreen("Wafle0");  // the raw waffle goes into its iron
  serveGlass("Wafle0", "W1");
  expectShippedWon();
}

INSTANTIATE_TEST_SUITE_P(Installs, BakeryTutorialTest, ::testing::ValuesIn(kInstalls),
                         [](const auto& info) { return std::string(info.param.name); });

// The burger kitchen's table: the first customer's naan served, the next one's burger left until
// the customer is angry.
TEST_F(BurgerBakeryTest, TheBurgerTableEndsAtItsFirstBrokenRuleAndKeepsItsBest) {
  taughtEarlierBands();
  playShipped(148, 0, "BurgerBakeryTablesBuffet");
  const auto* holder = componentOf<IndianDishHolder>("NanHolder0");
  serveMade("Tandoor", [&]() -> OrderServingScript* {
    GameObject* naan = holder->parked();
    return naan ? naan->getComponent<IndianDish>() : nullptr;
  }, "D1_2");
  ASSERT_EQ(sentOrders().front(), (std::vector<std::string>{"D1_2"}));
  expectTableEndedByAnAngryCustomer(C::customerServedTable3, 1, 60);
}

// The bakery's table: the first customer's pie and paratha with its mixed sauce and salad served.
TEST_F(BurgerBakeryTest, TheBakeryTableEndsAtItsFirstBrokenRuleAndKeepsItsBest) {
  taughtEarlierBands();
  playShipped(149, 0, "BurgerBakeryTablesBuffet");
  const auto* holder = componentOf<PieHolder>("PieHolder0");
  // Two dishes halve the patience: the pie bakes while the paratha and the kebab cook.
  ASSERT_TRUE(waitFor([&] { return someoneWaitsFor("C1_0"); })) << "nobody came for C1_0";
  tapOnScreen("PieMaker");
  tapOnScreen("PrathaSource");
  tapOnScreen("KababSource");
  tapCooked("PrathaStove0");
  tapCooked("KababStove0");
  tapOnScreen("PrathaSauce");
  ASSERT_TRUE(waitFor([&] { return componentOf<DishPlate>("PrathaPlate0")->isAdOn2Added; }, 3));
  const auto* salad = componentOf<Image>("PrathaSalad");
  ASSERT_TRUE(waitFor([&] { return salad->tapTarget(); }, 5)) << "the salad never takes taps";  // not while the sauce mixes
  tapOnScreen("PrathaSalad");
  servePlate("PrathaPlate0", "B3_2");
  ASSERT_TRUE(waitFor([&] { return holder->pieOnPlace.get() != nullptr; }, 10)) << "no pie was made";
  tapOnScreen(holder->pieOnPlace->gameObject());
  ASSERT_EQ(sentOrders().front(), (std::vector<std::string>{"C1_0", "B3_2"}));
  expectTableEndedByAnAngryCustomer(C::customerServedTable4, 1, 60);
}

}  // namespace
}  // namespace zestoria::test
