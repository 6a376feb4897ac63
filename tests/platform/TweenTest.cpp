/*
 * Checks easing curves and the life of a tween: start, progress, pause, loops, kill and
 * completion. A test makes tweens on one object through the static Tweens calls, advances frames
 * of 1/60 s with step(), and compares the object's transform with hand-computed values. Most use
 * linear easing, because the default OutQuad curve would not give simple midpoints.
 */
#include "platform/EngineFixture.h"

namespace zestoria::test {
namespace {

class TweenTest : public EngineTest {
 protected:
  GameObject* o = GameObject::create("o");
  float x() const { return o->transform().localPosition().x; }
};

TEST(EaseTable, EveryCurveStartsAtZeroAndEndsAtOne) {
  // The loop relies on InOutBounce being the last enumerator; a curve added after it would not be
  // covered.
  for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_FLOAT_EQ(evaluateEase(static_cast<Ease>(e), 0.0f), 0.0f) << e;
    EXPECT_FLOAT_EQ(evaluateEase(static_cast<Ease>(e), 1.0f), 1.0f) << e;
  }
  EXPECT_GT(evaluateEase(Ease::OutBack, 0.8f), 1.0f);  // overshoots, then settles
  EXPECT_LT(evaluateEase(Ease::InBack, 0.2f), 0.0f);
  // OutQuad is 1 - (1 - t)^2, so at t = 0.5 it gives 1 - 0.25 = 0.75.
  EXPECT_FLOAT_EQ(evaluateEase(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(evaluateEase(Ease::InOutCubic, 0.5f), 0.5f);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheNextUpdate) {
  bool done = false;
  // Nothing is applied before the next update, which leaves time to attach the callback even to a
  // tween of no length.
  Tweens::moveLocalX(o, 50, 0).onComplete([&] { done = true; });
  EXPECT_FALSE(done);
  EXPECT_EQ(x(), 0.0f);
  step();
  EXPECT_TRUE(done);
  EXPECT_EQ(x(), 50.0f);
}

TEST_F(TweenTest, TweenToCurrentValueStillLastsItsDuration) {
  int done = 0;
  // The scale is already 1, yet the tween is not cut short: 0.5 s is 30 frames, so it completes on
  // the 30th and not before.
  Tweens::scale(o, 1.0f, 0.5f).onComplete([&] { ++done; });
  step(29);
  EXPECT_EQ(done, 0);
  step(1);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, LaterTweenWinsWhileBothRun) {
  Tweens::moveLocalX(o, 100, 1.0f).ease(Ease::Linear);
  step(30);
  Tweens::moveLocalX(o, -100, 0.5f).ease(Ease::Linear);
  step(15);
  // The later tween took its start on its first frame, after the earlier one moved to 50 + 100/60,
  // and is half way from there to -100.
  EXPECT_NEAR(x(), (50.0f + 100.0f / 60.0f - 100.0f) / 2.0f, 0.01f);
  step(15);
  EXPECT_NEAR(x(), -100.0f, 0.01f);  // both end on this frame; the later one writes last
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
  int done = 0;
  Tweens::moveLocalX(o, 100, 1.0f).onComplete([&] { ++done; });
  step(10);
  const float mid = x();
  // kill() returns how many tweens it ended. With false the value stays where it was and the
  // callback is dropped.
  EXPECT_EQ(Tweens::kill(o, false), 1);
  step(60);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(x(), mid);
  Tweens::moveLocalX(o, 200, 1.0f).onComplete([&] { ++done; });
  step(10);
  // With true the tween jumps to its end value and its callback runs inside this call. The 60
  // steps after it show that it does not run again.
  Tweens::kill(o, true);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(x(), 200.0f);
  step(60);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, PauseAndResumeByTarget) {
  Tweens::moveLocalX(o, 60, 1.0f).ease(Ease::Linear);
  step(30);
  Tweens::pause(o);
  // Half a second passes while paused and x stays at 30. The remaining 30 frames are then played
  // in full after resume().
  step(30);
  EXPECT_NEAR(x(), 30.0f, 0.01f);
  Tweens::resume(o);
  step(30);
  EXPECT_NEAR(x(), 60.0f, 0.01f);
}

TEST_F(TweenTest, TweenCompletionRunsBeforeARoutineWaitOfEqualLength) {
  struct Racer final : Component {
    Z_COMPONENT(Racer)
   public:
    std::vector<std::string>* order = nullptr;
    Routine race() {
      co_await seconds(0.25);
      order->push_back("routine");
    }
  };
  std::vector<std::string> order;
  auto* r = o->addComponent<Racer>();
  r->order = &order;
  Tweens::value(o, 0, 1, 0.25f, [](float) {}).onComplete([&] { order.push_back("tween"); });
  r->startRoutine(r->race());
  // 0.25 s is 15 frames, so the tween and the wait fall due on the same frame, and the order
  // within that frame decides the result.
  step(15);
  EXPECT_EQ(order, (std::vector<std::string>{"tween", "routine"}));
}

TEST_F(TweenTest, RotationTakesTheShortWayRound) {
  o->transform().setLocalEulerAngles({0, 0, 350});
  Tweens::localRotateZ(o, 10, 1.0f).ease(Ease::Linear);
  step(30);
  // From 350 to 10 the short way is +20 degrees, so half way is 360; the long way would pass 180.
  // The angle is read back as 360, not wrapped to 0.
  EXPECT_NEAR(o->transform().localEulerAngles().z, 360.0f, 0.01f);
}

TEST_F(TweenTest, PathWithYoyoLoopsGoesOutAndBack) {
  // The path starts at the object's own position, the origin, so its two legs are 100 long each
  // and the corner lies at half time. The duration covers one pass, and two loops take 120 frames.
  Tweens::path(o, {{100, 0, 0}, {100, 100, 0}}, 1.0f).ease(Ease::Linear).loops(2, LoopType::Yoyo);
  step(30);
  EXPECT_TRUE(nearlyEqual(o->transform().position(), Vec3(100, 0, 0), 0.05f));
  step(30);
  EXPECT_TRUE(nearlyEqual(o->transform().position(), Vec3(100, 100, 0), 0.05f));
  step(30);
  EXPECT_TRUE(nearlyEqual(o->transform().position(), Vec3(100, 0, 0), 0.05f));
  step(30);
  EXPECT_TRUE(nearlyEqual(o->transform().position(), Vec3(0, 0, 0), 0.05f));
  EXPECT_FALSE(Tweens::isTweening(o));
}

TEST_F(TweenTest, RestartLoopsAndDelayAndMoveBy) {
  Tweens::moveBy(o, {10, 0, 0}, 0.5f).ease(Ease::Linear).delay(0.5f);
  step(30);
  // The delay uses up the first 30 frames without moving the object; the 0.5 s of motion comes
  // after it.
  EXPECT_EQ(x(), 0.0f);
  step(30);
  EXPECT_NEAR(x(), 10.0f, 0.01f);
  int loopsSeen = 0;
  Tweens::moveLocalY(o, 10, 0.1f).loops(3).onComplete([&] { ++loopsSeen; });
  // Three loops of 6 frames make 18. The callback belongs to the whole tween, so it fires once at
  // frame 18 and not after each loop.
  step(17);
  EXPECT_EQ(loopsSeen, 0);
  step(1);
  EXPECT_EQ(loopsSeen, 1);
}

TEST_F(TweenTest, KillAllAndCallbackMakingNewTweens) {
  int chained = 0;
  // The callback adds a tween while the tweens are being updated. Each lasts 6 frames, so both
  // must be over within 12.
  Tweens::scale(o, 2.0f, 0.1f).onComplete([&] { Tweens::scale(o, 1.0f, 0.1f).onComplete([&] { ++chained; }); });
  step(12);
  EXPECT_EQ(chained, 1);
  Tweens::moveLocalX(o, 5, 1);
  Tweens::moveLocalY(o, 5, 1);
  Tweens::killAll(false);
  // No step is needed in between: the count is zero as soon as killAll() returns.
  EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

}  // namespace
}  // namespace zestoria::test
