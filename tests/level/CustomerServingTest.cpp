// Served items reach the first waiting seated customer with an unserved slot of their product id:
// the flight, the payment into the customer's reward, the counters and the unwanted items.
#include <gtest/gtest.h>

#include "data/GameConstants.h"
#include "level/AutoServeCustomerBoost.h"
#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "level/PowerUp.h"
#include "platform/Image.h"

namespace zestoria::test {
namespace {

// 0.4 + 0.15 + 0.1 s of tweens from the match to the payment.
constexpr int kFlightFrames = 39;

class CustomerServingTest : public LevelTest {
 protected:
  // A level with these order rows whose customers never run out of patience; returns once the
  // first `ordering` of them show their orders.
  void playRows(std::vector<std::vector<std::string>> rows, size_t ordering) {
    LevelRecord record;
    record.rows = std::move(rows);
    record.customerTime = 900;
    play(record);
    while (seated().size() < ordering) frames(1);
    for (size_t i = 0; i < ordering; ++i) waitForOrder(*seated()[i]);
  }
  static TestServable& servableOf(GameObject* o) { return *o->getComponent<TestServable>(); }
};

// Of two customers waiting for the same id the first seated gets the item; a second one tapped
// during the first one's flight goes to the second customer; the price arrives 0.65 s after the tap.
TEST_F(CustomerServingTest, TheFirstSeatedWaitingCustomerGetsTheItem) {
  playRows({{"A1"}, {"A1"}}, 2);
  Customer& first = *seated()[0];
  Customer& second = *seated()[1];
  GameObject* plateOne = servable("A1", 40);
  serve(plateOne);
  EXPECT_EQ(first.orderID, (std::vector<std::string>{Customer::kServedSlot}));
  EXPECT_EQ(second.orderID, (std::vector<std::string>{"A1"}));
  EXPECT_TRUE(servableOf(plateOne).isSentToCustomer);
  EXPECT_EQ(servableOf(plateOne).idOfProduct, "");  // a second tap during the flight finds no order

  frames(10);
  GameObject* plateTwo = servable("A1", 25);
  serve(plateTwo);
  EXPECT_EQ(second.orderID, (std::vector<std::string>{Customer::kServedSlot}));

  frames(kFlightFrames - 10 - 1);
  EXPECT_EQ(first.rewardOfItems, 0);
  EXPECT_EQ(servableOf(plateOne).servingActions, 0);
  frames(1);
  EXPECT_EQ(first.rewardOfItems, 40);
  EXPECT_EQ(first.dishesServed, 1);
  EXPECT_EQ(servableOf(plateOne).servingActions, 1);
  EXPECT_TRUE(nearlyEqual(plateOne->transform().position(), first.orders[0]->transform().position(), 0.01f));
  frames(10);
  EXPECT_EQ(second.rewardOfItems, 25);
  EXPECT_EQ(storedInt(GameConstants::dishServingCounter), 2);
  EXPECT_EQ(storedInt(GameConstants::drinkServingCounter), 0);
}

// Within one customer the first unserved slot of that id; a customer of two equal slots takes one
// item per tap. Regression: items landing in one frame each found the order complete and counted
// (and paid) the customer once per item; it is counted, paid and praised once.
TEST_F(CustomerServingTest, EqualSlotsAreServedOneItemEach) {
  playRows({{"A1", "A1", "D1"}}, 1);
  Customer& c = *seated()[0];
  const int32_t wallet = walletCoins();
  serve(servable("A1", 40));
  EXPECT_EQ(c.orderID, (std::vector<std::string>{Customer::kServedSlot, "A1", "D1"}));
  serve(servable("A1", 40));
  EXPECT_EQ(c.orderID, (std::vector<std::string>{Customer::kServedSlot, Customer::kServedSlot, "D1"}));
  serve(servable("D1", 15, true));
  frames(kFlightFrames);
  EXPECT_EQ(c.rewardOfItems, 95);
  EXPECT_EQ(c.dishesServed, 3);
  EXPECT_TRUE(seated().empty());  // collecting
  EXPECT_EQ(storedInt(GameConstants::customerServingCounter), 1);
  EXPECT_EQ(storedInt(GameConstants::drinkServingCounter), 1);
  EXPECT_EQ(storedInt(GameConstants::drinkServingCounterForAchive), 1);
  EXPECT_EQ(storedInt(GameConstants::dishServingCounterForAchive), 3);
  EXPECT_TRUE(c.imageWow->activeInHierarchy());  // praise for a fully served order
  seconds(3);
  EXPECT_EQ(gm().currentCoins, 95);
  EXPECT_EQ(walletCoins() - wallet, 95);  // the unscripted random source gives no combo bonus
}

// An item no one wants stays where it is; only a plate counts the tap toward its double tap, and not
// while the auto-serve boost is on. A customer still walking in cannot be served yet.
TEST_F(CustomerServingTest, AnItemNoOneWantsIsNotTaken) {
  playRows({{"A1"}, {"A2"}}, 1);
  GameObject* drink = servable("D1", 15, true);
  serve(drink);
  EXPECT_FALSE(servableOf(drink).isSentToCustomer);
  EXPECT_EQ(servableOf(drink).idOfProduct, "D1");
  EXPECT_EQ(seated()[0]->orderID, (std::vector<std::string>{"A1"}));

  GameObject* garbage = plate("Garbage");
  serve(garbage);
  serve(garbage);
  EXPECT_EQ(garbage->getComponent<TestPlate>()->doubleTapCounts, 2);
  componentOf<AutoServeCustomerBoost>("AutoServeButton")->isActive = true;
  serve(garbage);
  EXPECT_EQ(garbage->getComponent<TestPlate>()->doubleTapCounts, 2);

  while (seated().size() < 2) frames(1);  // the second customer, sent at 8 s, walks in
  ASSERT_TRUE(seated()[1]->orderID.empty());
  GameObject* early = servable("A2");
  serve(early);
  EXPECT_FALSE(servableOf(early).isSentToCustomer);
  EXPECT_EQ(storedInt(GameConstants::dishServingCounter), 0);
}

// The coin that pops over a served slot stays in the bubble until the customer leaves.
TEST_F(CustomerServingTest, CoinPopsStayUntilTheCustomerLeaves) {
  playRows({{"A1", "A2"}}, 1);
  Customer& c = *seated()[0];
  serve(servable("A1", 40));
  frames(kFlightFrames);
  auto coinPops = [&] {
    int n = 0;
    for (GameObject* child : c.orderBox->children()) n += child->compareTag(Customer::kCoinPopTag);
    return n;
  };
  EXPECT_EQ(coinPops(), 1);
  EXPECT_FALSE(c.orders[0]->activeSelf());
  EXPECT_TRUE(c.orders[1]->activeSelf());
  leave(c);
  frames(1);
  EXPECT_EQ(coinPops(), 0);
  EXPECT_FALSE(c.orderBox->activeSelf());
}

}  // namespace
}  // namespace zestoria::test
