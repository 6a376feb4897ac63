/*
 * Clicks at chosen points of the overlay and checks the outcome from several sides: click tells
 * whether the overlay took the click, modal whether it holds back the whole game, and the local
 * ads or application service what the click changed. Each test first puts an ad, a banner or a
 * dialog up through its service; the overlay is not told about it directly.
 */
#include "DesktopOverlay.h"

#include <gtest/gtest.h>

#include "platform/LocalAdsService.h"
#include "platform/LocalApplicationServices.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace zestoria::test {
namespace {

// Clicks only: nothing is drawn, so no renderer is needed.
class DesktopOverlayTest : public ::testing::Test {
 protected:
  DesktopOverlayTest() {
    Log::setQuiet(true);
    // The recorders go in first and the two local services are set over them, so this order must
    // stay.
    Services::useRecorders();
    Services::setAds(std::make_unique<LocalAdsService>());
    Services::setApplication(std::make_unique<LocalApplicationServices>(
        LocalApplicationServices::Settings{}, [](const std::string&) { return true; }));
    ads = Services::localAds();
    app = Services::localApplication();
    ads->initialise(true);
    // The listener keeps the fixture's this pointer, so it may be called only while the fixture
    // lives.
    ads->addRewardedVideoListener([this](int, bool watched) { ended.push_back(watched); });
  }
  ~DesktopOverlayTest() override {
    // A destructor's body runs before the members are destroyed, so ended still exists while the
    // services change.
    Services::useRecorders();
    Log::setQuiet(false);
  }

  // The order of these three matters: renderer is built from fonts and overlay from renderer.
  FontCache fonts{nullptr};
  DesktopRenderer renderer{nullptr, fonts};
  DesktopOverlay overlay{renderer};
  LocalAdsService* ads = nullptr;
  LocalApplicationServices* app = nullptr;
  std::vector<bool> ended;
};

TEST_F(DesktopOverlayTest, AFullScreenAdTakesEveryClickAndItsCloseButtonEndsIt) {
  EXPECT_FALSE(overlay.click({0, 0}));  // nothing shows: the game gets the click
  EXPECT_FALSE(overlay.modal());
  ads->showRewardedVideo(11);
  EXPECT_TRUE(overlay.modal());
  EXPECT_TRUE(overlay.click({-700, -400}));  // taken, but not a close
  EXPECT_NE(ads->fullScreen(), nullptr);
  EXPECT_TRUE(overlay.click(DesktopOverlay::kAdClose));
  EXPECT_EQ(ads->fullScreen(), nullptr);
  EXPECT_EQ(ended, std::vector<bool>{false});  // closed early: not watched
  EXPECT_FALSE(overlay.modal());
}

TEST_F(DesktopOverlayTest, BannersCatchClicksOnThemOnly) {
  ads->showBanner(AdsService::kNormalBannerView, 3);
  EXPECT_TRUE(overlay.click({0, -500}));  // along the bottom edge
  EXPECT_FALSE(overlay.click({0, 300}));
  // Unlike the ad and the dialog, a banner leaves the overlay non-modal.
  EXPECT_FALSE(overlay.modal());
}

TEST_F(DesktopOverlayTest, TheExitDialogLeavesOrStays) {
  app->showExitDialog();
  EXPECT_TRUE(overlay.modal());
  EXPECT_TRUE(overlay.click({0, 400}));  // beside the buttons: still the dialog's
  EXPECT_TRUE(app->exitDialogShowing());
  EXPECT_TRUE(overlay.click(DesktopOverlay::kExitStay));
  EXPECT_FALSE(app->exitDialogShowing());
  EXPECT_FALSE(app->quitRequested());
  // Stay closed the dialog, so it has to be up again before Leave can be clicked.
  app->showExitDialog();
  EXPECT_TRUE(overlay.click(DesktopOverlay::kExitLeave));
  EXPECT_TRUE(app->quitRequested());
}

}  // namespace
}  // namespace zestoria::test
