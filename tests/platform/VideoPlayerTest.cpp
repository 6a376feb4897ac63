/*
 * Checks when a video starts, ends and reports its end. The fixture's callback notes the frame
 * number of each finish, so tests can tell both when and how often it was called.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Time.h"
#include "platform/VideoPlayer.h"

namespace zestoria::test {
namespace {

class VideoPlayerTest : public EngineTest {
 protected:
  VideoPlayerTest() {
    video = engine.createObject("splash")->addComponent<VideoPlayer>();
    video->setFinishedCallback([this] { finishedAt.push_back(Time::frameCount()); });
  }
  VideoPlayer* video = nullptr;
  std::vector<int64_t> finishedAt;
};

TEST_F(VideoPlayerTest, PlaysTheSplashForItsLengthInRealTime) {
  video->setClip("splash");
  ASSERT_TRUE(video->isPrepared());
  EXPECT_DOUBLE_EQ(video->length(), 3.0);
  step();
  video->play();
  Time::setTimeScale(0);  // a paused game does not hold the video
  // The first step made this frame 1. Three seconds are 180 frames, so the video still plays after
  // 179 and ends on frame 181.
  step(179);
  EXPECT_TRUE(video->isPlaying());
  EXPECT_TRUE(finishedAt.empty());
  step();
  EXPECT_FALSE(video->isPlaying());
  EXPECT_EQ(finishedAt, std::vector<int64_t>{181});
  EXPECT_DOUBLE_EQ(video->time(), 3.0);
  step(10);
  EXPECT_EQ(finishedAt.size(), 1u);
}

TEST_F(VideoPlayerTest, StopCallsNoCallbackAndAnUnknownClipEndsAtTheNextUpdate) {
  video->setClip("splash");
  step();
  video->play();
  step(30);
  video->stop();
  // Far more frames than the rest of the clip needs, so a late callback would show up.
  step(300);
  EXPECT_TRUE(finishedAt.empty());

  LogCapture log;
  video->setClip("noSuchClip");
  EXPECT_TRUE(log.contains("noSuchClip"));
  EXPECT_EQ(video->length(), 0.0);
  video->play();
  EXPECT_TRUE(video->isPlaying());
  step();
  EXPECT_FALSE(video->isPlaying());
  // The stopped run added nothing, so this one entry belongs to the unknown clip, whose length of
  // zero ends it on its first update.
  EXPECT_EQ(finishedAt.size(), 1u);
}

}  // namespace
}  // namespace zestoria::test
