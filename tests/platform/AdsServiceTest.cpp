/*
 * Drives two ad services: a local one whose ads run down on the time given to update, and a
 * recorder that notes requests as text for comparison. LocalAdsTest registers its listener in the
 * constructor, so the end of a rewarded video lands in ended; tests move time with runFrames or
 * cut an ad short with close. The local service shows nothing until initialise has been called.
 * With the recorder no time passes, and the test raises the end of a video itself.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/LocalAdsService.h"
#include "platform/RecordingAdsService.h"

namespace zestoria::test {
namespace {

struct Ended {
  int placement;
  bool watched;
  friend bool operator==(const Ended&, const Ended&) = default;
};

class LocalAdsTest : public EngineTest {
 protected:
  LocalAdsTest() {
    ads.addRewardedVideoListener([this](int placement, bool watched) { ended.push_back({placement, watched}); });
  }
  // Updates the service directly, without stepping the engine. A step is 1/60 s, so 60 frames make
  // one second.
  void runFrames(int frames) {
    for (int i = 0; i < frames; ++i) ads.update(kStep);
  }
  LocalAdsService ads;
  std::vector<Ended> ended;
};

TEST_F(LocalAdsTest, NothingShowsBeforeTheServiceStarts) {
  ads.showInterstitial(2);
  ads.showBanner(AdsService::kNormalBannerView, 9);
  ads.showRewardedVideo(11);
  EXPECT_FALSE(ads.isRewardedVideoAvailable(11));
  EXPECT_EQ(ads.fullScreen(), nullptr);
  EXPECT_TRUE(ads.banners().empty());
}

TEST_F(LocalAdsTest, RewardedVideoEndsAsWatchedAfterThreeSecondsOfRealTime) {
  ads.initialise(true);
  ASSERT_TRUE(ads.isRewardedVideoAvailable(11));
  ads.showRewardedVideo(11);
  ASSERT_NE(ads.fullScreen(), nullptr);
  EXPECT_EQ(ads.fullScreen()->label, "Rewarded video (placement 11)");
  EXPECT_FALSE(ads.isRewardedVideoAvailable(11)) << "one full-screen ad at a time";
  // Three seconds are 180 frames: after 179 one frame of 1/60 s is left, and the next one raises
  // the event.
  runFrames(179);
  EXPECT_TRUE(ended.empty());
  EXPECT_NEAR(ads.fullScreen()->secondsLeft, 1.0 / 60, 1e-9);
  runFrames(1);
  EXPECT_EQ(ended, (std::vector<Ended>{{11, true}}));
  EXPECT_EQ(ads.fullScreen(), nullptr);
  runFrames(300);
  EXPECT_EQ(ended.size(), 1u) << "one end event per video";
  EXPECT_TRUE(ads.isRewardedVideoAvailable(11));
}

TEST_F(LocalAdsTest, ClosingBeforeTheEndReportsNotWatched) {
  ads.initialise(false);
  ads.showRewardedVideo(11);
  runFrames(60);
  ads.close();
  EXPECT_EQ(ended, (std::vector<Ended>{{11, false}}));
  ads.showInterstitial(7);
  EXPECT_EQ(ads.fullScreen()->label, "Advertisement (placement 7)");
  ads.close();
  EXPECT_EQ(ended.size(), 1u) << "an interstitial raises no rewarded event";
  EXPECT_EQ(ads.fullScreen(), nullptr);
}

TEST_F(LocalAdsTest, OneBannerPerViewAndNativeAdsFollowTheirSlot) {
  ads.initialise(true);
  ads.showBanner(AdsService::kNormalBannerView, 9);
  // The second request for the same view replaces the first, so three requests leave two banners
  // and the first carries placement 1.
  ads.showBanner(AdsService::kNormalBannerView, 1);
  ads.showBanner(AdsService::kBigBannerView, 9);
  ASSERT_EQ(ads.banners().size(), 2u);
  EXPECT_EQ(ads.banners()[0].label, "Banner (placement 1)");
  ads.hideBanner(AdsService::kNormalBannerView);
  ads.hideBanner(AdsService::kBigBannerView);
  EXPECT_TRUE(ads.banners().empty());

  GameObject* panel = engine.createObject("nativePanel");
  ads.showNativeAd(9, panel);
  ads.showNativeAd(1, panel);
  // Hiding goes by placement: both ads use the same panel, yet the one of placement 1 stays.
  ads.hideNativeAd(9);
  ASSERT_EQ(ads.nativeAds().size(), 1u);
  EXPECT_EQ(ads.nativeAds()[0].slot.get(), panel);
  engine.destroy(panel);
  // The engine steps first so that the destroy is complete when update looks at the slot.
  step();
  ads.update(kStep);
  EXPECT_TRUE(ads.nativeAds().empty()) << "a native ad whose panel is gone is dropped";
}

TEST(RecordingAdsTest, KeepsRequestsInOrderAndDeliversScriptedEnds) {
  RecordingAdsService ads;
  std::vector<std::string> heard;
  // Declared before the listeners because the first one captures it by reference and reads it when
  // an event comes, after the second has registered. The first event removes the second listener
  // before its turn, so heard holds lines from the first alone.
  int second = 0;
  ads.addRewardedVideoListener([&](int p, bool w) {
    heard.push_back(str("first ", p, " ", w));
    ads.removeRewardedVideoListener(second);  // a listener may unsubscribe another mid-event
  });
  second = ads.addRewardedVideoListener([&](int p, bool w) { heard.push_back(str("second ", p, " ", w)); });

  ads.initialise(true);
  ads.showInterstitial(2);
  ads.hideBanner(0);
  ads.hideBanner(1);
  ads.showBanner(0, 9);
  ads.rewardedVideoAvailable = false;
  EXPECT_FALSE(ads.isRewardedVideoAvailable(11));
  ads.loadRewardedVideo(11);
  ads.showRewardedVideo(11);
  ads.endRewardedVideo(11, true);
  ads.endRewardedVideo(11, false);
  EXPECT_EQ(ads.calls, (std::vector<std::string>{"initialise consent=1", "interstitial 2", "hideBanner 0", "hideBanner 1",
                                                 "showBanner 0 9", "rewardedAvailable? 11", "loadRewarded 11",
                                                 "showRewarded 11"}));
  EXPECT_EQ(heard, (std::vector<std::string>{"first 11 1", "first 11 0"}));
}

}  // namespace
}  // namespace zestoria::test
