#include "services/NotificationExample.h"

#include <algorithm>
#include <string>

#include "data/GameConstants.h"
#include "data/StoredTimeStamp.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Services.h"

namespace zestoria {
namespace {
const char* const kTitle = "Zestoria";
const char* const kDailyBonusText = "Your Daily Reward is Ready. ";
const char* const kEnergyText = "You Energy is Refilled, Challenge Yourself for Next Levels ";
// Both reminders show the message icon in a light blue, next to the application's icon.
constexpr NotificationService::SmallIcon kIcon = NotificationService::SmallIcon::Message;
constexpr Color kIconColor{0.0f, 0.6f, 1.0f};
}  // namespace

NotificationService::Notification NotificationExample::reminder(const char* text, double delaySeconds) {
  NotificationService::Notification n;
  n.delaySeconds = delaySeconds;
  n.title = kTitle;
  n.text = text;
  n.smallIcon = kIcon;
  n.smallIconColor = kIconColor;
  n.largeApplicationIcon = true;
  return n;
}

void NotificationExample::ScheduleNotificationForDailyBonus() {
  Services::notifications().schedule(reminder(kDailyBonusText, kOneDaySeconds));
}

void NotificationExample::ScheduleNormal() { Services::notifications().schedule(reminder(kEnergyText, kOneDaySeconds)); }

void NotificationExample::EnergyRefillScheduleSimple() {
  std::optional<double> delay = secondsUntilEnergyFull();
  if (!delay) {
    Log::warning("NotificationExample: no stored energy countdown to time the energy reminder by; it is due in a day.");
    delay = kOneDaySeconds;
  }
  Services::notifications().schedule(reminder(kEnergyText, *delay));
}

// The energy countdown always runs to full energy. Its stored clock is the last save: the local
// time of the save ("energyTimeInMiliSecondsToStore", milliseconds since the year 1) and the seconds
// that were left then ("SaveSecStatusForEnergy"); the countdown ends that many seconds after the
// save. A countdown recomputed after the save (its base time "energyTimeInMiliSecondsDorDifference"
// is newer) has made the save stale, and the stored keys alone cannot say when it ends.
std::optional<double> NotificationExample::secondsUntilEnergyFull() {
  if (Prefs::getInt(GameConstants::isTimerRunningForEnergy, 0) != 1) return std::nullopt;
  const int64_t saved = StoredTimeStamp::read(GameConstants::energyTimeInMiliSecondsToStore,
                                              GameConstants::energyTimeInMiliSecondsToStoreDefault);
  if (saved <= 0) return std::nullopt;  // never saved
  if (Prefs::getInt(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference, 0) == 1) {
    const int64_t base = StoredTimeStamp::read(GameConstants::energyTimeInMiliSecondsForDifference,
                                               GameConstants::energyTimeInMiliSecondsForDifferenceDefault);
    if (base > saved) return std::nullopt;
  }
  const int64_t now = Services::wallClock().localMillisSinceYearOne();
  const int64_t elapsedSeconds = (now - saved) / 1000;
  const int64_t remaining = int64_t{Prefs::getInt(GameConstants::energyTimeToStore, 0)} - elapsedSeconds;
  return static_cast<double>(std::max<int64_t>(remaining, 0));
}

}  // namespace zestoria
