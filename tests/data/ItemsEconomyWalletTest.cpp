/*
 * Drives the wallet side of ItemsEconomy: coins, gems, energy, tickets, boosts and the buffet
 * tables. Calling an accessor without an argument reads the number; with an argument it adds to a
 * total or, for the saved energy time and the buffet tables, replaces the value. The tests follow
 * three effects of a change: the number kept in Prefs, the analytics events recorded, and the
 * calls made to the games service. Starting totals near a limit or a mark are written straight
 * into Prefs, since the accessors read them from there. The coins offered for watching a video are
 * a static calculation and are tested without an engine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ItemsEconomyFixture.h"
#include "platform/Prefs.h"

namespace zestoria::test {
namespace {

using Event = RecordingAnalytics::Event;
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Starts with consent stored as 2, the value that lets events through, so tests can compare the
// recorded events. The list runs from the start of the test, so a comparison covers everything
// sent so far and not just the last call.
class ItemsEconomyWalletTest : public ItemsEconomyTest {
 protected:
  ItemsEconomyWalletTest() { Prefs::setInt("ConsentValue", 2); }
  const std::vector<Event>& events() { return analytics().events; }
};

// The third table answers 7 from its default field because nothing is stored under its key yet.
// The first table's default is left alone and reads 0.
TEST_F(ItemsEconomyWalletTest, AFreshInstallationReadsZeroExceptTheBuffetDefaults) {
  economy->customerServedTable3 = 7;  // designer default of the third table
  EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 0);
  EXPECT_EQ(economy->SET_GET_TOTAL_EARNED_COINS_OF_GAME(), 0);
  EXPECT_EQ(economy->GET_SPENT_COINS(), 0);
  EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 0);
  EXPECT_EQ(economy->SET_GET_TOTAL_ENERGY_OF_GAME(), 0);
  EXPECT_EQ(economy->GET_KEYS(), 0);
  EXPECT_EQ(economy->CUSTOMER_SERVED_TABLE3(), 7);
  EXPECT_EQ(economy->CUSTOMER_SERVED_TABLE1(), 0);
}

// Two gains of 300 make both the balance and the earned total 600. Spending 100 lowers the balance
// to 500 and raises the spent total to 100, while the earned total stays, so it cannot be worked
// out from the balance alone.
TEST_F(ItemsEconomyWalletTest, CoinsAddToTheEarnedTotalAndSpendingCountsAsSpent) {
  economy->SET_GET_TOTAL_COINS_OF_GAME(300);
  economy->SET_GET_TOTAL_COINS_OF_GAME(300);
  EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 600);
  EXPECT_EQ(economy->SET_GET_TOTAL_EARNED_COINS_OF_GAME(), 600);
  EXPECT_TRUE(events().empty());  // gaining coins sends nothing

  economy->SUBTRACT_TOTAL_COINS_OF_GAME(100);
  EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 500);
  EXPECT_EQ(economy->SET_GET_TOTAL_EARNED_COINS_OF_GAME(), 600);
  EXPECT_EQ(economy->GET_SPENT_COINS(), 100);
  EXPECT_EQ(events(), (std::vector<Event>{{"spend_virtual_currency", "coins", int64_t{100}}}));

  // Neither the earned total nor the key total has a setter of its own.
  economy->SET_GET_TOTAL_EARNED_COINS_OF_GAME(50);
  economy->GET_KEYS(3);
  EXPECT_EQ(economy->SET_GET_TOTAL_EARNED_COINS_OF_GAME(), 600);
  EXPECT_EQ(economy->GET_KEYS(), 0);
}

TEST_F(ItemsEconomyWalletTest, Spending80000CoinsInAllGivesTheAchievementAndFiveGemsOnce) {
  const std::string& flag = GameConstants::achievment80000CoinsSpent;
  // One purchase away from the mark: 79900 + 100 is exactly 80000, which already counts as
  // reached.
  Prefs::setInt(GameConstants::SpentTotalCoins, 79900);
  economy->SET_GET_TOTAL_COINS_OF_GAME(2000);

  economy->SUBTRACT_TOTAL_COINS_OF_GAME(100);
  EXPECT_EQ(Prefs::getInt(flag), 1);
  EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 5);
  EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 1900);
  EXPECT_EQ(games().calls, (std::vector<std::string>{"achievement " + flag,
                                                      "score " + GameConstants::gemsLeaderBoard + " 5"}));
  // The gems' own earn event comes before the coins' spend event.
  EXPECT_EQ(events(), (std::vector<Event>{{"earn_virtual_currency", "gems", int64_t{5}},
                                          {"spend_virtual_currency", "coins", int64_t{100}}}));

  // The spent total passes the mark again with 81000, but the flag is already set, so the gems
  // stay at 5 and no further call reaches the games service.
  economy->SUBTRACT_TOTAL_COINS_OF_GAME(1000);
  EXPECT_EQ(economy->GET_SPENT_COINS(), 81000);
  EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 5);
  EXPECT_EQ(games().calls.size(), 2u);
}

TEST_F(ItemsEconomyWalletTest, BelowTheMarkNoAchievementIsGiven) {
  Prefs::setInt(GameConstants::SpentTotalCoins, 79900);
  // 79900 + 99 is 79999, the largest spent total that still gives nothing.
  economy->SUBTRACT_TOTAL_COINS_OF_GAME(99);
  EXPECT_EQ(Prefs::getInt(GameConstants::achievment80000CoinsSpent), 0);
  EXPECT_TRUE(games().calls.empty());
}

// Only the adding call submits a score. The gems go 40, 5, 3, and the scores are 40 and 3, with
// none for the 5 left after spending. The events carry the change itself, so -2 is sent and not
// the total 3.
TEST_F(ItemsEconomyWalletTest, GemsSubmitTheNewTotalAndReportTheAmount) {
  economy->SET_GET_TOTAL_GEMS_OF_GAME(40);
  economy->SUBTRACT_TOTAL_GEMS_OF_GAME(35);
  economy->SET_GET_TOTAL_GEMS_OF_GAME(-2);  // reported as a negative earning
  EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 3);
  EXPECT_EQ(games().calls, (std::vector<std::string>{"score " + GameConstants::gemsLeaderBoard + " 40",
                                                      "score " + GameConstants::gemsLeaderBoard + " 3"}));
  EXPECT_EQ(events(), (std::vector<Event>{{"earn_virtual_currency", "gems", int64_t{40}},
                                          {"spend_virtual_currency", "gems", int64_t{35}},
                                          {"earn_virtual_currency", "gems", int64_t{-2}}}));
}

// The balance moves by the full amounts, 10 - 1 - 4 = 5, yet each event says 1. Do not use the
// event values to check the balance.
TEST_F(ItemsEconomyWalletTest, EnergyEventsCarryOneWhateverTheAmount) {
  economy->SET_GET_TOTAL_ENERGY_OF_GAME(10);
  economy->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
  economy->SUBTRACT_TOTAL_ENERGY_OF_GAME(4);
  EXPECT_EQ(economy->SET_GET_TOTAL_ENERGY_OF_GAME(), 5);
  EXPECT_EQ(events(), (std::vector<Event>{{"earn_virtual_currency", "energy", int64_t{1}},
                                          {"spend_virtual_currency", "energy", int64_t{1}},
                                          {"spend_virtual_currency", "energy", int64_t{1}}}));
}

TEST_F(ItemsEconomyWalletTest, StocksAddSubtractOrStoreUnderTheirOwnKeysWithoutEvents) {
  using Get = std::function<int32_t(ItemsEconomy&)>;
  using Change = std::function<void(ItemsEconomy&, int32_t)>;
  // One row per stock. A row without a subtract operation leaves that function empty, and the loop
  // skips it, since calling an empty std::function throws.
  struct Case {
    const char* key;
    Get get;
    Change set;
    Change subtract;  // empty: no subtract operation
    bool adds;        // false: the setter stores the value given
  };
// Expands to two initialisers separated by a comma, so one use fills both the get and the set
// member of a Case.
#define STOCK(prop) \
  [](ItemsEconomy& e) { return e.prop(); }, [](ItemsEconomy& e, int32_t v) { e.prop(v); }
#define SUB(op) [](ItemsEconomy& e, int32_t v) { e.op(v); }
  const std::vector<Case> cases = {
      {"TotalTickets", STOCK(SET_GET_TOTAL_TICKETS_OF_GAME), {}, true},
      {"TotalCustomersServed", STOCK(SET_GET_TOTAL_SERVERCUSTOMERS_OF_GAME), {}, true},
      {"TotalCupCakesOfTheGame", STOCK(SET_GET_TOTAL_CUPCAKE_OF_GAME), SUB(SUBTRACT_TOTAL_CUPCAKE_OF_GAME), true},
      {"TotalNumberOFNoBurnBoosts", STOCK(SET_GET_TOTAL_BOOST_NO_BURN), SUB(SUBTRACT_TOTAL_BOOST_NO_BURN), true},
      {"TotalNumberOFAutoServeCustomerBoosts", STOCK(SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER),
       SUB(SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER), true},
      {"TotalNumberOFDoubleCoinsBoosts", STOCK(SET_GET_TOTAL_BOOST_DOUBLE_COINS),
       SUB(SUBTRACT_TOTAL_BOOST_DOUBLE_COINS), true},
      {"TotalNumberOFCustomersBoosts", STOCK(SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY),
       SUB(SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY), true},
      {"TotalNumberOFInstantBoosts", STOCK(SET_GET_TOTAL_BOOST_INSTANT_COOK), SUB(SUBTRACT_TOTAL_BOOST_INSTANT_COOK),
       true},
      {"MinSavedForEnergy", STOCK(SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY), {}, false},
      {"secSavedForEnergy", STOCK(SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY), {}, false},
      {"customerServedTable1", STOCK(CUSTOMER_SERVED_TABLE1), {}, false},
      {"customerServedTable3", STOCK(CUSTOMER_SERVED_TABLE3), {}, false},
      {"customerServedTable5", STOCK(CUSTOMER_SERVED_TABLE5), {}, false},
  };
#undef STOCK
#undef SUB
  // The economy is shared by the cases, so each key must appear once: the expected sums rely on
  // the stock starting at 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    c.set(*economy, 12);
    c.set(*economy, 7);
    // An adding setter gives 12 + 7 = 19, a storing one keeps the last 7.
    EXPECT_EQ(Prefs::getInt(c.key), c.adds ? 19 : 7);
    c.set(*economy, -1);  // spending one: a ticket for a buffet table
    EXPECT_EQ(c.get(*economy), c.adds ? 18 : -1);
    if (c.subtract) {
      c.subtract(*economy, 1);
      // Every row with a subtract operation also adds, so the number is known here: 18 - 1 = 17.
      EXPECT_EQ(c.get(*economy), 17);
    }
  }
  // Checked after the loop, so one event or games call from any of the stocks fails the test.
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(games().calls.empty());
}

TEST_F(ItemsEconomyWalletTest, TotalsClampAtThe32BitLimits) {
  // Only 5 remain below the limit, so adding 100 stops there. The earned total is kept separately
  // and still counts the full 100.
  Prefs::setInt(GameConstants::totalCoins, kMax - 5);
  economy->SET_GET_TOTAL_COINS_OF_GAME(100);
  EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), kMax);
  EXPECT_EQ(economy->SET_GET_TOTAL_EARNED_COINS_OF_GAME(), 100);

  economy->SUBTRACT_TOTAL_COINS_OF_GAME(kMin);  // takes "minus the least": adds, clamped
  EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), kMax);
  // The spent total began at 0 and takes the amount as given, so it lands on the minimum without
  // needing a clamp.
  EXPECT_EQ(economy->GET_SPENT_COINS(), kMin);

  Prefs::setInt(GameConstants::totalGems, kMin + 1);
  // Nine less than the lowest value would be needed, so the total stops at the minimum instead of
  // wrapping to a large positive number.
  economy->SUBTRACT_TOTAL_GEMS_OF_GAME(10);
  EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), kMin);

  Prefs::setInt(GameConstants::totalTickets, kMin);
  economy->SET_GET_TOTAL_TICKETS_OF_GAME(-1);
  EXPECT_EQ(economy->SET_GET_TOTAL_TICKETS_OF_GAME(), kMin);
  Prefs::setInt(GameConstants::numberOfNoBurnBoosts, kMax);
  // Subtracting -1 means adding 1, so the upper limit has to hold for subtraction as well.
  economy->SUBTRACT_TOTAL_BOOST_NO_BURN(-1);
  EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_NO_BURN(), kMax);

  // The spent total reaches the achievement mark without overflowing past it.
  Prefs::setInt(GameConstants::SpentTotalCoins, kMax - 1);
  // The spent total was far below the mark until the line above, so the achievement flag checked
  // below comes from this purchase.
  economy->SUBTRACT_TOTAL_COINS_OF_GAME(kMax);
  EXPECT_EQ(economy->GET_SPENT_COINS(), kMax);
  EXPECT_EQ(Prefs::getInt(GameConstants::achievment80000CoinsSpent), 1);
}

TEST_F(ItemsEconomyWalletTest, EventsWaitForConsentAndFollowItWithinTheRun) {
  Prefs::setInt("ConsentValue", 1);
  // Clears the answer kept in the static member, which would otherwise let events through despite
  // the stored 1.
  CustomAnalytics::ConsentValue = -1;
  LogCapture log;
  economy->SUBTRACT_TOTAL_GEMS_OF_GAME(1);
  EXPECT_TRUE(events().empty());
  EXPECT_TRUE(log.contains("Analytics: Cant LogEvent: Consent is Not Given..."));

  Prefs::setInt("ConsentValue", 2);  // accepted later in the same run
  economy->SUBTRACT_TOTAL_GEMS_OF_GAME(1);
  // One event and not two: the one refused earlier is dropped, not queued until consent arrives.
  EXPECT_EQ(events().size(), 1u);
  Prefs::setInt("ConsentValue", 0);  // an accepted answer is kept for the run
  economy->SUBTRACT_TOTAL_GEMS_OF_GAME(1);
  EXPECT_EQ(events().size(), 2u);
}

// Up to 500 earned coins are doubled. Above that the player is lifted to the next of 1000, 1500
// and 2000, and from 2000 on gets a flat 100. A player standing on a mark aims for the following
// one, so 1000 gives 500 while 999 gives 1. The rows sit on both sides of each change.
TEST(ItemsEconomyVideoCoinsTest, ATopUpToTheNextMarkOrDoubleTheCoins) {
  using V = ItemsEconomy::VideoCoins;
  struct Case {
    int32_t earned;
    V expected;
  };
  // When the coins are doubled the coin amount is 0, so both members can be compared in every row.
  const V doubles{true, 0};
  const std::vector<Case> cases = {
      {kMin, doubles}, {0, doubles},   {500, doubles},  {501, {false, 499}},  {998, {false, 2}},
      {999, {false, 1}}, {1000, {false, 500}}, {1001, {false, 499}}, {1498, {false, 2}}, {1499, {false, 1}},
      {1500, {false, 500}}, {1501, {false, 499}}, {1998, {false, 2}}, {1999, {false, 1}},
      {2000, {false, 100}}, {2001, {false, 100}}, {kMax, {false, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.earned);
    const V got = ItemsEconomy::coinsForWatchVideo(c.earned);
    EXPECT_EQ(got.doubles, c.expected.doubles);
    EXPECT_EQ(got.coins, c.expected.coins);
  }
}

}  // namespace
}  // namespace zestoria::test
