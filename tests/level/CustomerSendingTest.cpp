// Customer sending, the reward step and the level-end checks, with the scene's own customers: a
// customer leaves by collecting and walking out; getAndSetTargetesThing stands for a payment.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/GameConstants.h"
#include "level/Customer.h"
#include "level/CustomerStayPosition.h"
#include "level/LevelHarness.h"
#include "level/TimerOrCustomer.h"
#include "platform/Text.h"

namespace zestoria::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;
constexpr int kFramesPerSecond = 60;

class CustomerSendingTest : public LevelTest {
 protected:
  CustomerSendingTest() { storeInt(GameConstants::dialogueCounter, 1); }  // no rate dialog on a win

  void pay(int coins, int dishes = 1, bool angry = false) { gm().getAndSetTargetesThing(coins, dishes, angry); }
  // Frames until the condition holds; fails after a minute of level time.
  template <typename F>
  int framesUntil(F done) {
    for (int n = 1; n <= 60 * kFramesPerSecond; ++n) {
      frames(1);
      if (done()) return n;
    }
    ADD_FAILURE() << "the condition never held";
    return -1;
  }
};

// Every leaving customer brings the next row at once, also during the opening; once the rows are
// used up nobody more comes, and the level is decided 2 s after the last customer left.
TEST_F(CustomerSendingTest, EachLeaverBringsTheNextCustomerAndTheLastOneEndsTheLevel) {
  LevelRecord record;
  record.rows = LevelRecord::numberedRows(10);
  record.customerTime = 900;  // nobody runs out of patience
  play(record);
  seconds(4);
  leave();  // before the opening is over
  EXPECT_LT(levelTime(), 8);
  EXPECT_EQ(sentOrders().back(), (std::vector<std::string>{"R2"}));
  untilLevelTime(24);
  EXPECT_EQ(customersSent(), 5u);
  EXPECT_EQ(sentOrders().back(), (std::vector<std::string>{"R5"}));

  pay(100);
  leave(5);
  EXPECT_EQ(customersSent(), 10u);
  EXPECT_EQ(sentOrders().back(), (std::vector<std::string>{"R10"}));
  leave(3);
  EXPECT_EQ(customersSent(), 10u);
  EXPECT_EQ(gm().customersInOut, 9);
  // Collecting and leaving takes 2 s, as long as the level-end check the ninth leave started: that
  // check runs first, so the decision is the one the tenth leave starts.
  seconds(1);
  leave();  // the tenth customer to leave
  EXPECT_EQ(customersSent(), 10u);
  frames(2 * kFramesPerSecond - 1);
  EXPECT_FALSE(gm().isGameCompleted);
  frames(1);
  EXPECT_TRUE(gm().isGameCompleted);
  EXPECT_TRUE(won());
  EXPECT_FALSE(isShown("GamePlayUI"));
  EXPECT_TRUE(everyCustomerSentAway());
}

TEST_F(CustomerSendingTest, ARecordWithFewerRowsThanCustomersSendsItsLastRowAgain) {
  LevelRecord record;
  record.rows = {{"A1"}, {"A2", "D1"}};
  record.customers = 4;
  record.customerTime = 900;
  play(record);
  seconds(24);
  EXPECT_EQ(sentOrders(), (Rows{{"A1"}, {"A2", "D1"}, {"A2", "D1"}, {"A2", "D1"}}));
}

// The clock running out sends every customer away; as they walk out they bring nobody and are not
// counted, and the level is decided 5 s and one frame later.
TEST_F(CustomerSendingTest, AfterTheClockRanOutLeaversBringNobodyAndTheDecisionFollowsFiveSecondsLater) {
  LevelRecord record;
  record.time = 30;
  record.rows = LevelRecord::numberedRows(10);
  record.customerTime = 900;
  play(record);
  framesUntil([&] { return gm().isTimeOut; });
  EXPECT_EQ(clockText(), "0");
  EXPECT_TRUE(everyCustomerSentAway());
  EXPECT_EQ(customersSent(), 4u);

  frames(3 * kFramesPerSecond);  // they have walked out
  for (Customer* c : pool()) EXPECT_FALSE(c->isSent);
  EXPECT_EQ(customersSent(), 4u);
  EXPECT_EQ(gm().customersInOut, 0);
  frames(2 * kFramesPerSecond);
  EXPECT_FALSE(gm().isGameCompleted);
  frames(1);
  EXPECT_TRUE(gm().isGameCompleted);
  EXPECT_TRUE(isShown("WarningDialogue"));  // 0 of 100 coins: the offer
}

// A clock shorter than the opening schedule (sends at 3, 8, 15 and 24 s): the sends due after the
// time-out seat nobody, before the decision or while its offer is up. The decision comes 5 s after
// the time-out, also on the 10 s clock, where the check of the send at 8 s wakes as the clock ends.
TEST_F(CustomerSendingTest, OpeningSendsAfterTheTimeOutSeatNobody) {
  for (int time : {11, 10}) {
    SCOPED_TRACE(time);
    LevelRecord record;
    record.time = time;
    record.rows = LevelRecord::numberedRows(10);
    record.customerTime = 900;
    play(record);
    framesUntil([&] { return gm().isTimeOut; });
    const size_t seatedBeforeTimeOut = customersSent();
    EXPECT_EQ(seatedBeforeTimeOut, 2u);
    frames(5 * kFramesPerSecond);
    EXPECT_FALSE(gm().isGameCompleted);
    frames(1);
    EXPECT_TRUE(gm().isGameCompleted);
    untilLevelTime(30);
    EXPECT_EQ(customersSent(), seatedBeforeTimeOut);
    EXPECT_TRUE(seated().empty());
    EXPECT_TRUE(isShown("WarningDialogue"));
  }
}

// A time level whose customers are all gone early is decided 2 s after the last one, the clock
// stops, and the offer is the time offer.
TEST_F(CustomerSendingTest, ATimeLevelEndsWithItsLastCustomerAndStopsTheClock) {
  LevelRecord record;
  record.time = 100;
  record.rows = LevelRecord::numberedRows(4);
  record.customerTime = 900;
  play(record);
  seconds(25);
  leave(4);
  seconds(2);
  EXPECT_TRUE(gm().isGameCompleted);
  EXPECT_FALSE(clock().isTimeRunning);
  const std::string shown = clockText();
  seconds(3);
  EXPECT_EQ(clockText(), shown);
  EXPECT_EQ(componentOf<Text>("WarningHeading")->text(), "Out of Time!");
  EXPECT_EQ(componentOf<Text>("WarningText")->text(), "Want 40 Seconds More?");
}

TEST_F(CustomerSendingTest, AfterABrokenSideTargetLeaversBringNobody) {
  LevelRecord record;
  record.sideTarget = 2;
  record.rows = LevelRecord::numberedRows(10);
  record.customerTime = 900;
  play(record);
  seconds(24);
  gm().setSideTargetStatus(2);
  EXPECT_TRUE(everyCustomerSentAway());
  seconds(3);  // they have walked out
  EXPECT_EQ(customersSent(), 4u);
  EXPECT_EQ(gm().customersInOut, 0);
}

// Progress equal to the total wins; one short hands over to the offer.
TEST_F(CustomerSendingTest, TheDecisionComparesTheMainTargetsProgressWithItsTotal) {
  struct Case {
    int paid;
    bool wins;
  };
  for (Case c : {Case{100, true}, Case{99, false}}) {
    LevelRecord record;
    record.rows = LevelRecord::numberedRows(4);
    record.customerTime = 900;
    play(record);
    seconds(24);
    pay(c.paid);
    leave(4);
    seconds(2);
    EXPECT_EQ(won(), c.wins) << c.paid;
    EXPECT_EQ(isShown("WarningDialogue"), !c.wins) << c.paid;
  }
}

// The reward step for each main-target kind, with and without the double-coins power-up.
TEST_F(CustomerSendingTest, EachPaymentFeedsTheWalletAndTheMainTarget) {
  struct Case {
    int coinsTarget, dishesTarget, thumbsTarget;
    bool doubleCoins;
    int reward, dishes;
    bool angry;
    int levelCoins;
    const char* bar;
  };
  const Case cases[] = {
      {100, 0, 0, false, 40, 1, false, 40, "40"},
      {100, 0, 0, true, 40, 1, false, 80, "80"},
      {0, 5, 0, true, 25, 2, false, 50, "2"},
      {0, 0, 3, false, 30, 1, true, 30, "0"},   // an angry customer pays but gives no thumbs up
      {0, 0, 3, true, 30, 1, false, 60, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("bar ") + c.bar);
    storeInt(GameConstants::doubleCoins, c.doubleCoins ? 1 : 0);
    LevelRecord record;
    record.coins = c.coinsTarget;
    record.dishes = c.dishesTarget;
    record.thumbsUp = c.thumbsTarget;
    play(record);
    const int before = walletCoins();
    pay(c.reward, c.dishes, c.angry);
    EXPECT_EQ(gm().currentCoins, c.levelCoins);
    EXPECT_EQ(walletCoins() - before, c.levelCoins);
    EXPECT_EQ(componentOf<Text>("CoinsText")->text(), std::to_string(walletCoins()));
    EXPECT_EQ(barNumber(), c.bar);
  }
}

// A buffet table opens with the ordinary schedule; every leaver then starts a chain that sends a
// customer at once and every 3 s, each with a random row from the second to the last but one. The
// seats bound how many are present: a chain step that finds every seat taken still draws its row but
// sends nobody.
TEST_F(CustomerSendingTest, BuffetLeaversStartChainsOfRandomRows) {
  LevelRecord record;
  record.level = 146;
  record.rows = LevelRecord::numberedRows(24);
  record.customerTime = 900;
  play(record, "IndianTableBuffet");
  seconds(15);
  ASSERT_EQ(customersSent(), 3u);  // one seat of four is still free
  Customer* first = seated().front();
  first->collectReward();
  seconds(1);  // paid; its coin sound has drawn its clip
  random().pushInt(5);
  random().pushInt(22);
  while (first->customerStayPosition) frames(1);  // it leaves
  EXPECT_EQ(customersSent(), 4u);
  EXPECT_EQ(random().calls.back(), "int 1 23");
  EXPECT_EQ(sentOrders().back(), (std::vector<std::string>{"R6"}));
  frames(3 * kFramesPerSecond - 1);
  EXPECT_EQ(customersSent(), 4u);
  frames(1);
  EXPECT_EQ(customersSent(), 5u);
  EXPECT_EQ(sentOrders().back(), (std::vector<std::string>{"R23"}));
  ASSERT_LT(levelTime(), 24);

  leave();  // a second chain, which takes the seat at once
  EXPECT_EQ(customersSent(), 6u);
  auto rowDraws = [&] { return std::count(random().calls.begin(), random().calls.end(), "int 1 23"); };
  const auto before = rowDraws();
  seconds(60);
  EXPECT_EQ(rowDraws() - before, 2 * 20);  // both chains go on, one step every 3 s each
  EXPECT_EQ(customersSent(), 6u);          // with every seat taken
  EXPECT_EQ(gm().customerCounter, 4);
  EXPECT_EQ(gm().customersInOut, 0);
  EXPECT_FALSE(gm().isGameCompleted);
}

TEST_F(CustomerSendingTest, ABuffetWithTwoRowsAlwaysGivesTheSecond) {
  LevelRecord record;
  record.level = 146;
  record.rows = {{"first"}, {"second"}};
  record.customerTime = 900;
  play(record, "IndianTableBuffet");
  seconds(4);
  leave();      // the leaver's chain sends at once
  seconds(3);   // the opening's send at 8 s and the chain's next step
  EXPECT_EQ(sentOrders(), (Rows{{"first"}, {"second"}, {"second"}, {"second"}}));
}

}  // namespace
}  // namespace zestoria::test
