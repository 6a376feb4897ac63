/*
 * Makes one timed batch of drinks per start. startJuicer sets the tier and the time, then lets the
 * flip-book routine and the timer run side by side; the end of the timer calls finish, which stops
 * the flip-book and clones and sends the drinks. isWorking stays set until the last drink is sent,
 * which is what turns away a start in between.
 */
#include "stations/FlipBookMachine.h"

#include <array>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "services/SoundManager.h"
#include "stations/MachineStation.h"

namespace zestoria {
namespace {
constexpr float kTimerPop = 2.5f;
constexpr float kTimerRest = 2.0f;
constexpr std::array<int32_t, 3> kDrinksPerRun = {1, 2, 3};
}  // namespace

void FlipBookMachine::startJuicer() {
  // Done before the test below, so even a start that is dropped applies a newly bought tier, its
  // drink count included.
  upgradeItem();
  if (isWorking || isLocked) return;
  // Has to come before the routine and the timer, as both take their length from timerOfMachine.
  setTime();
  gameObject()->setActive(true);
  if (SoundManager* s = SoundManager::instance.get()) s->grinderSound(1);
  isWorking = true;
  fillCoutine = startRoutine(startPouring());
  const Ref<FlipBookMachine> self(this);
  MachineStation::runTimer(gameObject(), timer.get(), kTimerPop, kTimerRest, static_cast<float>(timerOfMachine),
                           [self] {
                             if (self.alive()) self->finish();
                           });
}

void FlipBookMachine::setTime() {
  timerOfMachine = isInstantCook ? 0 : MachineStation::runSeconds(row_->runTime, row_->name);
}

// One pass: frame 0 at once, the next after each frame time (whole seconds, integer division);
// the last frame stays.
Routine FlipBookMachine::startPouring() {
  const size_t frames = machineAnimationSprite.size();
  // Also keeps the division below from dividing by zero.
  if (frames == 0) co_return;
  // With 10 s and 4 frames this is 2 s: the picture changes at 2, 4 and 6 s and the last one holds
  // until 10 s. With fewer seconds than frames it is 0.
  const int32_t frameTime = timerOfMachine / static_cast<int32_t>(frames);
  Image* picture = getComponent<Image>();
  if (picture) picture->setSprite(machineAnimationSprite[0]);
  for (size_t i = 1; i < frames; ++i) {
    co_await seconds(frameTime);
    if (picture) picture->setSprite(machineAnimationSprite[i]);
  }
}

void FlipBookMachine::finish() {
  if (timer) timer->setActive(false);
  // The flip-book may still be between frames; stopping it keeps a late frame from being drawn
  // after the run.
  stopRoutine(fillCoutine);
  if (SoundManager* s = SoundManager::instance.get()) s->fryingCompleteSound(1);
  for (int32_t i = 0; i < drinksToMake(); ++i) {
    GameObject* drink = MachineStation::cloneDrink(gameObject(), templateDrink());
    // A failed clone ends the batch, but isWorking is still cleared below, so the machine can
    // start again.
    if (!drink) break;
    lastClone() = drink;
    send(drink);
  }
  isWorking = false;
}

void FlipBookMachine::upgradeItem() {
  // Used as an index into three-entry tables here and for the drink count, so it must stay within
  // 0 to 2; tier 0 makes 1 drink and tier 2 makes 3.
  const size_t tier = static_cast<size_t>(MachineStation::tierOf(*row_->tierKey));
  const std::vector<std::string>* frames[] = {&update1, &update2, &update3};
  // Entries past the end of the tier's list keep what they held.
  for (size_t i = 0; i < frames[tier]->size() && i < machineAnimationSprite.size(); ++i)
    machineAnimationSprite[i] = (*frames[tier])[i];
  drinksToMake() = kDrinksPerRun[tier];
  if (Image* picture = getComponent<Image>(); picture && tier < upgradeImage.size())
    picture->setSprite(upgradeImage[tier]);
  refreshTemplate();
}

}  // namespace zestoria
