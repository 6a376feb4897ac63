// The gift box after a third job: boost gifts and currency gifts in turn by the stored flag, boosts
// only from 22 stars, what the claim pays and sends, and a close before the claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/ItemsEconomy.h"
#include "menus/MenuHarness.h"
#include "platform/Image.h"
#include "platform/ScriptedRandomSource.h"
#include "rewards/GenerateGifts.h"

namespace zestoria::test {
namespace {

// What the wallet and the stocks hold.
struct Holdings {
  int32_t coins, gems, tickets, noBurn, noAngry, instant, doubleCoins;
  friend bool operator==(const Holdings&, const Holdings&) = default;
};

class GiftBoxTest : public MenuTest {
 protected:
  GiftBoxTest() {
    returningPlayer();
    loadMenu();
    skipSplash();
  }

  GenerateGifts& gifts() const { return *object("GiftBox")->getComponent<GenerateGifts>(); }
  static Holdings holdings() {
    ItemsEconomy& e = *ItemsEconomy::instance;
    return {e.SET_GET_TOTAL_COINS_OF_GAME(),  e.SET_GET_TOTAL_GEMS_OF_GAME(),
            e.SET_GET_TOTAL_TICKETS_OF_GAME(), e.SET_GET_TOTAL_BOOST_NO_BURN(),
            e.SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(), e.SET_GET_TOTAL_BOOST_INSTANT_COOK(),
            e.SET_GET_TOTAL_BOOST_DOUBLE_COINS()};
  }
  static std::vector<std::string> giftEvents() {
    std::vector<std::string> names;
    for (const auto& e : Services::recordedAnalytics()->events)
      if (e.name.rfind("SubLevel3_", 0) == 0) names.push_back(e.name);
    return names;
  }
  // The map's refresh counts a third job: the popup shows with these draws.
  void showPopup(int stars, int flag, int boost, int currency) {
    Prefs::setInt("StarValueOfResturent", stars);
    Prefs::setInt("isBoostGifted", flag);
    Services::scriptedRandom()->pushInt(boost);
    Services::scriptedRandom()->pushInt(currency);
    gifts().ShowBonusLevel3OonEachSubLevel();
    stepSeconds(1.8);
    ASSERT_TRUE(isShown("GiftBoxPanel"));
  }
  // The box tapped, the gift out, the claim button tapped.
  void openAndClaim() {
    tapOnScreen("GiftBoxPicture");
    stepSeconds(1.1);
    tapOnScreen("GiftClaimButton");
  }
};

TEST_F(GiftBoxTest, GiftsAlternateAndBoostsComeFromTwentyTwoStars) {
  struct Case {
    const char* name;
    int stars, flag, boost, currency;
    Holdings atShow;      // added when the popup shows
    Holdings atClaim;     // added by the claim
    int flagAfter;
    std::vector<std::string> events;
    const char* flying;   // the icon that flies at the claim
  };
  const Case cases[] = {
      {"30 stars, boost turn", 30, 1, 3, 0, {0, 0, 0, 0, 0, 0, 1}, {}, 0, {"SubLevel3_Boost_2X"}, "GiftFlyingBoost"},
      {"30 stars, currency turn", 30, 0, 3, 0, {}, {250, 0, 0, 0, 0, 0, 0}, 1, {"SubLevel3_RewardCoins_250"},
       "GiftFlyingCurrency"},
      {"10 stars, boost turn", 10, 1, 1, 1, {}, {0, 10, 0, 0, 0, 0, 0}, 0, {"SubLevel3_RewardGems_10"},
       "GiftFlyingCurrency"},
      {"10 stars, currency turn", 10, 0, 0, 2, {}, {0, 0, 1, 0, 0, 0, 0}, 1, {"SubLevel3_RewardTickets_1"},
       "GiftFlyingCurrency"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Services::recordedAnalytics()->events.clear();
    const Holdings before = holdings();
    auto plus = [](Holdings a, const Holdings& b) {
      return Holdings{a.coins + b.coins,     a.gems + b.gems,       a.tickets + b.tickets,
                      a.noBurn + b.noBurn,   a.noAngry + b.noAngry, a.instant + b.instant,
                      a.doubleCoins + b.doubleCoins};
    };
    showPopup(c.stars, c.flag, c.boost, c.currency);
    // Each popup of the visit looks like the first: nothing faded, the lid on.
    EXPECT_EQ(object("GiftBoxPicture")->getComponent<Image>()->color().a, 1.0f);
    EXPECT_EQ(object("GiftBoxCover")->transform().localPosition(), (Vec3{0, 90, 0}));
    EXPECT_EQ(Prefs::getInt("isBoostGifted"), c.flagAfter);
    EXPECT_EQ(holdings(), plus(before, c.atShow));
    openAndClaim();
    EXPECT_EQ(holdings(), plus(plus(before, c.atShow), c.atClaim));
    EXPECT_EQ(giftEvents(), c.events);
    EXPECT_TRUE(isShown(c.flying));
    stepSeconds(1.5);
    EXPECT_FALSE(isShown("GiftBoxPanel"));  // faded out
    EXPECT_FALSE(isShown(c.flying));
  }
}

// The boost gift comes out of the box as the boost drawn and flies to the store button, which
// then plays its animation.
TEST_F(GiftBoxTest, ABoostGiftFliesToTheStoreButton) {
  showPopup(30, 1, 2, 0);
  tapOnScreen("GiftBoxPicture");
  stepSeconds(0.6);
  EXPECT_TRUE(isShown("GiftBoost2"));
  EXPECT_FALSE(isShown("GiftClaimButton"));
  stepSeconds(0.5);
  tapOnScreen("GiftClaimButton");
  // The popup fades out, its panel at half the popup's opacity.
  stepSeconds(0.1);
  const float popupAlpha = object("GiftBoxPicture")->getComponent<Image>()->color().a;
  EXPECT_LT(popupAlpha, 0.8f);
  EXPECT_GT(popupAlpha, 0.4f);
  EXPECT_EQ(object("GiftBoxPanel")->getComponent<Image>()->color().a, popupAlpha / 2);
  EXPECT_EQ(object("GiftBoxCover")->getComponent<Image>()->color().a, popupAlpha);
  const Vec3 store = object("MapStoreButton")->transform().position();
  stepSeconds(0.9);
  const Vec3 icon = object("GiftFlyingBoost")->transform().position();
  EXPECT_NEAR(icon.x, store.x, 1.0f);
  EXPECT_NEAR(icon.y, store.y, 1.0f);
  stepSeconds(0.2);
  EXPECT_GT(object("MapStoreButton")->transform().localScale().x, 1.0f);
}

// Closing before the claim: a currency gift is not paid, a boost gift added at the showing stays.
TEST_F(GiftBoxTest, ClosingBeforeTheClaimKeepsOnlyWhatTheShowingAdded) {
  const Holdings start = holdings();
  showPopup(30, 0, 0, 1);
  tapOnScreen("GiftBoxPicture");
  stepSeconds(0.3);
  tapOnScreen("GiftBoxClose");
  stepSeconds(2);
  EXPECT_FALSE(isShown("GiftBoxPanel"));
  EXPECT_EQ(holdings(), start);

  showPopup(30, 1, 0, 1);
  tapOnScreen("GiftBoxClose");
  stepSeconds(2);
  Holdings withBoost = start;
  withBoost.noBurn += 1;
  EXPECT_EQ(holdings(), withBoost);
  EXPECT_TRUE(giftEvents() == std::vector<std::string>{"SubLevel3_Boost_NoBurn"});
}

}  // namespace
}  // namespace zestoria::test
