/*
 * Checks the loop that turns uneven real time into whole game steps. The first test feeds
 * addRealTime with made-up durations and reads how many steps are due, without an engine. The
 * engine tests call step themselves and watch what it passes on: a back key press to the game, and
 * time to the local ads. The loop remembers owed time and a pending press between calls, so the
 * order of the calls matters.
 */
#include "FixedStepLoop.h"

#include <limits>

#include "platform/EngineFixture.h"
#include "platform/Input.h"
#include "platform/LocalAdsService.h"
#include "platform/Services.h"

namespace zestoria::test {
namespace {

TEST(FixedStepLoopTest, RunsWholeStepsOfRealTimeAndDropsALongStall) {
  FixedStepLoop loop;
  const double step = FixedStepLoop::kStep;
  EXPECT_EQ(loop.addRealTime(step * 0.6), 0);
  // 0.6 + 0.6 makes 1.2 steps: one is due and 0.2 stays owed.
  EXPECT_EQ(loop.addRealTime(step * 0.6), 1);  // the remainder carries over
  // With the 0.2 still owed this makes 2.2 steps, so two are due.
  EXPECT_EQ(loop.addRealTime(step * 2.0), 2);
  // A second-long stall runs a few steps, not sixty, and leaves nothing owed.
  EXPECT_EQ(loop.addRealTime(1.0), FixedStepLoop::kMaxCatchUpSteps);
  EXPECT_EQ(loop.addRealTime(0.0), 0);
  // A clock that went backwards, or nonsense, adds nothing.
  EXPECT_EQ(loop.addRealTime(-5.0), 0);
  EXPECT_EQ(loop.addRealTime(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(loop.addRealTime(std::numeric_limits<double>::infinity()), 0);
  loop.addRealTime(step * 0.9);
  loop.resetRealTime();
  // Without the reset, 0.9 + 0.5 would make at least 1.4 steps and one would be due.
  EXPECT_EQ(loop.addRealTime(step * 0.5), 0);
}

// Notes every frame in which the game saw the back key.
class BackKeyWatcher final : public Component {
  Z_COMPONENT(BackKeyWatcher)
 public:
  // One entry for each update, so the position in seen is the number of the frame.
  void update() override { seen.push_back(Input::backPressed()); }
  std::vector<bool> seen;
};

class FixedStepLoopEngineTest : public EngineTest {
 protected:
  FixedStepLoopEngineTest() { Services::useRecorders(); }
  ~FixedStepLoopEngineTest() override { Services::useRecorders(); }
  FixedStepLoop loop;
};

TEST_F(FixedStepLoopEngineTest, TheBackKeyIsSeenInExactlyTheNextFrame) {
  auto* watcher = GameObject::create("watcher")->addComponent<BackKeyWatcher>();
  loop.step(engine);
  loop.pressBack();
  EXPECT_FALSE(Input::backPressed());  // not between frames
  loop.step(engine);
  loop.step(engine);
  loop.pressBack();
  loop.pressBack();  // twice before a frame is still one press
  loop.step(engine);
  loop.step(engine);
  // The presses came before the second and the fourth of the five steps.
  EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true, false, true, false}));
  EXPECT_FALSE(Input::backPressed());
}

TEST_F(FixedStepLoopEngineTest, StepsDriveTheLocalAdsAndNoticeAQuit) {
  Services::setAds(std::make_unique<LocalAdsService>());
  LocalAdsService* ads = Services::localAds();
  ASSERT_NE(ads, nullptr);
  std::vector<bool> ended;
  // The lambda refers to the local ended, so it may be called only while this test body runs.
  ads->addRewardedVideoListener([&](int, bool watched) { ended.push_back(watched); });
  ads->initialise(true);
  ads->showRewardedVideo(11);
  // Adding 0.5 rounds to the nearest whole step. The cast alone cuts off, so a quotient a hair
  // under n would give n - 1 and the checks below would sit one step too early.
  const int stepsOfVideo = static_cast<int>(LocalAdsService::kRewardedVideoSeconds / FixedStepLoop::kStep + 0.5);
  for (int i = 0; i < stepsOfVideo - 1; ++i) loop.step(engine);
  EXPECT_TRUE(ended.empty());
  loop.step(engine);
  EXPECT_EQ(ended, std::vector<bool>{true});

  EXPECT_FALSE(FixedStepLoop::quitRequested(engine));
  // The application service is a recorder here, so quit ends nothing by itself and the loop can
  // still be asked.
  Services::application().quit();
  EXPECT_TRUE(FixedStepLoop::quitRequested(engine));
}

}  // namespace
}  // namespace zestoria::test
