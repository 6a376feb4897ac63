/*
 * Makes lassi glasses in timed runs. A start fixes the run time, then launches the pot's frame
 * loop and the timer; the timer's callback stops the loop, clones the template glass and hands the
 * glasses to the hub. The busy flag stays set until the last glass is handed over, so a start
 * during a run is ignored.
 */
#include "stations/Chatti_Lassi.h"

#include "data/GameConstants.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "services/SoundManager.h"
#include "stations/Glass_Lassi.h"
#include "stations/IndianDishesHolderManager.h"
#include "stations/MachineStation.h"

namespace zestoria {
namespace {
constexpr float kTimerPop = 2.5f;
constexpr float kTimerRest = 2.0f;
constexpr double kFrameSeconds = 0.1;
}  // namespace

void Chatti_Lassi::startJuicer() {
  if (isWorking || isLocked) return;
  // Must come before the timer starts, which reads the result. It is worked out once per start, so
  // a boost switched on during a run counts from the next one.
  setTime();
  gameObject()->setActive(true);
  if (SoundManager* s = SoundManager::instance.get()) s->grinderSound(1);
  isWorking = true;
  fillCoutine = startRoutine(potAnimation());
  const Ref<Chatti_Lassi> self(this);
  MachineStation::runTimer(gameObject(), timer.get(), kTimerPop, kTimerRest, static_cast<float>(timerOfChatti), [self] {
    if (self.alive()) self->finish();
  });
}

void Chatti_Lassi::setTime() {
  timerOfChatti = isInstantCook ? 0 : MachineStation::runSeconds(ItemsEconomy::Property::TIMER_OF_CHATTI_LASSI, "Chatti_Lassi");
}

// Cycles until the finish stops it; the pot keeps the frame it had.
Routine Chatti_Lassi::potAnimation() {
  GameObject* pot = chattiAnimation.get();
  if (pot) pot->setActive(true);
  Image* picture = pot ? pot->getComponent<Image>() : nullptr;
  if (!picture || chattiAnimationSprite.empty()) co_return;
  // Each run begins at frame 0 and wraps: 4 frames go 0, 1, 2, 3, 0. The empty-list test above
  // also keeps the modulo from dividing by zero.
  for (size_t frame = 0;; frame = (frame + 1) % chattiAnimationSprite.size()) {
    picture->setSprite(chattiAnimationSprite[frame]);
    co_await seconds(kFrameSeconds);
  }
}

void Chatti_Lassi::finish() {
  if (timer) timer->setActive(false);
  stopRoutine(fillCoutine);
  if (SoundManager* s = SoundManager::instance.get()) s->fryingCompleteSound(1);
  // A failed clone ends the loop early, yet the busy flag below is still cleared; a count of zero
  // or less makes no glass.
  for (int32_t i = 0; i < glassToMake; ++i) {
    GameObject* made = MachineStation::cloneDrink(gameObject(), glass.get());
    if (!made) break;
    glassClone = made;
    if (indianDishesHolderManager) {
      indianDishesHolderManager->sendLassiGlassOnPositions(made);
    } else {
      Log::error(str("Chatti_Lassi: no hub; the glass '", made->name(), "' goes."));
      made->engine().destroy(made);
    }
  }
  isWorking = false;
}

void Chatti_Lassi::upgradeItem() {
  const size_t tier = static_cast<size_t>(MachineStation::tierOf(GameConstants::unlockLassiGlasses));
  if (Image* picture = getComponent<Image>(); picture && tier < upgradeImage.size()) picture->setSprite(upgradeImage[tier]);
  // Later glasses are cloned from this template, so its refresh carries over to them.
  if (auto* lassi = glass ? glass->getComponent<Glass_Lassi>() : nullptr) lassi->upgradeItem();
}

}  // namespace zestoria
