// Machine drinks played the way a player plays them: the machines run by themselves from the level's
// start, and the player taps each parked drink where it is drawn, through the hit test. The soda
// fountain stands in the sea-food kitchen (layout 1), the coffee machine in its breakfast kitchen
// (layout 0), the lassi pot in the burger kitchen (layout 0) and the sugar-cane machine in the bakery
// (layout 1). With the auto-serve boost, switched on by its own button, every drink goes to its
// customer without a tap.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/GameConstants.h"
#include "level/LevelHarness.h"
#include "stations/DrinkHolder.h"
#include "stations/MachineDrink.h"

namespace zestoria::test {
namespace {

struct MachineLevel {
  const char* name;
  int level;
  const char* scene;
  const char* id;
  const char* holder;  // the first holder of the machine
  bool boost;
};
void PrintTo(const MachineLevel& c, std::ostream* os) { *os << c.name; }

constexpr int kCustomers = 3;

class MachineLevelTest : public LevelTest, public ::testing::WithParamInterface<MachineLevel> {
 protected:
  int dishesServed() const { return storedInt(GameConstants::dishServingCounter) - dishesBefore_; }
  int dishesBefore_ = 0;
};

TEST_P(MachineLevelTest, IsWonByTapsAndTimeAlone) {
  const MachineLevel& c = GetParam();
  if (c.boost) {
    stockAutoServeBoost();
  }
  LevelRecord record;
  record.level = c.level;
  record.gpNumber = c.level > 40 ? 0 : 1;  // as the band stores it
  record.unlocks = shippedUnlocks(c.level);
  record.rows.assign(kCustomers, {c.id});
  record.customerTime = 200;
  record.coins = 10;
  play(record, c.scene);
  const int32_t walletBefore = walletCoins();
  dishesBefore_ = storedInt(GameConstants::dishServingCounter);
  closeGirlPopup();
  if (c.boost) {
    ASSERT_NO_FATAL_FAILURE(switchAutoServeOn());
  }

  auto* holder = componentOf<DrinkHolder>(c.holder);
  ASSERT_NE(holder, nullptr);
  for (int n = 0; n < kCustomers; ++n) {
    if (c.boost) {
      ASSERT_TRUE(waitFor([&] { return dishesServed() > n; }, 60)) << c.id << " was not served by itself";
      continue;
    }
    ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(c.id); })) << "nobody came for " << c.id;
    ASSERT_TRUE(waitFor([&] { return holder->parked() != nullptr; }, 20)) << c.id << " was never made";
    seconds(0.6);  // it lands on its holder first, as the player sees it
    auto* drink = holder->parked()->getComponent<MachineDrink>();
    tapOnScreen(drink->gameObject());
    ASSERT_TRUE(drink->isSentToCustomer) << c.id << " was not taken";
    ASSERT_TRUE(waitFor([&] { return holder->isFree; }, 5));
  }

  expectWon(record.coins, walletBefore);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedScenes, MachineLevelTest,
    ::testing::Values(MachineLevel{"Soda", 30, "SeaFood", "D1_0", "SodaHolder0", false},
                      MachineLevel{"Lassi", 52, "BurgerBakeryTables", "C1_1", "LassiHolder0", false},
                      MachineLevel{"SugerCane", 90, "BurgerBakeryTables", "C1_2", "SugerCaneHolder0", false},
                      MachineLevel{"Coffee", 127, "SeaFood", "D1_3", "CoffeeHolder0", false},
                      MachineLevel{"SodaBoosted", 30, "SeaFood", "D1_0", "SodaHolder0", true},
                      MachineLevel{"LassiBoosted", 52, "BurgerBakeryTables", "C1_1", "LassiHolder0", true},
                      MachineLevel{"SugerCaneBoosted", 90, "BurgerBakeryTables", "C1_2", "SugerCaneHolder0", true},
                      MachineLevel{"CoffeeBoosted", 127, "SeaFood", "D1_3", "CoffeeHolder0", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zestoria::test
