#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class Image;
class Text;
class UiMAnager;

// The level limit box: on a time level a count-down clock in whole seconds of game time whose expiry
// ends the level; on a customer level the number of customers still to be sent. Reached only through
// UiMAnager. Buffet tables have neither: the box keeps what the scene shows.
//
// The clock is a routine of this component on scaled time: it stands still at time scale 0 with
// `isTimeRunning` still set, and the pause's continue restarts it with resumeClockTime. Place the box
// outside GameManager::gamePlayUI (e.g. under TopBarBase): the pause hides that group at once, and
// a routine of a hidden object stops, while the clock is meant to run on through the dialog's
// opening. Under it the clock would only lose those 0.7 s; continue still restarts it.
//
// Scene wiring: `uiManager` (receives the expiry), `textOfTask` (label), `customerOfTimer` (image),
// `customerOrTimerSprite` (sprite names: 0 clock, 1 customer) and `timeToAdd` (seconds of the
// more-time extension).
class TimerOrCustomer final : public Component {
  Z_COMPONENT(TimerOrCustomer)

 public:
  Ref<UiMAnager> uiManager;
  Ref<Text> textOfTask;
  Ref<Image> customerOfTimer;
  std::vector<std::string> customerOrTimerSprite;
  RoutineHandle clockRoutine;   // the running clock routine, or a null / stale handle
  bool isTimeRunning = false;   // set by the clock's first step; cleared by a stop or at expiry
  int32_t totalToDecrease = 0;  // seconds left, or customers still to be sent
  int32_t timeToAdd = 30;       // seconds of the more-time extension (scene value)

  // Once at level start: kind 0 starts the clock with totalTarget seconds, kind 1 shows a customer
  // count of totalTarget.
  void setTargetIconAndText(int iconNumber, int totalTarget);
  // (Re)starts the clock routine; its first step runs before this returns.
  void runClock();
  Routine tikkingClock();
  // One customer sent: counts down on a customer level (never below 0); ignored while the clock runs.
  void subtractCustomer();
  // The more-time extension: timeToAdd more seconds and the clock runs again (also after expiry).
  void addSecondsTime();
  // The level is decided: the clock stops for good.
  void stopTime();
  // After a pause: restarts the clock with a full one-second wait if it was running.
  void resumeClockTime();
  // The more-customers extension: the count becomes 4, shown with the next customer sent.
  void decreaseCustomer();
};

}  // namespace zestoria
