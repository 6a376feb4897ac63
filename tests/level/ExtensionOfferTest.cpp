// The offer of more customers or more time when a level ends short of its target, and the in-level
// shop it opens when the gems are short.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/GameConstants.h"
#include "level/LevelHarness.h"
#include "level/TimerOrCustomer.h"
#include "platform/Image.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/Tween.h"

namespace zestoria::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;
constexpr int kFramesPerSecond = 60;

class ExtensionOfferTest : public LevelTest {
 protected:
  // A customer level of `rows` customers, played to its end without reaching its coins; the offer
  // costs `price` when given (the leaving customers' coin sounds draw randoms before).
  void missCustomerLevel(int rows, int gems, int price = -1) {
    storeInt(GameConstants::totalGems, gems);
    LevelRecord record;
    record.rows = LevelRecord::numberedRows(rows);
    record.customerTime = 900;  // nobody runs out of patience
    play(record);
    seconds(24);
    leave(rows);
    if (price >= 0) random().pushInt(price);
    seconds(2);
    ASSERT_TRUE(gm().isGameCompleted);
  }
  // A time level played until the clock ran out and the level was decided.
  void missTimeLevel(int gems) {
    storeInt(GameConstants::totalGems, gems);
    LevelRecord record;
    record.time = 30;
    record.rows = LevelRecord::numberedRows(10);
    record.customerTime = 900;
    play(record);
    seconds(30 + 5 + 1);
    ASSERT_TRUE(gm().isGameCompleted);
  }
  // Taps a button of a dialog and lets its closing animation (0.3 + 0.3 s) finish.
  void press(const std::string& button) {
    tap(button);
    seconds(0.6);
  }
  bool spentGems(int64_t amount) const {
    for (const auto& e : Services::recordedAnalytics()->events)
      if (e.name == "spend_virtual_currency" && e.parameter == "gems" && e.value == decltype(e.value){amount}) return true;
    return false;
  }
  bool sent(const char* event) const {
    const auto events = designEvents();
    return std::find(events.begin(), events.end(), event) != events.end();
  }
};

// The price is 30 to 39 gems, evenly; the customer offer's texts and icon; buying it spends the
// price and sends four more customers, with the last four rows, at 3, 8, 15 and 24 s.
TEST_F(ExtensionOfferTest, TheCustomerOfferSendsTheLastFourRowsAgain) {
  missCustomerLevel(6, 50, 35);
  EXPECT_NE(std::find(random().calls.begin(), random().calls.end(), "int 30 40"), random().calls.end());
  EXPECT_TRUE(isShown("WarningDialogue"));
  EXPECT_EQ(componentOf<Text>("WarningHeading")->text(), "Out of Customers!");
  EXPECT_EQ(componentOf<Text>("WarningText")->text(), "Want 4 Customers More?");
  EXPECT_EQ(componentOf<Text>("WarningPrice")->text(), "35");
  EXPECT_EQ(componentOf<Image>("WarningIcon")->sprite(), "iconCustomer");
  EXPECT_TRUE(sent("more_customer_offer_shown"));

  press("BuyButton");
  EXPECT_FALSE(isShown("WarningLayer"));
  EXPECT_TRUE(isShown("GamePlayUI"));
  EXPECT_EQ(walletGems(), 15);
  EXPECT_TRUE(spentGems(35));
  EXPECT_TRUE(sent("get_more_customers_offer_purchased"));
  EXPECT_FALSE(gm().isGameCompleted);
  EXPECT_EQ(gm().customerCounter, 2);
  EXPECT_EQ(gm().customersInOut, 2);
  EXPECT_EQ(clock().totalToDecrease, 4);

  const size_t before = customersSent();
  seconds(3);
  EXPECT_EQ(customersSent(), before + 1);
  seconds(21);
  EXPECT_EQ(customersSent(), before + 4);
  const Rows rows = sentOrders();
  EXPECT_EQ(Rows(rows.end() - 4, rows.end()), (Rows{{"R3"}, {"R4"}, {"R5"}, {"R6"}}));
  leave(4);
  seconds(2);
  EXPECT_TRUE(gm().isGameCompleted);  // decided again, with the second offer
  EXPECT_EQ(gm().warningDialogueCounter, 2);
}

// The time offer gives the clock its 40 s and starts the customers again from the first row.
TEST_F(ExtensionOfferTest, TheTimeOfferRestartsTheClockAndTheRows) {
  missTimeLevel(50);
  EXPECT_EQ(componentOf<Text>("WarningHeading")->text(), "Out of Time!");
  EXPECT_EQ(componentOf<Image>("WarningIcon")->sprite(), "iconClock");
  EXPECT_TRUE(sent("more_time_offer_shown"));
  press("BuyButton");
  EXPECT_FALSE(gm().isTimeOut);
  EXPECT_EQ(gm().customerCounter, 0);
  EXPECT_EQ(gm().customersInOut, 0);
  EXPECT_TRUE(clock().isTimeRunning);
  EXPECT_EQ(clock().totalToDecrease, 40);
  EXPECT_TRUE(sent("get_more_time_offer_purchased"));
  seconds(3);
  EXPECT_EQ(clockText(), "37");
  EXPECT_EQ(sentOrders().back(), (std::vector<std::string>{"R1"}));
  seconds(37);
  EXPECT_TRUE(gm().isTimeOut);  // the clock can run out again
}

// Too few gems: the buy button opens the shop instead of spending; closing the shop is the second
// offer at a new price; after that the level fails.
TEST_F(ExtensionOfferTest, TooFewGemsOpenTheShopAndClosingItUsesUpTheOffers) {
  random().pushInt(36);
  missTimeLevel(20);
  EXPECT_EQ(gm().shopStatus, 1);
  EXPECT_TRUE(sent("more_time_offer_shown_nogems"));
  press("BuyButton");
  EXPECT_TRUE(isShown("ShopDialogue"));
  EXPECT_FALSE(isShown("WarningDialogue"));
  EXPECT_TRUE(sent("open_shop_levelfail_warning"));
  EXPECT_FALSE(gm().isWarningDialogueClicked);
  EXPECT_EQ(walletGems(), 20);

  tap("ShopCrossButton");
  random().pushInt(31);  // after the button's sounds have picked their clips
  seconds(0.6);
  EXPECT_FALSE(isShown("ShopLayer"));
  EXPECT_TRUE(isShown("WarningDialogue"));
  EXPECT_EQ(componentOf<Text>("WarningPrice")->text(), "31");
  EXPECT_EQ(gm().warningDialogueCounter, 2);

  press("BuyButton");
  press("ShopCrossButton");
  EXPECT_EQ(failures(), std::vector<int>{3});
  EXPECT_EQ(walletGems(), 20);
}

// Two offers per level at most: the third missed end fails the level with reason 3.
TEST_F(ExtensionOfferTest, AThirdMissedEndFailsTheLevel) {
  missCustomerLevel(6, 200);
  for (int offer = 1; offer <= 2; ++offer) {
    ASSERT_TRUE(isShown("WarningDialogue")) << offer;
    press("BuyButton");
    seconds(24);
    leave(4);
    seconds(2);
  }
  EXPECT_FALSE(isShown("WarningDialogue"));
  EXPECT_EQ(failures(), std::vector<int>{3});
  EXPECT_EQ(gm().warningDialogueCounter, 2);
}

TEST_F(ExtensionOfferTest, NoThanksFailsTheLevel) {
  missCustomerLevel(6, 50);
  tap("NoThanksButton");
  EXPECT_TRUE(failures().empty());
  seconds(0.6);
  EXPECT_EQ(failures(), std::vector<int>{3});
  EXPECT_FALSE(isShown("WarningLayer"));
  EXPECT_EQ(walletGems(), 50);
}

TEST_F(ExtensionOfferTest, ADoublePressOnBuySpendsOnce) {
  missCustomerLevel(6, 100, 30);
  tap("BuyButton");
  tap("BuyButton");
  seconds(1);
  EXPECT_EQ(walletGems(), 70);
  EXPECT_EQ(gm().customerCounter, 2);
}

// Regression: on a short level the customer offer moved the counter before the first order row
// (4 - 8 after a one-customer opening of three rows) and the next send read row -1. The counter now
// stops at the first row, the rows that exist come again, and the level still ends.
TEST_F(ExtensionOfferTest, TheCustomerOfferOnAShortLevelUsesTheRowsThatExist) {
  storeInt(GameConstants::totalGems, 50);
  LevelRecord record;
  record.level = 1;
  record.subLevel = 0;  // the tutorial opening: one customer after 3 s
  record.rows = LevelRecord::numberedRows(3);
  record.customerTime = 900;
  play(record);
  seconds(3);
  leave(3);
  seconds(2);
  ASSERT_TRUE(isShown("WarningDialogue"));
  ASSERT_EQ(gm().customerCounter, 4);

  press("BuyButton");
  EXPECT_EQ(gm().customerCounter, 0);
  EXPECT_EQ(gm().customersInOut, 0);
  seconds(24);
  const Rows rows = sentOrders();
  EXPECT_EQ(Rows(rows.end() - 3, rows.end()), (Rows{{"R1"}, {"R2"}, {"R3"}}));
  leave(3);
  seconds(2);
  EXPECT_TRUE(gm().isGameCompleted);
  EXPECT_TRUE(isShown("WarningDialogue"));  // the second offer
}

// Regression: a press while the offer was still opening left the opening running under the closing
// animation; every way out now stops it.
TEST_F(ExtensionOfferTest, APressDuringTheOpeningStopsIt) {
  missCustomerLevel(6, 50);
  GameObject* dialog = object("WarningDialogue");
  ASSERT_TRUE(Tweens::isTweening(dialog));
  tap("NoThanksButton");
  seconds(0.6);
  EXPECT_FALSE(Tweens::isTweening(dialog));
  EXPECT_EQ(failures(), std::vector<int>{3});
}

}  // namespace
}  // namespace zestoria::test
