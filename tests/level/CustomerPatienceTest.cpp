// Patience second by second: its length by the number of ordered products, anger at half time, the
// run-out and the collection 3.5 s later, what an angry customer pays, the no-angry-customers boost
// and the cupcake.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GameConstants.h"
#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "platform/Image.h"

namespace zestoria::test {
namespace {

constexpr int kFramesPerSecond = 60;

class CustomerPatienceTest : public LevelTest {
 protected:
  // One customer with this order row on a level of that customer time; returns when its patience
  // starts.
  Customer& firstCustomer(std::vector<std::string> row, int customerTime, LevelRecord record = {}) {
    record.rows = {std::move(row)};
    record.customerTime = customerTime;
    play(record);
    while (seated().empty()) frames(1);
    Customer& c = *seated()[0];
    waitForOrder(c);
    return c;
  }
};

// A level of 30 s gives one dish 10 s, two dishes 15 s, three 30 s; 20 s gives one dish 6.67 s.
// Anger comes at the first whole second at or past half time, the run-out at or past the end, and
// the customer collects 3.5 s after it.
TEST_F(CustomerPatienceTest, PatienceFollowsTheSlotCountAndAngerComesAtHalfTime) {
  struct Case {
    std::vector<std::string> row;
    int customerTime;
    float patience;
    int angryAfter, outAfter;  // whole seconds after the order showed
  };
  const Case cases[] = {
      {{"A1"}, 30, 10, 5, 10},
      {{"A1", "D1"}, 30, 15, 8, 15},
      {{"A1", "D1", "A2"}, 30, 30, 15, 30},
      {{"A1"}, 20, 20.0f / 3, 4, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row.size()) + " dishes, " + std::to_string(c.customerTime) + " s");
    Customer& customer = firstCustomer(c.row, c.customerTime);
    EXPECT_FLOAT_EQ(customer.timeOfCustomer, c.patience);
    frames(c.angryAfter * kFramesPerSecond - 1);
    EXPECT_FALSE(customer.isAngery);
    frames(1);
    EXPECT_TRUE(customer.isAngery);
    frames((c.outAfter - c.angryAfter) * kFramesPerSecond - 1);
    EXPECT_GT(customer.timeOfCustomer, 0);
    frames(1);
    EXPECT_LE(customer.timeOfCustomer, 0);
    EXPECT_EQ(seated().size(), 1u);  // still served for 3.5 s
    frames(static_cast<int>(3.5 * kFramesPerSecond) - 1);
    EXPECT_EQ(seated().size(), 1u);
    frames(1);
    EXPECT_TRUE(seated().empty());
  }
}

// The bar turns orange below half and red below a quarter, warnings that come before the anger at
// half time; on a thumbs-up level the thumbs-up icon shows while the customer waits and goes when it
// grows angry.
TEST_F(CustomerPatienceTest, TheBarWarnsBeforeAngerTakesTheThumbsUpAway) {
  LevelRecord record;
  record.coins = 0;
  record.thumbsUp = 3;
  Customer& c = firstCustomer({"A1", "D1", "A2"}, 30, record);
  EXPECT_TRUE(c.targetedImage->enabled());
  EXPECT_EQ(c.targetedImage->sprite(), c.imagesOfTarget[2]);
  EXPECT_TRUE(c.patienceBar->gameObject()->parent()->activeInHierarchy());
  struct Stage {
    double at;  // seconds after the order showed
    const std::string* sprite;
    bool angry;
  };
  const double shown = levelTime();
  for (Stage s : {Stage{6.5, &c.patienceBarGreen, false}, Stage{7.5, &c.patienceBarOrange, false},
                  Stage{11.5, &c.patienceBarOrange, false}, Stage{12.5, &c.patienceBarRed, false},
                  Stage{14.5, &c.patienceBarRed, false}, Stage{15.5, &c.patienceBarRed, true}}) {
    SCOPED_TRACE(s.at);
    untilLevelTime(shown + s.at);
    EXPECT_EQ(c.patienceBar->sprite(), *s.sprite);
    EXPECT_EQ(c.isAngery, s.angry);
    EXPECT_EQ(c.targetedImage->enabled(), !s.angry);
  }
}

// An angry customer pays its coins in full but gives no thumbs up; a patient one gives one.
TEST_F(CustomerPatienceTest, AnAngryCustomerPaysCoinsAndNoThumbsUp) {
  for (bool angry : {true, false}) {
    SCOPED_TRACE(angry ? "angry" : "patient");
    LevelRecord record;
    record.coins = 0;
    record.thumbsUp = 3;
    Customer& c = firstCustomer({"A1", "D1"}, 30, record);
    const int32_t wallet = walletCoins();
    serve(servable("A1", 40));
    if (angry) seconds(9);  // anger at 8 s of 15
    ASSERT_EQ(c.isAngery, angry);
    serve(servable("D1", 30, true));
    seconds(2);  // paid 0.6 s after the last item arrived
    EXPECT_EQ(walletCoins() - wallet, 70);
    EXPECT_EQ(gm().thumbsUp, angry ? 0 : 1);
    EXPECT_EQ(barNumber(), angry ? "0" : "1");
  }
}

// Double coins double what the customer pays into the level and the wallet.
TEST_F(CustomerPatienceTest, DoubleCoinsDoubleThePayment) {
  storeInt(GameConstants::doubleCoins, 1);
  Customer& c = firstCustomer({"A1"}, 30);
  ASSERT_TRUE(gm().doubleCoinsOn);
  const int32_t wallet = walletCoins();
  serve(servable("A1", 40));
  seconds(2);
  EXPECT_EQ(c.rewardOfItems, 40);
  EXPECT_EQ(gm().currentCoins, 80);
  EXPECT_EQ(walletCoins() - wallet, 80);
}

// Regression: a customer served in the 3.5 s after its patience ran out collected at once, and the
// pending collection ran again: its reward was paid twice into the wallet and the target. Served
// early or late in that window (the late item arrives after the pending collection began), it pays
// once, and leaves once.
TEST_F(CustomerPatienceTest, ACustomerServedAfterItsPatienceRanOutPaysOnce) {
  for (double servedAfter : {1.0, 3.3}) {
    SCOPED_TRACE(servedAfter);
    Customer& c = firstCustomer({"A1"}, 30);
    seconds(10);
    ASSERT_LE(c.timeOfCustomer, 0);
    const int32_t wallet = walletCoins();
    seconds(servedAfter);
    serve(servable("A1", 40));
    seconds(8);
    EXPECT_EQ(gm().currentCoins, 40);
    EXPECT_EQ(walletCoins() - wallet, 40);
    EXPECT_EQ(barNumber(), "40");
    EXPECT_EQ(gm().customersInOut, 1);
    EXPECT_FALSE(c.isSent);
  }
}

// With the no-angry-customers boost the bar stays full and the customer waits for good.
TEST_F(CustomerPatienceTest, TheNoAngryCustomersBoostFreezesPatience) {
  storeInt(GameConstants::autoOfCustomer, 1);
  Customer& c = firstCustomer({"A1"}, 30);
  ASSERT_TRUE(c.isAutoOn);
  seconds(60);
  EXPECT_FLOAT_EQ(c.timeOfCustomer, 10);
  EXPECT_FLOAT_EQ(c.patienceBar->fillAmount(), 1);
  EXPECT_FALSE(c.isAngery);
  EXPECT_EQ(seated().size(), 1u);
}

// The cupcake goes to the waiting customer with the least patience left and refills it to the
// level's whole customer time, taking its anger away.
TEST_F(CustomerPatienceTest, ACupcakeRefillsTheLeastPatientCustomer) {
  LevelRecord record;
  record.rows = {{"A1"}, {"A1", "D1", "A2"}};
  record.customerTime = 30;
  play(record);
  while (seated().size() < 2) frames(1);
  waitForOrder(*seated()[1]);
  Customer& hurried = *seated()[0];
  seconds(2);
  ASSERT_TRUE(hurried.isAngery);
  ASSERT_EQ(gm().isAnyCustomerWaiting(), 0);

  GameObject* cake = engine.createObject("CupCake");
  gm().giveCupCakeToCustomer(cake, gm().isAnyCustomerWaiting());
  frames(static_cast<int>(0.5 * kFramesPerSecond) + 1);  // a 0.3 s flight, a 0.2 s refill
  EXPECT_FALSE(hurried.isAngery);
  EXPECT_FLOAT_EQ(hurried.timeOfCustomer, 30);
  EXPECT_EQ(gm().isAnyCustomerWaiting(), 1);
  frames(1);
  EXPECT_EQ(object("CupCake"), nullptr);
}

}  // namespace
}  // namespace zestoria::test
