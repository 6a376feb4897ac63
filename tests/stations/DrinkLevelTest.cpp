// The drinks of the shipped scenes, played the way a player plays them: by tapping glasses, mugs,
// cups, bowls, the soup button and waffles where they are drawn, through the hit test, and letting
// time pass. The lemon drink stands in the sea-food kitchen (layout 1), the breakfast table's juice,
// coffee, soup, waffles and mugs in its breakfast kitchen (layout 0). With the auto-serve boost,
// switched on by its own button, every made drink but the coffee mug goes to its customer without a
// tap on it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "level/LevelHarness.h"
#include "stations/JugGlass.h"

namespace zestoria::test {
namespace {

struct DrinkLevel {
  const char* name;
  int level;
  const char* scene;
  std::vector<std::string> dishes;  // one customer each, in this order
  bool boost;
};
void PrintTo(const DrinkLevel& c, std::ostream* os) { *os << c.name; }

// Where each drink is taken from, and what makes it first.
struct Drink {
  const char* id;
  const char* item;
  const char* makeTap;  // a tap that makes it (the soup button, the raw waffle); none for a jug's row
  bool autoServed;      // under the boost
};
const Drink kDrinks[] = {
    {"D6", "LemonGlass0", nullptr, true},      {"D3", "BreakFastGlass0", nullptr, true},
    {"D4", "BreakFastCup0", nullptr, true},    {"S1", "SoupBowl0", "SoupButton", true},
    {"W1", "Wafle0", "Wafle0", true},          {"D2", "CoffeeMug0", nullptr, false},
    {"D1", "Glass0", nullptr, true},
};
const Drink& drink(const std::string& id) {
  for (const Drink& d : kDrinks)
    if (id == d.id) return d;
  return kDrinks[0];
}

class DrinkLevelTest : public LevelTest, public ::testing::WithParamInterface<DrinkLevel> {
 protected:
  // Serves the customer that ordered the level's dish number `n`: the drink is made where it must
  // be, then tapped once full; under the boost it goes to that customer by itself, from the moment
  // both are ready.
  void serve(const Drink& d, int n, bool boost) {
    SCOPED_TRACE(d.id);
    auto* item = componentOf<JugGlass>(d.item);
    ASSERT_NE(item, nullptr);
    if (boost && d.autoServed) {
      if (d.makeTap) {
        ASSERT_TRUE(waitFor([&] { return !item->isFilled; }, 20)) << d.item << " is never free to make again";
        tapOnScreen(d.makeTap);
      }
      ASSERT_TRUE(waitFor([&] { return dishesServed() > n; }, 60)) << d.id << " was not served by itself";
      return;
    }
    ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(d.id); })) << "nobody came for " << d.id;
    if (d.makeTap) tapOnScreen(d.makeTap);
    ASSERT_TRUE(waitFor([&] { return item->isFilled; }, 20)) << d.item << " was never made";
    seconds(0.8);  // the full item pops or grows into view first, as the player sees it
    tapOnScreen(d.item);
    ASSERT_TRUE(item->isSentToCustomer) << d.id << " was not taken";
    ASSERT_TRUE(waitFor([&] { return !item->isSentToCustomer; }, 5));
  }

  int dishesServed() const { return storedInt(GameConstants::dishServingCounter) - dishesBefore_; }
  int dishesBefore_ = 0;
};

TEST_P(DrinkLevelTest, IsWonByTapsAndTimeAlone) {
  const DrinkLevel& c = GetParam();
  if (c.boost) {
    stockAutoServeBoost();
  }
  LevelRecord record;
  record.level = c.level;
  record.gpNumber = c.level > 40 ? 0 : 1;  // as the band stores it
  record.rows.clear();
  for (const std::string& id : c.dishes) record.rows.push_back({id});
  record.customerTime = 200;
  record.coins = 10;
  play(record, c.scene);
  const int32_t walletBefore = walletCoins();
  dishesBefore_ = storedInt(GameConstants::dishServingCounter);
  closeGirlPopup();
  if (c.boost) {
    ASSERT_NO_FATAL_FAILURE(switchAutoServeOn());
  }

  for (size_t n = 0; n < c.dishes.size(); ++n) serve(drink(c.dishes[n]), static_cast<int>(n), c.boost);

  expectWon(record.coins, walletBefore);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedScenes, DrinkLevelTest,
    ::testing::Values(DrinkLevel{"LemonDrink", 25, "SeaFood", {"D6", "S1", "D6"}, false},
                      DrinkLevel{"Breakfast", 115, "SeaFood", {"D3", "D4", "S1", "W1", "D2", "W1", "D1"}, false},
                      DrinkLevel{"Bakery", 65, "BurgerBakeryTables", {"D2", "W1", "D2"}, false},
                      DrinkLevel{"LemonDrinkBoosted", 25, "SeaFood", {"D6", "S1", "D6"}, true},
                      DrinkLevel{"BreakfastBoosted", 115, "SeaFood", {"D3", "D4", "S1", "W1", "D2", "W1", "D1"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zestoria::test
