/*
 * Checks the static ad, rating and mail helpers of AdsUtility against recorders, so each request
 * ends as a text line or an opened address that can be compared. An interstitial request passes a
 * time check against the ad clock, which the remote values start, and then goes through the live
 * NuAdsManager to the ads service. Tests of the spacing therefore start the remote values first
 * and move the wall clock by hand. Banners and native ads are called on the manager directly and
 * do not depend on that clock.
 */
#include <algorithm>

#include "CoreServicesFixture.h"
#include "platform/RecordingAdsService.h"
#include "platform/RecordingApplicationServices.h"
#include "platform/RecordingRemoteValues.h"
#include "services/AdsUtility.h"
#include "services/NuAdsManager.h"

namespace zestoria::test {
namespace {

class AdsUtilityTest : public CoreServicesTest {
 protected:
  AdsUtilityTest() { ads = engine.createObject("Ads")->addComponent<NuAdsManager>(); }
  std::vector<std::string>& adCalls() { return Services::recordedAds()->calls; }
  RecordingApplicationServices& app() { return *Services::recordedApplication(); }
  // Counts by prefix, because the placement number follows the word and banner or native calls
  // share the same list.
  int interstitials() const {
    const auto& calls = Services::recordedAds()->calls;
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [](const std::string& c) { return c.rfind("interstitial", 0) == 0; }));
  }

  // Belongs to its game object, so it must not be used after a test destroys that object.
  NuAdsManager* ads = nullptr;
};

TEST_F(AdsUtilityTest, InterstitialNeedsStrictlyMoreThanAdDelaySinceTheLastAllowedOne) {
  RemoteValues::Instance().iniliaze();  // starts the ad clock
  struct Request {
    double secondsLater;
    bool shown;
  };
  // Each row is measured from the row before it.
  const std::vector<Request> requests = {
      {20.0, false},  // exactly AdDelay after the start: refused
      {0.5, true},    // 20.5 s after the start: shown, the clock starts again
      {5.0, false},   // 5 s after the shown one
      {15.0, false},  // 20 s after it: the refusals did not move the clock
      {0.001, true},  // just over 20 s
      {21.0, true},
  };
  int expected = 0;
  for (size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(i);
    // The clock moves on from the previous row, shown or refused. Rows three and four add 5 and 15
    // s to reach exactly 20 s after the last shown ad, which is still refused; one more
    // millisecond passes.
    wallClock().advanceSeconds(requests[i].secondsLater);
    AdsUtility::showAd(7);
    // The running total goes 0, 1, 1, 1, 2, 3, so a wrong row fails at its own index.
    expected += requests[i].shown ? 1 : 0;
    EXPECT_EQ(interstitials(), expected);
  }
  EXPECT_EQ(adCalls().back(), "interstitial 7");
}

TEST_F(AdsUtilityTest, NothingIsShownBeforeTheRemoteValuesStart) {
  wallClock().advanceSeconds(3600);
  AdsUtility::showAd(2);
  EXPECT_EQ(interstitials(), 0);
  RemoteValues::Instance().iniliaze();
  // The hour waited beforehand does not count: the time since the start is zero here.
  AdsUtility::showAd(2);
  EXPECT_EQ(interstitials(), 0) << "the clock starts with the remote values";
}

TEST_F(AdsUtilityTest, FetchedAdDelayOfZeroAllowsEveryRequestOnceTimeHasPassed) {
  RemoteValues::Instance().iniliaze();
  Services::recordedRemoteValues()->finishFetch({{"AdDelay", "0"}}, wallClock().utcMillis());
  // Lets the fetched delay arrive before the first request.
  step();
  // No time has passed, and 0 is not more than 0, so even a zero delay refuses this one.
  AdsUtility::showAd(3);
  EXPECT_EQ(interstitials(), 0);
  // One millisecond is enough, and it is needed again before the next request because the shown ad
  // restarts the clock.
  wallClock().advance(1);
  AdsUtility::showAd(3);
  wallClock().advance(1);
  AdsUtility::showAd(3);
  EXPECT_EQ(interstitials(), 2);
}

TEST_F(AdsUtilityTest, ClockSetBackRestartsTheSpacingInsteadOfBlockingAds) {
  RemoteValues::Instance().iniliaze();
  wallClock().advanceSeconds(-3600);
  // This request finds the start lying an hour in the future and restarts the clock from now.
  // Without that, the next one would measure about -3580 s and ads would stay blocked for over an
  // hour.
  AdsUtility::showAd(9);
  wallClock().advanceSeconds(20.5);
  AdsUtility::showAd(9);
  EXPECT_EQ(interstitials(), 1);
}

TEST_F(AdsUtilityTest, WithoutTheAdWrapperARequestDoesNotUseUpTheClock) {
  RemoteValues::Instance().iniliaze();
  wallClock().advanceSeconds(30);
  engine.destroy(ads->gameObject());
  step();
  LogCapture log;
  AdsUtility::showAd(5);
  EXPECT_TRUE(log.contains("no NuAdsManager"));
  NuAdsManager* again = engine.createObject("Ads again")->addComponent<NuAdsManager>();
  EXPECT_EQ(NuAdsManager::Instance.get(), again);
  // The wall clock has not moved since the failed request. The ad shows only because the 30 s are
  // still unspent; had the failure restarted the clock, the time since would be zero.
  AdsUtility::showAd(5);
  EXPECT_EQ(adCalls(), (std::vector<std::string>{"interstitial 5"}));
}

TEST_F(AdsUtilityTest, ExitAdOpensTheExitDialogThenAsksForPlacementZero) {
  RemoteValues::Instance().iniliaze();
  // 25 s exceeds the delay of 20, so the exit ad passes the same spacing check.
  wallClock().advanceSeconds(25);
  AdsUtility::showExitAd();
  EXPECT_EQ(app().calls, (std::vector<std::string>{"exitDialog"}));
  EXPECT_EQ(adCalls(), (std::vector<std::string>{"interstitial 0"}));
}

TEST_F(AdsUtilityTest, BannersHideBothViewsBeforeShowingAndNativeAdsGoToTheirPanel) {
  ads->ShowBanner(9);
  ads->ShowBanner(9);
  GameObject* panel = engine.createObject("NativePanel");
  ads->ShowNativeAds(panel, 1);
  // Without a panel no request goes out, so the expected list holds a single showNative.
  ads->ShowNativeAds(nullptr, 1);
  ads->HideNativeAds(9);
  EXPECT_EQ(adCalls(), (std::vector<std::string>{"hideBanner 0", "hideBanner 1", "showBanner 0 9", "hideBanner 0",
                                                 "hideBanner 1", "showBanner 0 9", "showNative 1 NativePanel",
                                                 "hideNative 9"}));
}

TEST_F(AdsUtilityTest, RateAppOpensTheStorePageFromTheSettings) {
  AdsUtility::openRateApp();
  EXPECT_TRUE(app().opened.empty()) << "no address without the setting";
  // The setting ends in "id=" and the application's identifier is appended to it.
  app().settings["rateUrl"] = "https://zestoria.example/store/details?id=";
  AdsUtility::openRateApp();
  EXPECT_EQ(app().opened, (std::vector<std::string>{"https://zestoria.example/store/details?id=test.zestoria"}));
}

TEST_F(AdsUtilityTest, FeedbackMailEscapesSpacesAsPercentTwentyAndRefusesOddAddresses) {
  AdsUtility::sendFeedbackEmail("support@zestoria.example");
  ASSERT_EQ(app().opened.size(), 1u);
  EXPECT_EQ(app().opened[0],
            "mailto:support@zestoria.example?subject=Issues%20With%3A%20Zestoria%20Platform%3A%20Test"
            "&body=Please%20Type%20Your%20Feedback%20Below");
  EXPECT_EQ(app().opened[0].find('+'), std::string::npos);

  // Each of these lacks a part around the @, or holds a space, ? or & that would break the link or
  // add fields to it. The count stays at the one mail opened above.
  for (const char* address : {"", "support", "@zestoria.example", "a@b?cc=x@y", "a@b&body=x", "a b@c"}) {
    SCOPED_TRACE(address);
    AdsUtility::sendFeedbackEmail(address);
    EXPECT_EQ(app().opened.size(), 1u);
  }
}

// Encoding works byte by byte, so the two UTF-8 bytes of an accented e become two escapes. A
// literal plus becomes %2B, since mail programs may show a plus as it is instead of as a space.
TEST_F(AdsUtilityTest, EscapeUrlPercentEncodesUtf8AndNeverWritesPlus) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a b", "a%20b"}, {"a+b", "a%2Bb"}, {"Zestoria-1.0_x~", "Zestoria-1.0_x~"},
      {"caf\xC3\xA9", "caf%C3%A9"}, {"?&=%", "%3F%26%3D%25"}, {"", ""},
  };
  for (const auto& [raw, escaped] : cases) EXPECT_EQ(AdsUtility::MyEscapeURL(raw), escaped) << raw;
}

TEST_F(AdsUtilityTest, AdEventsOnlyWriteDebugLines) {
  LogCapture log;
  Services::recordedAds()->endRewardedVideo(11, true);
  Services::recordedAds()->endRewardedVideo(11, false);
  // The completed video writes a completed and a closed line, the abandoned one only a closed
  // line: 2 + 1 = 3.
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_TRUE(log.contains("Sample: onRewardedVideoAdCompleted called"));
  EXPECT_TRUE(log.contains("Sample: onRewardedVideoAdClosed called"));

  engine.destroy(ads->gameObject());
  step();
  // Drops the earlier lines so that only the last video could fill the log.
  log.clear();
  Services::recordedAds()->endRewardedVideo(11, true);
  EXPECT_TRUE(log.lines().empty()) << "a destroyed manager no longer listens";
}

}  // namespace
}  // namespace zestoria::test
