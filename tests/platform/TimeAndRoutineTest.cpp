/*
 * Checks coroutine waits, delayed calls by name and their dependence on game time, frame by frame.
 * A test starts work on a Waiter, advances the engine with step(), and reads the frame number or
 * log the Waiter wrote on resuming. Steps last 1/60 s, so a wait of 0.1 s ends after 6 of them.
 */
#include "platform/EngineFixture.h"

namespace zestoria::test {
namespace {

struct Waiter final : Component {
  Z_COMPONENT(Waiter)
 public:
  Waiter() {
    // invoke() finds its method by this string, so a name that was not bound is logged and not
    // called.
    bindInvoke("ding", &Waiter::ding);
  }
  std::vector<std::string> log;
  // -1 means no routine has resumed yet. Routines on one Waiter share this field, so a later one
  // overwrites it.
  int64_t resumedFrame = -1;
  int dings = 0;
  void ding() { ++dings; }

  Routine waitHalf() {
    log.push_back("first");
    co_await seconds(0.5);
    resumedFrame = Time::frameCount();
    log.push_back("after");
  }
  Routine waitSeconds(double s) {
    co_await seconds(s);
    resumedFrame = Time::frameCount();
  }
  Routine oneFrame() {
    co_await nextFrame();
    resumedFrame = Time::frameCount();
  }
  Routine outer() {
    log.push_back("outer-begin");
    co_await inner();
    log.push_back("outer-end");
  }
  Routine inner() {
    log.push_back("inner-begin");
    co_await seconds(0.1);
    log.push_back("inner-end");
  }
};

class RoutineTest : public EngineTest {
 protected:
  // The base class is constructed before this initializer runs, so the engine already exists when
  // the object is created.
  Waiter* w = GameObject::create("w")->addComponent<Waiter>();
};

TEST_F(RoutineTest, HalfSecondAtSixtyHertzResumesOnFrameThirtyWithoutDrift) {
  w->startRoutine(w->waitHalf());
  EXPECT_EQ(w->log, (std::vector<std::string>{"first"}));  // the first step ran inside startRoutine
  step(29);
  EXPECT_EQ(w->resumedFrame, -1);
  step(1);
  EXPECT_EQ(w->resumedFrame, 30);
  step(90);
  EXPECT_EQ(Time::time(), 2.0);  // exact, not 1.9999
}

TEST_F(RoutineTest, StopIsHarmlessOnStaleNullAndFinishedHandles) {
  RoutineHandle h = w->startRoutine(w->waitSeconds(0.1));
  w->stopRoutine(h);
  w->stopRoutine(h);
  w->stopRoutine({});
  // A handle value that was never handed out must be ignored just like the stale and null ones
  // above.
  w->stopRoutine({987654});
  step(10);
  EXPECT_EQ(w->resumedFrame, -1);
  RoutineHandle done = w->startRoutine(w->oneFrame());
  step(2);
  RoutineHandle other = w->startRoutine(w->waitSeconds(0.05));
  w->stopRoutine(done);  // finished: must not touch the running one
  step(3);
  // Ten steps and then two put the start at frame 12; 0.05 s is 3 frames, so 15 shows that the
  // stale handle left this wait alone.
  EXPECT_EQ(w->resumedFrame, 15);
  (void)other;
}

TEST_F(RoutineTest, TimeScaleZeroFreezesWaitsCallsAndTweensButNotOneFrameWaits) {
  auto* o = w->gameObject();
  w->startRoutine(w->waitSeconds(0.1));
  w->invoke("ding", 0.1f);
  Tweens::scale(o, 2.0f, 0.1f);
  Time::setTimeScale(0);
  // Sixty frames would be ten times the 0.1 s wait, had game time been moving.
  step(60);
  EXPECT_EQ(w->resumedFrame, -1);
  EXPECT_EQ(w->dings, 0);
  EXPECT_EQ(o->transform().localScale().x, 1.0f);
  auto* other = GameObject::create("o")->addComponent<Waiter>();
  other->startRoutine(other->oneFrame());
  step(1);
  // A one-frame wait counts frames, not game time, so it ends on frame 61 with the scale still
  // zero.
  EXPECT_EQ(other->resumedFrame, 61);
  Time::setTimeScale(1);
  step(6);
  // The frozen time counted for nothing: the full 6 frames still had to pass after frame 61.
  EXPECT_EQ(w->resumedFrame, 67);
  EXPECT_EQ(w->dings, 1);
  EXPECT_FLOAT_EQ(o->transform().localScale().x, 2.0f);
}

TEST_F(RoutineTest, ZeroWaitResumesNextFrame) {
  w->startRoutine(w->waitSeconds(0));
  // Even a wait of zero suspends the routine, so the code after it does not run inside
  // startRoutine.
  EXPECT_EQ(w->resumedFrame, -1);
  step(1);
  EXPECT_EQ(w->resumedFrame, 1);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButNotTweensOrDelayedCalls) {
  auto* o = w->gameObject();
  w->startRoutine(w->waitSeconds(0.1));
  w->invoke("ding", 0.1f);
  Tweens::scale(o, 2.0f, 0.1f);
  o->setActive(false);
  step(10);
  EXPECT_EQ(w->resumedFrame, -1);
  EXPECT_EQ(w->dings, 1);
  EXPECT_FLOAT_EQ(o->transform().localScale().x, 2.0f);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
  LogCapture capture;
  w->gameObject()->setActive(false);
  RoutineHandle h = w->startRoutine(w->waitHalf());
  EXPECT_TRUE(h.isNull());
  // waitHalf() logs before its first wait, so an empty log shows that no part of its body ran.
  EXPECT_TRUE(w->log.empty());
  EXPECT_TRUE(capture.contains("Routine refused"));
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndFirst) {
  w->startRoutine(w->outer());
  // The inner routine also runs up to its first wait inside startRoutine.
  EXPECT_EQ(w->log, (std::vector<std::string>{"outer-begin", "inner-begin"}));
  step(6);
  // The outer routine continues on the frame where the inner one ends, with no extra frame between
  // them.
  EXPECT_EQ(w->log, (std::vector<std::string>{"outer-begin", "inner-begin", "inner-end", "outer-end"}));
}

TEST_F(RoutineTest, DelayedCallsSeveralPendingCancelAllOfNameAndUnknownNameLogs) {
  w->invoke("ding", 0.1f);
  w->invoke("ding", 0.2f);
  EXPECT_TRUE(w->isInvoking("ding"));
  step(6);
  EXPECT_EQ(w->dings, 1);
  w->invoke("ding", 0.05f);
  // Two calls are waiting here, the one due at 0.2 s and the new one; cancelling by name removes
  // both.
  w->cancelInvoke("ding");
  EXPECT_FALSE(w->isInvoking("ding"));
  step(20);
  EXPECT_EQ(w->dings, 1);
  LogCapture capture;
  w->invoke("nothing", 0.1f);
  EXPECT_TRUE(capture.contains("no method named 'nothing'"));
  step(10);
}

}  // namespace
}  // namespace zestoria::test
