/*
 * Checks the service slots behind Services and the recorders, clocks and random sources that fill
 * them. A test calls a service through its slot, then reads what the recorder kept through the
 * matching typed accessor. The slots are shared by the whole process, so the fixture installs
 * fresh recorders before and after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/LocalNotifications.h"
#include "platform/Log.h"
#include "platform/ManualWallClock.h"
#include "platform/RecordingAdsService.h"
#include "platform/RecordingApplicationServices.h"
#include "platform/RecordingAudioService.h"
#include "platform/RecordingDataFiles.h"
#include "platform/RecordingNotifications.h"
#include "platform/RecordingRemoteValues.h"
#include "platform/ScriptedRandomSource.h"
#include "platform/SeededRandomSource.h"
#include "platform/Services.h"

namespace zestoria::test {
namespace {

class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() {
    Log::setQuiet(true);
    Services::useRecorders();
  }
  ~ServicesTest() override {
    // A test may leave another implementation in a slot, as the LocalNotifications case does, so
    // the recorders go back in before the next test.
    Services::useRecorders();
    Log::setQuiet(false);
  }
};

NotificationService::Notification dailyReminder() {
  // The delay is in seconds: 86,400 is one day. Each call builds an equal value, so tests can
  // compare a stored notification with a new one.
  return {86'400, "Zestoria", "Your Daily Reward is Ready. ", NotificationService::SmallIcon::Message,
          Color(0, 0.6f, 1), true};
}

TEST_F(ServicesTest, EverySlotStartsWithARecorderAndUseRecordersResetsThemAll) {
  // Each slot is used once, so a recorder that survived the reset would still show its call, its
  // quit request or its moved clock.
  Services::audio().playEffect("itemTap", 1);
  Services::ads().showInterstitial(2);
  Services::analytics().logEvent("GDPR");
  Services::remoteValues().activate();
  Services::notifications().cancelAll();
  Services::gamesService().showAchievements();
  Services::application().quit();
  Services::dataFiles().createFolder("DLC");
  Services::manualClock()->advance(5);
  Services::random().intInRange(0, 3);

  Services::useRecorders();
  // The accessor can return null when the slot holds something other than a recorder, so this
  // stops the test before the pointers are used.
  ASSERT_NE(Services::recordedAudio(), nullptr);
  EXPECT_TRUE(Services::recordedAudio()->calls.empty());
  EXPECT_TRUE(Services::recordedAds()->calls.empty());
  EXPECT_TRUE(Services::recordedAnalytics()->events.empty());
  EXPECT_TRUE(Services::recordedRemoteValues()->calls.empty());
  EXPECT_TRUE(Services::recordedNotifications()->calls.empty());
  EXPECT_TRUE(Services::recordedGamesService()->calls.empty());
  EXPECT_FALSE(Services::application().quitRequested());
  EXPECT_TRUE(Services::recordedDataFiles()->calls.empty());
  // The clock was moved on by 5 above; being back at its start value shows that it was replaced or
  // reset as well.
  EXPECT_EQ(Services::wallClock().utcMillis(), ManualWallClock::kStartMillis);
  EXPECT_TRUE(Services::scriptedRandom()->calls.empty());

  Services::setAds(nullptr);  // null keeps what is there
  EXPECT_NE(Services::recordedAds(), nullptr);
  Services::setNotifications(std::make_unique<LocalNotifications>());
  // The typed accessor gives null once a real implementation sits in the slot, so code using it
  // must know that a recorder is installed.
  EXPECT_EQ(Services::recordedNotifications(), nullptr);
}

TEST_F(ServicesTest, AudioRecorderKeepsCallsAndTheMusicSourceState) {
  RecordingAudioService& audio = *Services::recordedAudio();
  audio.playEffect("buttons0", 0.4f);
  audio.playEffect("coinsCount", 3.0f);  // clamped
  // This call has no audible result but is still recorded: calls lists requests, while
  // isMusicPlaying() tells the resulting state.
  audio.playMusic();
  EXPECT_FALSE(audio.isMusicPlaying()) << "no clip, nothing plays";
  audio.setMusicClip("levelSelectionMusic");
  audio.playMusic();
  audio.setMusicVolume(0.7f);
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.setMusicClip("levelSelectionMusic");
  EXPECT_TRUE(audio.isMusicPlaying()) << "the same clip goes on";
  audio.setMusicClip("mainMenuMusic");
  EXPECT_FALSE(audio.isMusicPlaying()) << "another clip stops the music until played";
  audio.stopEffects();
  // Values are written after clamping, so the request for 3.0 reads as 1. Both requests for the
  // same clip appear, although the second changed nothing.
  EXPECT_EQ(audio.calls, (std::vector<std::string>{"effect buttons0 0.4", "effect coinsCount 1", "playMusic",
                                                   "musicClip levelSelectionMusic", "playMusic", "musicVolume 0.7",
                                                   "musicClip levelSelectionMusic", "musicClip mainMenuMusic",
                                                   "stopEffects"}));
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.7f);
}

// A long run without sound keeps only the latest calls: memory stays flat however much is played.
TEST_F(ServicesTest, AudioRecorderKeepsABoundedRecordOfTheLatestCalls) {
  RecordingAudioService& audio = *Services::recordedAudio();
  constexpr size_t kPlayed = 100'000;
  size_t most = 0;
  for (size_t i = 0; i < kPlayed; ++i) {
    audio.playEffect("coin" + std::to_string(i), 1);
    // The sizes are sampled after each play, because a check at the end alone would miss a peak in
    // between.
    most = std::max({most, audio.calls.size(), audio.effects.size()});
  }
  audio.stopEffects();
  // The lists may grow beyond kKept before old entries are dropped, but not beyond twice that
  // number. The effectsPlayed counter is separate and still reaches 100,000.
  EXPECT_LE(most, 2 * RecordingAudioService::kKept);
  EXPECT_EQ(audio.effectsPlayed, kPlayed);
  ASSERT_GE(audio.effects.size(), RecordingAudioService::kKept);
  EXPECT_EQ(audio.effects.back().clip, "coin" + std::to_string(kPlayed - 1));
  EXPECT_EQ(audio.calls.back(), "stopEffects");
  // stopEffects took the last place in calls, so the final effect is one before it. It adds
  // nothing to effects, where coin99999 is still last.
  EXPECT_EQ(audio.calls[audio.calls.size() - 2], "effect coin" + std::to_string(kPlayed - 1) + " 1");
}

TEST_F(ServicesTest, NotificationsAreKeptInOrderAndRepairedWhenOutOfRange) {
  RecordingNotifications& notes = *Services::recordedNotifications();
  notes.schedule(dailyReminder());
  notes.schedule(dailyReminder());  // a second scheduling is a second notification
  // Three fields are out of range at once: the delay is negative, the icon number matches no known
  // icon, and two colour parts lie outside 0 to 1.
  auto odd = dailyReminder();
  odd.delaySeconds = -5;
  odd.smallIcon = static_cast<NotificationService::SmallIcon>(9);
  odd.smallIconColor = Color(2, -1, 0.5f);
  notes.schedule(odd);
  ASSERT_EQ(notes.pending.size(), 3u);
  EXPECT_EQ(notes.pending[0], dailyReminder());
  // Repair works field by field: -5 becomes 0, icon 9 becomes Bell, and colour (2, -1, 0.5)
  // becomes (1, 0, 0.5). The notification itself is kept, not rejected.
  EXPECT_EQ(notes.pending[2].delaySeconds, 0);
  EXPECT_EQ(notes.pending[2].smallIcon, NotificationService::SmallIcon::Bell);
  EXPECT_EQ(notes.pending[2].smallIconColor, Color(1, 0, 0.5f));
  notes.cancelAll();
  EXPECT_TRUE(notes.pending.empty());
  // The third entry says 0 rather than -5, so the record is written from the repaired value.
  // cancelAll empties pending but leaves this history.
  EXPECT_EQ(notes.calls, (std::vector<std::string>{"schedule 86400 Zestoria", "schedule 86400 Zestoria",
                                                   "schedule 0 Zestoria", "cancelAll"}));

  LocalNotifications local;
  local.schedule(dailyReminder());
  ASSERT_EQ(local.scheduled().size(), 1u);
  // The due time is the current clock plus the delay turned into milliseconds: 86,400 s * 1000 =
  // 86,400,000. The fixture's manual clock still stands at its start value.
  EXPECT_EQ(local.scheduled()[0].dueUtcMillis, ManualWallClock::kStartMillis + 86'400'000);
}

TEST_F(ServicesTest, WallClockGivesLocalMillisecondsSinceYearOne) {
  ManualWallClock& clock = *Services::manualClock();
  // 2024-01-01T00:00 counts 638,396,640,000,000,000 ticks of 100 ns from year 1.
  EXPECT_EQ(clock.localMillisSinceYearOne(), 63'839'664'000'000);
  // The offset is in milliseconds: 2 * 3600 * 1000 = 7,200,000. It shifts local time by that
  // amount. Dividing the tick count above by 10,000 gives the millisecond value for offset zero.
  clock.setUtcOffset(2 * 3600 * 1000);
  EXPECT_EQ(clock.localMillisSinceYearOne(), 63'839'664'000'000 + 7'200'000);
}

TEST_F(ServicesTest, RandomSourcesStayInRangeAndRepeatForOneSeed) {
  // Both sources must be asked for the same kinds of value in the same order, since each draw
  // moves the sequence on. Mixing int and float draws checks that they stay in step.
  SeededRandomSource a(7), b(7);
  for (int i = 0; i < 200; ++i) {
    const int v = a.intInRange(30, 40);
    EXPECT_EQ(v, b.intInRange(30, 40));
    // The upper end is exclusive for ints, so 40 must not appear, whereas the float check below
    // accepts its upper end.
    EXPECT_TRUE(v >= 30 && v < 40) << v;
    const float f = a.floatInRange(0.5f, 1.5f);
    EXPECT_EQ(f, b.floatInRange(0.5f, 1.5f));
    EXPECT_TRUE(f >= 0.5f && f <= 1.5f) << f;
  }
  EXPECT_EQ(a.intInRange(5, 5), 5);
  // A reversed range is treated like an empty one and gives its first argument.
  EXPECT_EQ(a.intInRange(5, 2), 5);
  EXPECT_EQ(a.floatInRange(2.0f, 2.0f), 2.0f);

  ScriptedRandomSource& scripted = *Services::scriptedRandom();
  // The int 3 and the int 99 are used in that order; the float is asked for separately after them.
  scripted.pushInt(3);
  scripted.pushInt(99);
  scripted.pushFloat(0.25f);
  EXPECT_EQ(Services::random().intInRange(4, 4), 4) << "an empty range takes nothing from the script";
  EXPECT_EQ(Services::random().intInRange(0, 8), 3);
  LogCapture log;
  // The script holds 99, but the range 0 to 8 excludes 8, so the highest value it can give is 7.
  EXPECT_EQ(Services::random().intInRange(0, 8), 7) << "out of range: clamped and reported";
  EXPECT_TRUE(log.contains("outside"));
  EXPECT_EQ(Services::random().floatInRange(0, 1), 0.25f);
  EXPECT_EQ(Services::random().intInRange(6, 10), 6) << "unscripted: the low end";
  // Every request is recorded, including the empty range that used no scripted value and the last
  // one, which found the script used up.
  EXPECT_EQ(scripted.calls,
            (std::vector<std::string>{"int 4 4", "int 0 8", "int 0 8", "float 0 1", "int 6 10"}));
}

}  // namespace
}  // namespace zestoria::test
