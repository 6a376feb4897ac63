/*
 * Drives the limit box frame by frame in its two uses: kind 0 counts seconds down and reports a
 * time-out to the controller, kind 1 counts customers and moves only when told to. At 60 frames a
 * second, most checks look at frame 59 and again at frame 60, which pins the change to the exact
 * frame. Stopping, pausing and adding time differ in whether the clock still counts as running and
 * when its next second begins. The static play mode is set before each test and reset after it.
 */
#include "level/TimerOrCustomer.h"

#include <gtest/gtest.h>

#include <string>

#include "level/GameManager.h"
#include "level/UiMAnager.h"
#include "platform/EngineFixture.h"
#include "platform/Image.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "services/AdsManager.h"

namespace zestoria::test {
namespace {

// The limit box wired to the interface and a level controller that is not set up (disabled), so the
// clock's expiry can be seen as the controller's time-out.
class TimerOrCustomerTest : public EngineTest {
 protected:
  TimerOrCustomerTest() {
    Services::useRecorders();
    AdsManager::CURRMODE = AdsManager::MODE_NONE;
    gm = engine.createObject("GameManager")->addComponent<GameManager>();
    gm->setEnabled(false);
    auto* ui = engine.createObject("Interface")->addComponent<UiMAnager>();
    ui->gameManager = gm;
    GameObject* box = engine.createObject("LimitBox");
    clock = box->addComponent<TimerOrCustomer>();
    clock->uiManager = ui;
    clock->textOfTask = engine.createObject("Count", box)->addComponent<Text>("scene");
    clock->customerOfTimer = engine.createObject("Icon", box)->addComponent<Image>("scene icon");
    clock->customerOrTimerSprite = {"clock", "customer"};
    // The seconds one addSecondsTime call adds: an expired clock goes from 0 to 30, one at 10 goes
    // to 40.
    clock->timeToAdd = 30;
  }
  ~TimerOrCustomerTest() override { AdsManager::CURRMODE = -1; }

  const std::string& shown() { return clock->textOfTask->text(); }

  GameManager* gm = nullptr;
  TimerOrCustomer* clock = nullptr;
};

TEST_F(TimerOrCustomerTest, ClockCountsDownEverySecondAndEndsTheLevelOnce) {
  struct Case {
    int seconds;
    int ticks;  // a count of 0 or less still runs one tick
  };
  // The count drops before the end is tested, so a start of 0 shows "0" for a second, then "-1",
  // and ends the level there.
  for (const Case& c : {Case{3, 3}, Case{1, 1}, Case{0, 1}}) {
    SCOPED_TRACE(c.seconds);
    gm->isTimeOut = false;
    clock->setTargetIconAndText(0, c.seconds);
    EXPECT_EQ(clock->customerOfTimer->sprite(), "clock");
    EXPECT_TRUE(clock->isTimeRunning);
    EXPECT_EQ(shown(), std::to_string(c.seconds));
    for (int tick = 1; tick <= c.ticks; ++tick) {
      // One frame short of a second: the old number must still stand and the level must not have
      // ended early, even in the last second.
      step(59);
      EXPECT_EQ(shown(), std::to_string(c.seconds - tick + 1));
      EXPECT_FALSE(gm->isTimeOut);
      step();
      EXPECT_EQ(shown(), std::to_string(c.seconds - tick));
    }
    EXPECT_TRUE(gm->isTimeOut);
    EXPECT_FALSE(clock->isTimeRunning);
    // Cleared so that a second report would show: a clock still ticking would raise it again
    // within these two seconds.
    gm->isTimeOut = false;
    step(120);
    EXPECT_EQ(shown(), std::to_string(c.seconds - c.ticks));
    EXPECT_FALSE(gm->isTimeOut);
  }
}

TEST_F(TimerOrCustomerTest, StoppedClockStaysStoppedThroughAResume) {
  clock->setTargetIconAndText(0, 20);
  // One and a half seconds: one tick, 20 to 19, and half of the next second already used when the
  // clock is stopped.
  step(90);
  clock->stopTime();
  EXPECT_FALSE(clock->isTimeRunning);
  clock->resumeClockTime();
  // Five seconds; a clock revived by the resume would read 14 by now.
  step(300);
  EXPECT_EQ(shown(), "19");
  EXPECT_FALSE(gm->isTimeOut);
}

TEST_F(TimerOrCustomerTest, ResumeAfterAPauseWaitsAFullSecond) {
  clock->setTargetIconAndText(0, 10);
  step(30);
  Time::setTimeScale(0.0f);
  // With the time scale at 0 these frames add no clock time, however many run.
  step(300);
  EXPECT_EQ(shown(), "10");
  EXPECT_TRUE(clock->isTimeRunning);  // frozen, not stopped
  Time::setTimeScale(1.0f);
  // Starts the second afresh. If the half second from before the pause still counted, the box
  // would change after 30 frames instead of 60.
  clock->resumeClockTime();
  step(59);
  EXPECT_EQ(shown(), "10");
  step();
  EXPECT_EQ(shown(), "9");
}

TEST_F(TimerOrCustomerTest, ExtraSecondsRestartTheClockWithoutRedrawing) {
  // After expiry: the box keeps 0 for a second, then shows the new count minus one.
  clock->setTargetIconAndText(0, 1);
  step(60);
  ASSERT_TRUE(gm->isTimeOut);
  gm->isTimeOut = false;
  clock->addSecondsTime();
  EXPECT_TRUE(clock->isTimeRunning);
  step(59);
  EXPECT_EQ(shown(), "0");
  step();
  EXPECT_EQ(shown(), "29");
  // The box reads 29 here, so 29 more seconds bring it to 0. The flag was cleared after the first
  // expiry, so it can only come from this one.
  step(29 * 60);
  EXPECT_EQ(shown(), "0");
  EXPECT_TRUE(gm->isTimeOut);  // a second run-out ends the level again

  // While running: the seconds are added and the current second starts over.
  clock->setTargetIconAndText(0, 10);
  step(30);
  // The count becomes 40 at once but the box keeps 10 until the next tick, which comes a full 60
  // frames later and shows 39.
  clock->addSecondsTime();
  EXPECT_EQ(shown(), "10");
  step(59);
  EXPECT_EQ(shown(), "10");
  step();
  EXPECT_EQ(shown(), "39");
}

TEST_F(TimerOrCustomerTest, CustomerCounterShowsCustomersNotYetSent) {
  clock->setTargetIconAndText(1, 3);
  EXPECT_EQ(clock->customerOfTimer->sprite(), "customer");
  EXPECT_FALSE(clock->isTimeRunning);
  // Two seconds pass without a change, as only subtractCustomer moves this counter.
  step(120);
  EXPECT_EQ(shown(), "3");
  // The fourth call finds 0 and stays there. It leaves no debt either: a hidden -1 would make the
  // count after the offer 2, not 3.
  for (const char* expected : {"2", "1", "0", "0"}) {
    clock->subtractCustomer();
    EXPECT_EQ(shown(), expected);
  }
  // The more-customers offer: 4 without a redraw, 3 once the next customer is sent.
  clock->decreaseCustomer();
  EXPECT_EQ(shown(), "0");
  clock->subtractCustomer();
  EXPECT_EQ(shown(), "3");
}

TEST_F(TimerOrCustomerTest, CustomerCountingNeverTouchesARunningClock) {
  clock->setTargetIconAndText(0, 5);
  clock->subtractCustomer();
  // In clock use this field holds the seconds left; had the call taken one, the box would read 3
  // after the next second.
  EXPECT_EQ(clock->totalToDecrease, 5);
  step(60);
  EXPECT_EQ(shown(), "4");
}

TEST_F(TimerOrCustomerTest, BuffetTablesLeaveTheBoxAsTheSceneShowsIt) {
  // Must come before the set-up call, which is where the mode is looked at: the 90 is never drawn
  // and no countdown starts.
  AdsManager::CURRMODE = AdsManager::MODE_BUFFET_TABLE1;
  clock->setTargetIconAndText(0, 90);
  EXPECT_EQ(shown(), "scene");
  EXPECT_EQ(clock->customerOfTimer->sprite(), "scene icon");
  EXPECT_FALSE(clock->isTimeRunning);
  step(120);
  EXPECT_EQ(shown(), "scene");
}

}  // namespace
}  // namespace zestoria::test
