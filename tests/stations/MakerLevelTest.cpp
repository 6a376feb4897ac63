// The dish makers played the way a player plays them, in the shipped scenes: a tap on the maker where
// it is drawn starts a making, the dish flies to its holder, and a tap on the parked dish serves it,
// each through the hit test. The gol-gappa maker stands in the first restaurant (layout 1), the
// tandoor in the burger kitchen (layout 0) and the hummus maker in the breakfast kitchen (layout 0),
// each shown from the level whose customers first order its dish.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "level/LevelHarness.h"
#include "stations/IndianDishMaker.h"

namespace zestoria::test {
namespace {

struct MakerLevel {
  const char* name;
  int level;
  int gpNumber;  // as the band stores it
  const char* scene;
  const char* id;
  const char* maker;
  const char* holder;  // the first holder of the maker
};
void PrintTo(const MakerLevel& c, std::ostream* os) { *os << c.name; }

constexpr int kCustomers = 3;

class MakerLevelTest : public LevelTest, public ::testing::WithParamInterface<MakerLevel> {};

TEST_P(MakerLevelTest, IsWonByTapsAndTimeAlone) {
  const MakerLevel& c = GetParam();
  const LevelRecord record{.level = c.level,
                           .coins = 10,
                           .customerTime = 200,
                           .gpNumber = c.gpNumber,
                           .unlocks = shippedUnlocks(c.level),
                           .rows = std::vector<std::vector<std::string>>(kCustomers, {c.id})};
  play(record, c.scene);
  const int32_t walletBefore = walletCoins();
  const int dishesBefore = storedInt(GameConstants::dishServingCounter);
  closeGirlPopup();
  ASSERT_TRUE(isShown(c.maker)) << c.maker << " is not shown on level " << c.level;

  auto* maker = componentOf<IndianDishMaker>(c.maker);
  auto* holder = componentOf<IndianDishHolder>(c.holder);
  ASSERT_NE(maker, nullptr);
  ASSERT_NE(holder, nullptr);
  for (int n = 0; n < kCustomers; ++n) {
    ASSERT_TRUE(waitFor([&] { return someoneWaitsFor(c.id); })) << "nobody came for " << c.id;
    EXPECT_EQ(holder->parked(), nullptr) << "the maker made something without a tap";
    tapOnScreen(c.maker);
    ASSERT_TRUE(maker->isWorking) << "the tap did not start a making";
    ASSERT_TRUE(waitFor([&] { return holder->parked() != nullptr; }, 20)) << c.id << " was never made";
    seconds(0.6);  // it lands on its holder first, as the player sees it
    auto* dish = holder->parked()->getComponent<IndianDish>();
    tapOnScreen(dish->gameObject());
    ASSERT_TRUE(dish->isSentToCustomer) << c.id << " was not taken";
    ASSERT_TRUE(waitFor([&] { return holder->isFree; }, 5));
  }

  EXPECT_EQ(storedInt(GameConstants::dishServingCounter) - dishesBefore, kCustomers);
  expectWon(record.coins, walletBefore);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedScenes, MakerLevelTest,
    ::testing::Values(MakerLevel{"GolGappa", 14, 1, "IndianTables", "D1_1", "GolGappyMaker", "GolGappyHolder0"},
                      MakerLevel{"Naan", 55, 0, "BurgerBakeryTables", "D1_2", "Tandoor", "NanHolder0"},
                      MakerLevel{"Hummus", 125, 0, "SeaFood", "C1_3", "HummusMaking", "HummusHolder0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zestoria::test
