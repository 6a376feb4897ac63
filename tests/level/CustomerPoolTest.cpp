// The pool of figures and the seats: who comes, the rotation of levels 1 and 20, a send without a
// free seat, the level end sending everyone away, and the buffet rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/GameConstants.h"
#include "level/Customer.h"
#include "level/CustomerStayPosition.h"
#include "level/LevelHarness.h"

namespace zestoria::test {
namespace {

constexpr int kFramesPerSecond = 60;

class CustomerPoolTest : public LevelTest {
 protected:
  // The pool position at level start of each figure.
  std::vector<std::string> figureNames() const {
    std::vector<std::string> names;
    for (Customer* c : pool()) names.push_back(c->gameObject()->name());
    return names;
  }
  void expectEveryFigureOnce() const {
    const std::vector<std::string> names = figureNames();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names.size(), 8u);
  }
};

// On levels 1 and 20 the figures come in turn; elsewhere the first free figure comes. One customer
// at a time (the tutorial opening): the leaver is still walking out when the next is sent.
TEST_F(CustomerPoolTest, FiguresComeInTurnOnLevelsOneAndTwenty) {
  struct Case {
    int level;
    const char* scene;
    std::vector<std::string> figures;
  };
  const Case cases[] = {
      {1, "IndianTables", {"Customer0", "Customer1", "Customer2", "Customer3"}},
      {21, "SeaFood", {"Customer0", "Customer1", "Customer0", "Customer1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    LevelRecord record;
    record.level = c.level;
    record.subLevel = 0;
    record.rows = LevelRecord::numberedRows(6);
    record.customerTime = 900;
    play(record, c.scene);
    std::vector<std::string> came;
    while (seated().empty()) frames(1);
    for (int i = 0; i < 4; ++i) {
      came.push_back(seated()[0]->gameObject()->name());
      leave();
      frames(3 * kFramesPerSecond);  // walked out
    }
    EXPECT_EQ(came, c.figures);
    expectEveryFigureOnce();
  }
}

// Regression: on levels 1 and 20 a taken figure that was not the first of the pool (the first still
// seated) dropped the first from the pool and was listed twice. Only the taken figure moves to the
// end now.
TEST_F(CustomerPoolTest, TheRotationMovesOnlyTheTakenFigure) {
  LevelRecord record;
  record.level = 20;
  record.rows = LevelRecord::numberedRows(20);
  record.customerTime = 900;
  play(record);
  untilLevelTime(24);
  ASSERT_EQ(seated().size(), 4u);
  Customer& stays = *seated()[0];
  // Everyone else comes and goes until the pool has gone round and the one that stays is first again.
  for (int i = 0; i < 5; ++i) {
    leave(*seated()[1]);
    expectEveryFigureOnce();
  }
  ASSERT_EQ(pool().front(), &stays);
  frames(3 * kFramesPerSecond);
  leave(*seated()[1]);  // the next one taken is the second of the pool
  expectEveryFigureOnce();
  EXPECT_EQ(pool().front(), &stays);
  EXPECT_EQ(seated().back(), pool().back());
}

// Regression: with every seat taken a figure was still taken, marked sent and waiting, never seated
// and never gone, and its row was not offered again, so a customer level never ended. Now the send
// is given back: the row goes to the next send and the level ends.
TEST_F(CustomerPoolTest, WithNoFreeSeatTheSendIsGivenBack) {
  LevelRecord record;
  record.rows = LevelRecord::numberedRows(5);
  record.customerTime = 900;
  play(record);
  customers().customerStayPosition.resize(3);  // a counter of three seats
  untilLevelTime(24);
  EXPECT_EQ(sentOrders(), (std::vector<std::vector<std::string>>{{"R1"}, {"R2"}, {"R3"}}));
  EXPECT_EQ(gm().customerCounter, 3);
  const std::vector<Customer*> figures = pool();
  EXPECT_EQ(std::count_if(figures.begin(), figures.end(), [](Customer* c) { return c->isSent; }), 3);

  leave();
  EXPECT_EQ(sentOrders().back(), (std::vector<std::string>{"R4"}));
  leave(4);
  EXPECT_EQ(customersSent(), 5u);
  seconds(2);
  EXPECT_TRUE(gm().isGameCompleted);
}

// When the clock runs out every customer leaves at once, unpaid and uncounted, and nobody comes.
TEST_F(CustomerPoolTest, AtTimeOutEveryCustomerLeavesUncounted) {
  LevelRecord record;
  record.time = 30;
  record.rows = {{"A1", "D1"}, {"A2"}, {"A1"}, {"A2"}, {"A1"}};
  record.customerTime = 900;
  play(record);
  untilLevelTime(24);
  Customer& first = *seated()[0];
  waitForOrder(first);
  serve(servable("A1", 40));
  seconds(1);
  ASSERT_EQ(first.rewardOfItems, 40);
  const int32_t wallet = walletCoins();

  untilLevelTime(30);
  ASSERT_TRUE(gm().isTimeOut);
  EXPECT_TRUE(everyCustomerSentAway());
  for (Customer* c : pool()) EXPECT_TRUE(c->orderID.empty());
  seconds(4);
  for (Customer* c : pool()) {
    EXPECT_FALSE(c->isSent);
    EXPECT_FALSE(c->gameObject()->activeSelf());
  }
  for (CustomerStayPosition* seat : {customers().customerStayPosition[0].get(), customers().customerStayPosition[1].get()})
    EXPECT_FALSE(seat->isOccupied);
  EXPECT_EQ(gm().customersInOut, 0);
  EXPECT_EQ(customersSent(), 4u);
  EXPECT_EQ(gm().currentCoins, 0);
  EXPECT_EQ(walletCoins(), wallet);
}

// An angry customer breaks the "no angry customer" side target, and every customer is sent away at
// once: the one that was still walking in never opens its order later, and the angry one collects
// nothing more (no thumbs up for it on the way out).
TEST_F(CustomerPoolTest, CustomersSentAwayEndTheirVisits) {
  LevelRecord record;
  record.coins = 0;
  record.thumbsUp = 3;
  record.sideTarget = 3;
  record.rows = {{"A1"}, {"A1", "D1"}, {"A1", "D1"}, {"A1"}};
  record.customerTime = 30;  // the first runs out at about 15.4 s, when the third walks in
  play(record);
  Customer& angry = *pool()[0];
  while (!gm().sideTargetStatus) frames(1);
  ASSERT_EQ(seated().size(), 0u);
  Customer& walking = *pool()[2];
  ASSERT_TRUE(walking.isSent);
  ASSERT_TRUE(walking.timerCoroutineOfCustomer.isNull());  // had not reached its seat
  seconds(3.9);
  EXPECT_TRUE(failures().empty());
  seconds(0.2);
  EXPECT_EQ(failures(), std::vector<int>{3});
  seconds(2);  // past the collection the run-out would have scheduled
  EXPECT_EQ(gm().thumbsUp, 0);
  for (Customer* c : {&angry, &walking}) {
    EXPECT_FALSE(c->isSent);
    EXPECT_FALSE(c->isWaiting);
    EXPECT_FALSE(c->orderBox->activeSelf());
  }
  EXPECT_TRUE(walking.timerCoroutineOfCustomer.isNull());
}

// A buffet table counts its fully served customers and fails on the first angry one.
TEST_F(CustomerPoolTest, BuffetTablesCountServedCustomersAndFailOnTheFirstAngryOne) {
  storeInt(CustomerManager::servedCustomersForEndless, 7);
  LevelRecord record;
  record.level = 146;
  record.rows = {{"A1"}, {"A2"}, {"A1"}};
  record.customerTime = 30;
  play(record, "IndianTableBuffet");
  EXPECT_EQ(storedInt(CustomerManager::servedCustomersForEndless), 0);
  while (seated().empty()) frames(1);
  waitForOrder(*seated()[0]);
  serve(servable("A1", 40));
  seconds(1);
  EXPECT_EQ(storedInt(CustomerManager::servedCustomersForEndless), 1);
  EXPECT_EQ(storedInt(GameConstants::customerServingCounter), 1);
  EXPECT_TRUE(failures().empty());

  while (seated().empty()) frames(1);
  Customer& second = *seated()[0];  // sent at 8 s, 10 s of patience
  waitForOrder(second);
  seconds(10);
  EXPECT_EQ(failures(), std::vector<int>{2});
}

}  // namespace
}  // namespace zestoria::test
