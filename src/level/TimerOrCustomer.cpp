#include "level/TimerOrCustomer.h"

#include "level/UiMAnager.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Text.h"
#include "services/AdsManager.h"

namespace zestoria {
namespace {
constexpr int kClockKind = 0;
constexpr int32_t kExtraCustomers = 4;
}  // namespace

void TimerOrCustomer::setTargetIconAndText(int iconNumber, int totalTarget) {
  // Buffet tables have neither a clock nor a customer count: the box keeps what the scene shows.
  if (AdsManager::CURRMODE == AdsManager::MODE_BUFFET_TABLE1) return;
  totalToDecrease = totalTarget;
  if (Image* icon = customerOfTimer.get())
    if (iconNumber >= 0 && static_cast<size_t>(iconNumber) < customerOrTimerSprite.size())
      icon->setSprite(customerOrTimerSprite[static_cast<size_t>(iconNumber)]);
  if (iconNumber == kClockKind) runClock();
  if (Text* text = textOfTask.get()) text->setText(std::to_string(totalToDecrease));
}

void TimerOrCustomer::runClock() {
  stopRoutine(clockRoutine);  // at most one clock runs
  clockRoutine = startRoutine(tikkingClock());
}

Routine TimerOrCustomer::tikkingClock() {
  isTimeRunning = true;
  for (;;) {
    co_await seconds(1.0);
    --totalToDecrease;
    if (Text* text = textOfTask.get()) text->setText(std::to_string(totalToDecrease));
    if (totalToDecrease <= 0) {
      isTimeRunning = false;
      if (UiMAnager* ui = uiManager.get())
        ui->timeEndOfLevel();
      else
        Log::error("TimerOrCustomer: the clock ran out but no interface is set to end the level.");
      co_return;
    }
  }
}

void TimerOrCustomer::subtractCustomer() {
  if (isTimeRunning) return;  // customer counting never touches a running clock
  if (AdsManager::CURRMODE != AdsManager::MODE_BUFFET_TABLE1 && totalToDecrease >= 1) --totalToDecrease;
  if (Text* text = textOfTask.get()) text->setText(std::to_string(totalToDecrease));
}

void TimerOrCustomer::addSecondsTime() {
  if (isTimeRunning) {
    isTimeRunning = false;
    stopRoutine(clockRoutine);
  }
  totalToDecrease = saturatingAdd(totalToDecrease, timeToAdd);
  runClock();
}

void TimerOrCustomer::stopTime() {
  if (!isTimeRunning) return;
  isTimeRunning = false;
  stopRoutine(clockRoutine);
}

void TimerOrCustomer::resumeClockTime() {
  // The fraction of a second that had passed before the pause is dropped: a full second follows.
  if (isTimeRunning) runClock();
}

void TimerOrCustomer::decreaseCustomer() { totalToDecrease = kExtraCustomers; }

}  // namespace zestoria
