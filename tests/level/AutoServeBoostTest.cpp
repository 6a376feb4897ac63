// The in-level auto-serve boost, played through the scene's own button and dialogs with taps where
// they are drawn: locked before level 21, the free first use, stock and gem purchases, the gem shop
// panel, and dialogs closed while they open.
#include <gtest/gtest.h>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/AutoServeCustomerBoost.h"
#include "level/DrawnTap.h"
#include "level/LevelHarness.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "serving/PlateManager.h"

namespace zestoria::test {
namespace {

constexpr int kPrice = 10;  // restaurant.json's priceOfAutoServe

class AutoServeBoostTest : public LevelTest {
 protected:
  // A fresh installation: the harness skips the free first use for the other tests.
  AutoServeBoostTest() { storeInt(GameConstants::autoServeBoostFirstUse, 0); }

  void playLevel(int level, const std::string& scene = "SeaFood") {
    LevelRecord record;
    record.level = level;
    play(record, scene);
    if (isShown("GirlPopup")) tapDrawn("GirlPopup");  // the level's one-time hint comes first
  }
  // A level above 20 after the free first use has been had.
  void playUnlocked(int gems, int stock = 0) {
    storeInt(GameConstants::autoServeBoostFirstUse, 1);
    storeInt(GameConstants::isautoServeCustomersUnlocked, 1);
    storeInt(GameConstants::totalGems, gems);
    storeInt(GameConstants::numberOfAutoServeCustomerBoosts, stock);
    playLevel(25);
  }
  AutoServeCustomerBoost& boost() const { return *componentOf<AutoServeCustomerBoost>("AutoServeButton"); }
  const PlateManager& plates() const { return *componentOf<PlateManager>("PlateManager"); }
  void tapDrawn(const std::string& name) {
    const std::optional<Vec2> point = whereDrawn(engine, object(name));
    if (!point) {
      const Vec3 p = object(name)->transform().position();
      GameObject* hit = engine.hitTest({p.x, p.y});
      ADD_FAILURE() << name << " shows nowhere; at its centre is " << (hit ? hit->name() : "nothing");
      return;
    }
    engine.tapAt(*point);
    frames(1);
  }
  std::string label(const std::string& name) const { return componentOf<Text>(name)->text(); }
  bool buttonHidden() const {
    return componentOf<Image>("AutoServeButton")->color().a == 0 &&
           !componentOf<Button>("AutoServeButton")->interactable();
  }
};

// Level 15 on a fresh installation: the button is invisible and a tap on it does nothing. Level 21
// stands still at its start with the button highlighted; a tap opens the free dialog at price 0, and
// taking it switches auto-serve on, offers the ready items once and spends no gems. A replay of
// level 15 then shows the button, with no free offer again.
TEST_F(AutoServeBoostTest, LockedUntilLevel21ThenTheFreeFirstUse) {
  storeInt(GameConstants::totalGems, 50);
  playLevel(15, "IndianTables");
  EXPECT_TRUE(buttonHidden());
  tapDrawn("AutoServeButton");
  seconds(2);
  EXPECT_FALSE(isShown("AutoServeBuyDialogue"));
  EXPECT_FALSE(isShown("AutoServeInfoDialogue"));
  EXPECT_FALSE(boost().isActive);
  EXPECT_EQ(storedInt(GameConstants::isautoServeCustomersUnlocked), 0);

  playLevel(21);
  EXPECT_EQ(Time::timeScale(), 0.0f);
  EXPECT_TRUE(isShown("AutoServeHighlight"));
  EXPECT_TRUE(isShown("AutoServeAvailable"));
  EXPECT_EQ(storedInt(GameConstants::autoServeBoostFirstUse), 1);
  tapDrawn("AutoServeButton");
  EXPECT_TRUE(isShown("AutoServeBuyDialogue"));
  EXPECT_EQ(label("AutoServePrice"), "0");
  EXPECT_TRUE(isShown("AutoServeFreeButton"));
  EXPECT_FALSE(isShown("AutoServeBuyButton"));
  EXPECT_FALSE(isShown("AutoServeGetGemsButton"));
  EXPECT_EQ(label("AutoServeDescriptionText"), "Auto Serve Cooked items!");
  seconds(2);  // opened: the level stands still again
  EXPECT_EQ(Time::timeScale(), 0.0f);
  tapDrawn("AutoServeFreeButton");
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(boost().isActive);
  EXPECT_EQ(walletGems(), 50);
  EXPECT_EQ(plates().autoServePowerUpisActiveCalls, 1);
  EXPECT_EQ(plates().serveReadyItemsCalls, 1);
  EXPECT_TRUE(isShown("AutoServeOn"));
  EXPECT_FALSE(isShown("AutoServeAvailable"));
  EXPECT_FALSE(isShown("AutoServeHighlight"));
  seconds(1);
  EXPECT_FALSE(isShown("AutoServeLayer"));

  playLevel(15, "IndianTables");
  EXPECT_FALSE(buttonHidden());
  EXPECT_TRUE(isShown("AutoServeAvailable"));
  EXPECT_FALSE(isShown("AutoServeHighlight"));
  EXPECT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(boost().isFreeForUse);
}

// With a stock of 2 a tap switches auto-serve on at once and stores 1; the button still shows 2. A
// second tap while it is on does nothing.
TEST_F(AutoServeBoostTest, AStockIsUsedAtOnce) {
  playUnlocked(0, 2);
  EXPECT_EQ(label("AutoServeCount"), "2");
  tapDrawn("AutoServeButton");
  EXPECT_TRUE(boost().isActive);
  EXPECT_FALSE(isShown("AutoServeBuyDialogue"));
  EXPECT_EQ(storedInt(GameConstants::numberOfAutoServeCustomerBoosts), 1);
  EXPECT_EQ(label("AutoServeCount"), "2");
  tapDrawn("AutoServeButton");
  EXPECT_EQ(storedInt(GameConstants::numberOfAutoServeCustomerBoosts), 1);
  EXPECT_EQ(plates().serveReadyItemsCalls, 1);
}

// No stock and exactly the price in gems: the buy button is offered and confirming leaves 0 gems. A
// second tap while it is on opens nothing.
TEST_F(AutoServeBoostTest, BuyingWithExactlyThePrice) {
  playUnlocked(kPrice);
  EXPECT_EQ(label("AutoServeCount"), "+");
  tapDrawn("AutoServeButton");
  EXPECT_TRUE(isShown("AutoServeBuyButton"));
  EXPECT_FALSE(isShown("AutoServeGetGemsButton"));
  EXPECT_FALSE(isShown("AutoServeMissing"));
  EXPECT_EQ(label("AutoServePrice"), std::to_string(kPrice));
  seconds(2);
  tapDrawn("AutoServeBuyButton");
  EXPECT_EQ(walletGems(), 0);
  EXPECT_TRUE(boost().isActive);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  seconds(1);
  tapDrawn("AutoServeButton");
  seconds(2);
  EXPECT_FALSE(isShown("AutoServeBuyDialogue"));
  EXPECT_EQ(walletGems(), 0);
}

// No stock and 3 gems short: the dialog shows 3 missing and the get-gems button; confirming opens
// the gem shop panel with the level running, and closing that panel brings no offer.
TEST_F(AutoServeBoostTest, ThreeGemsShortOpensTheGemShop) {
  playUnlocked(kPrice - 3);
  tapDrawn("AutoServeButton");
  EXPECT_TRUE(isShown("AutoServeMissing"));
  EXPECT_EQ(label("AutoServeMissingText"), "3");
  EXPECT_TRUE(isShown("AutoServeGetGemsButton"));
  EXPECT_FALSE(isShown("AutoServeBuyButton"));
  seconds(2);
  tapDrawn("AutoServeGetGemsButton");
  seconds(2);
  EXPECT_TRUE(isShown("ShopDialogue"));
  EXPECT_FALSE(boost().isActive);
  EXPECT_EQ(walletGems(), kPrice - 3);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  const std::vector<std::string> events = designEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "open_shop_from_boost_ui"), events.end());

  tapDrawn("ShopCrossButton");
  seconds(1);
  EXPECT_FALSE(isShown("ShopDialogue"));
  EXPECT_FALSE(isShown("WarningDialogue"));
}

// A confirm or a close 0.5 s after the free or the buy dialog opened, while it is still opening,
// leaves the level running once the opening would have ended.
TEST_F(AutoServeBoostTest, LeavingADialogWhileItOpensKeepsTheLevelRunning) {
  struct Case {
    bool free;
    const char* leaveBy;
  };
  for (const Case& c : {Case{true, "AutoServeFreeButton"}, Case{true, "AutoServeCrossButton"},
                        Case{false, "AutoServeBuyButton"}, Case{false, "AutoServeCrossButton"}}) {
    SCOPED_TRACE(std::string(c.free ? "free dialog, " : "buy dialog, ") + c.leaveBy);
    if (c.free) {
      storeInt(GameConstants::autoServeBoostFirstUse, 0);
      playLevel(21);
    } else {
      playUnlocked(kPrice);
    }
    tapDrawn("AutoServeButton");
    seconds(0.5);
    tapDrawn(c.leaveBy);
    seconds(2.5);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(isShown("AutoServeBuyDialogue"));
    EXPECT_FALSE(isShown("AutoServeLayer"));
  }
}

}  // namespace
}  // namespace zestoria::test
