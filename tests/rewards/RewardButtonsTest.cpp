// The map's coin and gem reward buttons and the tickets popup's ticket button: a watched video
// pays the reward, refreshes its counter and flies the icon there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "data/ItemsEconomy.h"
#include "menus/MenuHarness.h"
#include "platform/AnalyticsService.h"
#include "platform/RecordingAdsService.h"
#include "services/AdsUtility.h"

namespace zestoria::test {
namespace {

// Both tests start on the map as a returning player, and drive the buttons by taps while the
// recorded ads service stands in for the video, so the test decides when a video ends and whether
// it was watched through.
class RewardButtonsTest : public MenuTest {
 protected:
  void onTheMap() {
    returningPlayer();
    // These two flags mark the one-time gifts as already given, so they are set before the menu
    // loads.
    Prefs::setInt("firstTimeGiveAssets", 1);
    Prefs::setInt("isTicket3Gifted", 1);
    loadMenu();
    skipSplash();
  }
};

TEST_F(RewardButtonsTest, EachButtonPaysItsRewardAndFliesItsIcon) {
  struct Case {
    std::string button, tag, flyer, counter, event;
    // A const member pointer selects the overload that only reads the total; the overload taking
    // an amount changes it.
    int32_t (ItemsEconomy::*total)() const;
    int32_t reward;
    std::function<std::string(int32_t)> counterText;
  };
  const auto plain = [](int32_t total) { return std::to_string(total); };
  const std::vector<Case> cases = {
      {"RewardedCoinsButton", "COINSREWARDED", "RewardedCoinsFlyer", "CoinsText", "ad_reward_coins",
       &ItemsEconomy::SET_GET_TOTAL_COINS_OF_GAME, 100, plain},
      {"RewardedGemsButton", "GEMSREWARD", "RewardedGemsFlyer", "GemsText", "", &ItemsEconomy::SET_GET_TOTAL_GEMS_OF_GAME,
       4, plain},
      {"RewardedTicketButton", "TICKETSREWARDED", "RewardedTicketFlyer", "TicketsText", "ad_reward_ticket",
       &ItemsEconomy::SET_GET_TOTAL_TICKETS_OF_GAME, 1, [](int32_t total) { return "x" + std::to_string(total); }},
  };
  // The economy is read only after the menu has loaded.
  onTheMap();
  ItemsEconomy& economy = *ItemsEconomy::instance;
  // The call adds its argument to the total, so passing 2 minus the current count leaves two
  // whatever the player started with. The later "x3" depends on this.
  economy.SET_GET_TOTAL_TICKETS_OF_GAME(2 - economy.SET_GET_TOTAL_TICKETS_OF_GAME());  // two owned
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const bool ticket = c.button == "RewardedTicketButton";
    // The ticket button sits in a popup, which has to be open and settled before it can be tapped.
    if (ticket) {
      map().ShowRewardedTicketsPopup();
      stepSeconds(1.6);
    }
    const int32_t before = (economy.*c.total)();
    // The gems row names no design event, so its count is neither taken nor compared.
    const long events = c.event.empty() ? 0 : designEvents(c.event);
    tapOnScreen(c.button);
    // The tap only sets the tag and requests the video. The payment comes after the video's end is
    // reported with true, so the total is compared after that.
    EXPECT_EQ(GameConstants::checkForWatchVideo, c.tag);
    EXPECT_EQ(Services::recordedAds()->calls.back(), "showRewarded 11");
    Services::recordedAds()->endRewardedVideo(AdsUtility::kRewardedPlacement, true);
    step();
    EXPECT_EQ((economy.*c.total)(), before + c.reward);
    if (!c.event.empty()) {
      EXPECT_EQ(designEvents(c.event), events + 1);
    }
    // Early enough to catch the icon in the air; the 2 s that follow outlast its flight of 1.1 s.
    stepSeconds(0.3);
    EXPECT_TRUE(isShown(c.flyer)) << "flying";
    stepSeconds(2);  // the menu's count-up and the flight are over
    EXPECT_EQ(label(c.counter), c.counterText(before + c.reward));
    EXPECT_FALSE(isShown(c.flyer));
    // The hidden icon must be back at its button, ready to start the next flight from there.
    const Vec3 from = object(c.button)->transform().position();
    const Vec3 icon = object(c.flyer)->transform().position();
    EXPECT_NEAR(icon.x, from.x, 0.01f);
    EXPECT_NEAR(icon.y, from.y, 0.01f);
    if (ticket) {
      EXPECT_EQ(label("TicketsText"), "x3");
      EXPECT_FALSE(isShown("TicketsPopup"));
    }
  }
}

// The icon's flight: it shrinks to a quarter over 1.1 s and reaches the counter along its path
// after 1 s.
TEST_F(RewardButtonsTest, TheIconFliesAlongItsPathToTheCounter) {
  onTheMap();
  tapOnScreen("RewardedGemsButton");
  Services::recordedAds()->endRewardedVideo(AdsUtility::kRewardedPlacement, true);
  step();
  // The extra 0.2 s allows for the start of the flight; the 1.0 s is the time along the path.
  stepSeconds(0.2 + 1.0);
  GameObject* flyer = object("RewardedGemsFlyer");
  const Vec3 end = flyer->transform().position();
  EXPECT_NEAR(end.x, -370, 1);
  EXPECT_NEAR(end.y, 440, 1);
  // An even shrink from full size to a quarter would stand near 0.32 after 1.0 of its 1.1 s, so
  // 0.4 leaves some room.
  EXPECT_LT(flyer->transform().localScale().x, 0.4f);
}

}  // namespace
}  // namespace zestoria::test
