// The cupcake station: the level set-up fills an empty stock and shows the station when unlocked; a
// tap sends a cupcake to the least patient waiting customer.
#include <gtest/gtest.h>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/CupCakes.h"
#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "platform/Text.h"

namespace zestoria::test {
namespace {

class CupCakesTest : public LevelTest {
 protected:
  int32_t stock() const { return ItemsEconomy::instance->SET_GET_TOTAL_CUPCAKE_OF_GAME(); }
  std::string stockLabel() const { return componentOf<Text>("CupCakeText")->text(); }
  CupCakes& station() const { return *componentOf<CupCakes>("CupCakes"); }

  // Two seated customers: a one-dish one (10 s of patience on a 30 s level) and a three-dish one
  // (30 s), both waiting, the first with less patience left.
  void seatTwo() {
    LevelRecord record;
    record.rows = {{"A1"}, {"A1", "D1", "A2"}};
    record.customerTime = 30;
    play(record);
    while (seated().size() < 2) frames(1);
    waitForOrder(*seated()[1]);
    seconds(1);
  }
};

// The level set-up gives an empty station 5 cupcakes and leaves a stocked one alone.
TEST_F(CupCakesTest, TheSetUpFillsAnEmptyStock) {
  for (const auto& [stored, expected] : {std::pair{0, 5}, std::pair{3, 3}, std::pair{-2, 5}}) {
    SCOPED_TRACE(stored);
    storeInt(GameConstants::totalCupCakes, stored);
    play(LevelRecord{});
    EXPECT_EQ(stock(), expected);
    EXPECT_EQ(stockLabel(), std::to_string(expected));
    EXPECT_TRUE(isShown("CupCakes"));  // unlocked by default in every restaurant
  }
}

// Without its unlock key a station that is not unlocked by default stays hidden.
TEST_F(CupCakesTest, ALockedStationIsHidden) {
  play(LevelRecord{});
  station().byDefaultUnlock = false;
  station().DoActiveItems();
  EXPECT_FALSE(isShown("CupCakes"));
  storeInt(GameConstants::unlockItemsStatus + "CupCakes", 1);
  station().DoActiveItems();
  EXPECT_TRUE(isShown("CupCakes"));
}

// The cupcake flies to the waiting customer with the least patience left, refills it and is gone;
// the stock goes down by one.
TEST_F(CupCakesTest, ACupcakeRefillsTheLeastPatientCustomer) {
  storeInt(GameConstants::totalCupCakes, 2);
  seatTwo();
  Customer& hurried = *seated()[0];
  Customer& patient = *seated()[1];
  ASSERT_LT(hurried.timeOfCustomer, patient.timeOfCustomer);
  const float patientLeft = patient.timeOfCustomer;

  tap("CupCakes");
  EXPECT_EQ(station().waitingCustomerNumber, 0);
  EXPECT_EQ(stock(), 1);
  EXPECT_EQ(stockLabel(), "1");
  GameObject* counter = object("CupCakeCounter");
  ASSERT_EQ(counter->childCount(), 2u);  // the station and its flying copy, a plain picture
  GameObject* copy = counter->child(1);
  EXPECT_EQ(copy->getComponent<CupCakes>(), nullptr);
  EXPECT_EQ(copy->childCount(), 0u);
  seconds(0.6);  // a 0.3 s flight, a 0.2 s refill
  EXPECT_FLOAT_EQ(hurried.timeOfCustomer, 30);
  EXPECT_LE(patient.timeOfCustomer, patientLeft);  // not refilled
  EXPECT_EQ(counter->childCount(), 1u);
  EXPECT_TRUE(isShown("CupCakeText"));
}

// No stock, or nobody waiting: the tap gives nothing.
TEST_F(CupCakesTest, ATapWithoutStockOrCustomerDoesNothing) {
  seatTwo();
  storeInt(GameConstants::totalCupCakes, 0);
  const float left = seated()[0]->timeOfCustomer;
  tap("CupCakes");
  EXPECT_EQ(stock(), 0);
  seconds(0.6);
  EXPECT_LT(seated()[0]->timeOfCustomer, left);

  storeInt(GameConstants::totalCupCakes, 4);
  play(LevelRecord{});  // nobody has come yet
  tap("CupCakes");
  EXPECT_EQ(stock(), 4);
  EXPECT_EQ(station().waitingCustomerNumber, 10);
}

}  // namespace
}  // namespace zestoria::test
