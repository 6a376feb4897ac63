#include <gtest/gtest.h>

#include <algorithm>

#include "menus/MenuHarness.h"
#include "menus/StreamVideo.h"
#include "platform/Image.h"
#include "platform/RecordingApplicationServices.h"
#include "platform/RecordingAudioService.h"
#include "platform/Services.h"

namespace zestoria::test {
namespace {

// The splash video of the "Main Menu" scene, played once per run over the stand-in player.
class SplashVideoTest : public MenuTest {
 protected:
  SplashVideoTest() { returningPlayer(); }  // consent 2: the analytics gate lets the events out

  static int firstOpens() {
    const auto& events = Services::recordedAnalytics()->events;
    return static_cast<int>(std::count_if(events.begin(), events.end(), [](const auto& e) { return e.name == "first_open"; }));
  }
  static bool logged(const LogCapture& log, const std::string& line) {
    return std::find(log.lines().begin(), log.lines().end(), line) != log.lines().end();
  }
  VideoPlayer* player() const {
    GameObject* splash = object("SplashVideo");
    return splash ? splash->getComponent<VideoPlayer>() : nullptr;
  }
  // Loads the menu and runs frames until the one in which the splash video starts.
  void loadUntilStarted(const std::string& clip = "") {
    engine.scenes().loadScene(kMenuScene);
    step();  // the scene is built at the end of this frame
    if (!clip.empty()) object("SplashVideo")->getComponent<StreamVideo>()->videoToPlay = clip;
    step();
  }
  // Frames from now until the splash is hidden (at most limit).
  int framesUntilHidden(int limit) {
    for (int frames = 0; frames <= limit; ++frames, step())
      if (!isShown("SplashVideo")) return frames;
    return -1;
  }
};

TEST_F(SplashVideoTest, PlaysOncePerRunAndSendsFirstOpenAtEveryStart) {
  LogCapture log;
  loadUntilStarted();
  EXPECT_EQ(firstOpens(), 1);
  ASSERT_NE(player(), nullptr);
  // Prepared within the frame: it plays at once, with its sound, and without the 1 s wait.
  EXPECT_TRUE(player()->isPlaying());
  EXPECT_EQ(player()->clip(), "splash");
  EXPECT_FALSE(logged(log, "Preparing Video"));
  EXPECT_TRUE(logged(log, "Playing Video"));
  EXPECT_FALSE(isShown("SplashVideoLoading"));
  EXPECT_TRUE(object("SplashVideo")->getComponent<Image>()->enabled());
  EXPECT_EQ(Services::recordedAudio()->effects.back().clip, "splashVideo");
  EXPECT_EQ(Services::recordedApplication()->calls.back(), "runInBackground 1");

  // Hidden when the 3 s clip ends, its sound stopped with it.
  EXPECT_EQ(framesUntilHidden(400), 180);
  EXPECT_TRUE(logged(log, "Done Playing Video"));
  EXPECT_EQ(Services::recordedAudio()->calls.back(), "stopEffects");

  // A second load in the same run hides it without playing.
  loadUntilStarted();
  EXPECT_EQ(firstOpens(), 2);
  EXPECT_FALSE(isShown("SplashVideo"));
  EXPECT_EQ(player(), nullptr);
}

TEST_F(SplashVideoTest, AVideoNotYetPreparedPlaysAfterTheOneSecondWait) {
  VideoPlayer::holdPreparation(true);
  LogCapture log;
  loadUntilStarted();
  ASSERT_NE(player(), nullptr);
  EXPECT_TRUE(logged(log, "Preparing Video"));
  EXPECT_TRUE(isShown("SplashVideoLoading"));
  step(10);
  VideoPlayer::holdPreparation(false);  // ready well within the second; the wait still runs out
  step(49);
  EXPECT_FALSE(player()->isPlaying());
  EXPECT_TRUE(isShown("SplashVideoLoading"));
  step();
  EXPECT_TRUE(player()->isPlaying());
  EXPECT_FALSE(isShown("SplashVideoLoading"));
  EXPECT_EQ(framesUntilHidden(400), 180);
}

TEST_F(SplashVideoTest, AVideoStillUnpreparedOrUnknownIsHiddenAtTheNextFrame) {
  {
    VideoPlayer::holdPreparation(true);
    loadUntilStarted();
    step(59);
    EXPECT_TRUE(isShown("SplashVideo"));
    step();  // told to play after the one wait; it does not, so it counts as ended
    EXPECT_EQ(framesUntilHidden(5), 1);
    EXPECT_EQ(firstOpens(), 1);
  }
  VideoPlayer::holdPreparation(false);
  AdsManager::isSplashDone = false;  // the next run
  loadUntilStarted("noSuchClip");
  EXPECT_TRUE(isShown("SplashVideo"));
  EXPECT_EQ(framesUntilHidden(5), 1);
}

}  // namespace
}  // namespace zestoria::test
