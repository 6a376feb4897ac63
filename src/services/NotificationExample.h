#pragma once
#include <optional>

#include "platform/Component.h"
#include "platform/NotificationService.h"

namespace zestoria {

// Schedules the game's local notifications: the daily-bonus reminder and the energy reminder. Each
// scheduling hands one notification to the platform's service and returns; nothing is kept and
// nothing is cancelled, so scheduling a reminder twice leaves two pending.
class NotificationExample final : public Component {
  Z_COMPONENT(NotificationExample)

 public:
  static constexpr double kOneDaySeconds = 86'400;

  // "Your Daily Reward is Ready. ", a day from now.
  void ScheduleNotificationForDailyBonus();
  // The energy text, a day from now.
  void ScheduleNormal();
  // The energy text, due when the stored energy countdown ends (energy is full again then); a day
  // from now, with a log line, when no usable countdown is stored.
  void EnergyRefillScheduleSimple();

  // Seconds from now until the stored energy countdown ends, never below 0; nothing when no
  // countdown runs or the stored clock cannot tell (see the .cpp).
  static std::optional<double> secondsUntilEnergyFull();

 private:
  static NotificationService::Notification reminder(const char* text, double delaySeconds);
};

}  // namespace zestoria
