/*
 * Checks the reminders NotificationExample schedules: their fixed look, and the delay of the
 * energy reminder, which is worked out from the countdown stored in Prefs. A case writes the
 * countdown keys, asks for the reminder and compares the one pending notification as a whole. When
 * the stored data can't be used, the delay falls back to a day, 86400 seconds.
 */
#include <functional>
#include <optional>

#include "CoreServicesFixture.h"
#include "data/GameConstants.h"
#include "platform/Prefs.h"
#include "platform/RecordingNotifications.h"
#include "services/NotificationExample.h"

namespace zestoria::test {
namespace {
using Notification = NotificationService::Notification;

constexpr int64_t kMinute = 60'000;
const char* const kEnergyText = "You Energy is Refilled, Challenge Yourself for Next Levels ";

class NotificationExampleTest : public CoreServicesTest {
 protected:
  NotificationExampleTest() { notifications = engine.createObject("Notifications")->addComponent<NotificationExample>(); }
  std::vector<Notification>& pending() { return Services::recordedNotifications()->pending; }
  // Same clock and unit as the stored countdown times, so cases can be written as offsets from
  // now.
  static int64_t nowLocal() { return Services::wallClock().localMillisSinceYearOne(); }

  // The energy countdown as the energy bar stores it: its base time, and a save with the seconds left.
  static void storeCountdown(int64_t baseLocalMillis, int64_t savedLocalMillis, int secondsLeftAtSave) {
    Prefs::setInt(GameConstants::isTimerRunningForEnergy, 1);
    Prefs::setInt(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference, 1);
    // Times are stored as text because milliseconds since year one, about 6.4e13, don't fit a
    // 32-bit integer.
    Prefs::setString(GameConstants::energyTimeInMiliSecondsForDifference, std::to_string(baseLocalMillis));
    Prefs::setString(GameConstants::energyTimeInMiliSecondsToStore, std::to_string(savedLocalMillis));
    Prefs::setInt(GameConstants::energyTimeToStore, secondsLeftAtSave);
  }

  NotificationExample* notifications = nullptr;
};

// The expected notification; only the delay and the text differ between reminders, so a change to
// title, icon or colour fails all tests that compare with it.
Notification reminder(double delay, const char* text) {
  Notification n;
  n.delaySeconds = delay;
  n.title = "Zestoria";
  n.text = text;
  n.smallIcon = NotificationService::SmallIcon::Message;
  n.smallIconColor = Color(0.0f, 0.6f, 1.0f);
  n.largeApplicationIcon = true;
  return n;
}

TEST_F(NotificationExampleTest, RemindersCarryTheirTitleTextIconAndADayOfDelay) {
  notifications->ScheduleNotificationForDailyBonus();
  notifications->ScheduleNormal();
  notifications->ScheduleNotificationForDailyBonus();  // a second one adds a second notification
  EXPECT_EQ(pending(), (std::vector<Notification>{reminder(86'400, "Your Daily Reward is Ready. "),
                                                  reminder(86'400, kEnergyText),
                                                  reminder(86'400, "Your Daily Reward is Ready. ")}));
}

TEST_F(NotificationExampleTest, EnergyReminderIsDueWhenTheStoredCountdownEnds) {
  // With two hours between UTC and local time, a delay worked out from UTC would be 7200 seconds
  // off.
  wallClock().setUtcOffset(2 * 60 * kMinute);  // stored times are local
  struct Case {
    const char* what;
    std::function<void()> store;
    double delay;
  };
  // The delay is the seconds left at the save minus the time since the save, but not below 0.
  // Saved 10 minutes ago with 1800 left gives 1800 - 600 = 1200; saved 40 minutes ago gives 1800 -
  // 2400, so 0.
  const std::vector<Case> cases = {
      {"saved 10 min ago with 30 min left", [] { storeCountdown(nowLocal() - 15 * kMinute, nowLocal() - 10 * kMinute, 1800); },
       1200},
      {"saved just now", [] { storeCountdown(nowLocal() - kMinute, nowLocal(), 2 * 3600 + 5); }, 2 * 3600 + 5},
      {"saved longer ago than was left", [] { storeCountdown(nowLocal() - 50 * kMinute, nowLocal() - 40 * kMinute, 1800); },
       0},
      {"recomputed after the save: the save says nothing", [] {
         // The base time, one minute ago, is newer than the save, ten minutes ago. Using the save
         // anyway would give 1200 instead of a day.
         storeCountdown(nowLocal() - kMinute, nowLocal() - 10 * kMinute, 1800);
       }, 86'400},
      {"never saved", [] {
         // Writes the full countdown first, so that the save time is the only thing missing.
         storeCountdown(nowLocal() - kMinute, 0, 0);
         Prefs::deleteKey(GameConstants::energyTimeInMiliSecondsToStore);
       }, 86'400},
      {"no countdown running", [] {
         // Save and base time are usable here and would give 600; the cleared running flag alone
         // leads to the day.
         storeCountdown(nowLocal() - kMinute, nowLocal(), 600);
         Prefs::setInt(GameConstants::isTimerRunningForEnergy, 0);
       }, 86'400},
      {"save time is no number", [] {
         storeCountdown(nowLocal() - kMinute, nowLocal(), 600);
         Prefs::setString(GameConstants::energyTimeInMiliSecondsToStore, "yesterday");
       }, 86'400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pending().clear();
    // Prefs carry over from case to case, but storeCountdown() writes all five keys again, so a
    // deleted or spoilt value doesn't leak into the next case.
    c.store();
    notifications->EnergyRefillScheduleSimple();
    EXPECT_EQ(pending(), (std::vector<Notification>{reminder(c.delay, kEnergyText)}));
  }
}

}  // namespace
}  // namespace zestoria::test
