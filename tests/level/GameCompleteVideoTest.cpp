// The rewarded videos of the level-end dialogs: the offer by the level coins, one payment per
// watched coin video, and the skip-level video that pays nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/GameConstants.h"
#include "level/LevelHarness.h"
#include "platform/RecordingAdsService.h"
#include "platform/RecordingApplicationServices.h"
#include "platform/Services.h"
#include "platform/Text.h"

namespace zestoria::test {
namespace {

constexpr int kRewarded = 11;

class GameCompleteVideoTest : public LevelTest {
 protected:
  GameCompleteVideoTest() { storeInt("callRateDialogue", 1); }
  // The tag is a static of the run: leave it as a new run has it.
  ~GameCompleteVideoTest() override { GameConstants::checkForWatchVideo = GameConstants::checkForWatchVideoDefault; }

  // A won level with these coins, its dialog fully counted up.
  void winWith(int coins) {
    GameConstants::checkForWatchVideo = GameConstants::checkForWatchVideoDefault;
    play(LevelRecord{});
    gm().currentCoins = coins;
    gm().levelCompleted();
    seconds(10);
  }
  static RecordingAdsService& ads() { return *Services::recordedAds(); }
  static void videoEnds(bool watchedToEnd) { ads().endRewardedVideo(kRewarded, watchedToEnd); }
  std::string label(const std::string& name) const { return componentOf<Text>(name)->text(); }
  long routeEvents() const {
    const auto events = designEvents();
    return std::count(events.begin(), events.end(), "RewardedVideo_LevelComplete_2XCoins");
  }
};

// Up to 500 level coins the video doubles them; then it tops them up to the next of 1000, 1500 and
// 2000; above 2000 it gives 100. Watched to its end, it pays once, counts the label up to the reward
// and takes the video buttons away.
TEST_F(GameCompleteVideoTest, TheCoinVideoPaysTheOfferOnce) {
  struct Case {
    int coins;
    const char* offer;
    int reward;
  };
  for (const Case c : {Case{300, "2x Coins", 600}, Case{800, "200 Coins", 200}, Case{2500, "100 Coins", 100}}) {
    SCOPED_TRACE(c.coins);
    winWith(c.coins);
    EXPECT_EQ(label("WatchVideoText"), c.offer);
    const int32_t wallet = walletCoins();
    const long routed = routeEvents();
    tap("WatchVideoButton");
    EXPECT_EQ(GameConstants::checkForWatchVideo, "GameComplete");
    EXPECT_EQ(ads().calls.back(), "showRewarded 11");
    EXPECT_EQ(walletCoins(), wallet);  // nothing before the video ends

    videoEnds(true);
    EXPECT_EQ(walletCoins() - wallet, c.reward);
    EXPECT_EQ(routeEvents() - routed, 1);
    EXPECT_FALSE(isShown("WatchVideoButton"));
    seconds(3);
    EXPECT_EQ(label("TotalCoinsText"), std::to_string(c.reward));

    videoEnds(true);  // a second completed video has no offer left to pay
    EXPECT_EQ(walletCoins() - wallet, c.reward);
  }
}

// The failed level offers the same video for its coins.
TEST_F(GameCompleteVideoTest, TheFailedLevelOffersTheVideoToo) {
  GameConstants::checkForWatchVideo = GameConstants::checkForWatchVideoDefault;
  play(LevelRecord{});
  gm().currentCoins = 1200;
  levelEnd().levelFailed(3);
  seconds(2);
  EXPECT_EQ(label("FailWatchVideoText"), "300 Coins");
  const int32_t wallet = walletCoins();
  tap("FailWatchVideoButton");
  videoEnds(true);
  EXPECT_EQ(walletCoins() - wallet, 300);
  EXPECT_FALSE(isShown("FailWatchVideoButton"));
}

// A video closed before its end, or one asked for by another screen, pays nothing here.
TEST_F(GameCompleteVideoTest, OnlyAWatchedVideoWithTheDialogsTagPays) {
  winWith(300);
  const int32_t wallet = walletCoins();
  tap("WatchVideoButton");
  videoEnds(false);
  EXPECT_EQ(walletCoins(), wallet);
  EXPECT_TRUE(isShown("WatchVideoButton"));

  GameConstants::checkForWatchVideo = "ShopCheck";
  videoEnds(true);
  EXPECT_EQ(walletCoins(), wallet);
  EXPECT_EQ(routeEvents(), 0);
}

// The skip-level video sets a tag of its own, so the coin video asked for before it (here closed
// early) is not paid by it.
TEST_F(GameCompleteVideoTest, TheSkipLevelVideoPaysNothing) {
  winWith(300);
  const int32_t wallet = walletCoins();
  tap("WatchVideoButton");
  videoEnds(false);
  levelEnd().calickOnSkipLevelWatchVedio();
  EXPECT_NE(GameConstants::checkForWatchVideo, "GameComplete");
  EXPECT_EQ(ads().calls.back(), "showRewarded 11");
  videoEnds(true);
  EXPECT_EQ(walletCoins(), wallet);
  const auto events = designEvents();
  EXPECT_NE(std::find(events.begin(), events.end(), "rewardedAd_levelskip_5"), events.end());
}

// With no video ready the service is asked to load one and the player is told to try later.
TEST_F(GameCompleteVideoTest, WithoutAVideoThePlayerIsToldToTryLater) {
  winWith(300);
  ads().rewardedVideoAvailable = false;
  tap("WatchVideoButton");
  EXPECT_EQ(ads().calls.back(), "loadRewarded 11");
  ASSERT_FALSE(Services::recordedApplication()->toasts.empty());
  EXPECT_EQ(Services::recordedApplication()->toasts.back(), "No Video is Availble, Please Try Later.");
}

}  // namespace
}  // namespace zestoria::test
