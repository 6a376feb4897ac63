/*
 * Runs one soda machine from start to finished glass. startJuicer marks the machine busy and
 * starts three things side by side: the pour frames, the visible timer and the fill of the
 * template glass. The end of that template fill calls finish, which stops the pour, clones the
 * template and passes the clone to the fountain manager. isWorking guards the whole span, so a
 * start during a run is dropped.
 */
#include "stations/Juicer_Soda.h"

#include "data/GameConstants.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "stations/Glass_Soda.h"
#include "stations/Jicer_Soda_Manager.h"
#include "stations/MachineStation.h"

namespace zestoria {
namespace {
constexpr float kTimerPop = 1.7f;
constexpr float kTimerRest = 1.5f;
constexpr double kPourFrameSeconds = 0.1;

Image* fillOf(GameObject* object) {
  GameObject* content = object ? object->child(0) : nullptr;
  return content ? content->getComponent<Image>() : nullptr;
}
}  // namespace

void Juicer_Soda::upgradeItem() {
  const int tier = MachineStation::tierOf(GameConstants::unlockSodaGlasses);
  const std::vector<std::string>* frames[] = {&spriteOf0Pouring, &spriteOf1Pouring, &spriteOf2Pouring};
  const std::vector<std::string>& tierFrames = *frames[tier];
  // Copies only as many frames as both lists hold: with two slots in use and three tier frames the
  // third is ignored, and a shorter tier list leaves the old frame in the remaining slot.
  for (size_t i = 0; i < tierFrames.size() && i < spriteOfPouring.size(); ++i) spriteOfPouring[i] = tierFrames[i];
  if (auto* soda = glass ? glass->getComponent<Glass_Soda>() : nullptr) soda->upgradeItem();
}

void Juicer_Soda::startJuicer() {
  if (isWorking || isLocked) return;
  gameObject()->setActive(true);
  if (SoundManager* s = SoundManager::instance.get()) s->pouringSound(1);
  isWorking = true;
  fillCoutine = startRoutine(pour());
  if (poringImages) poringImages->setActive(true);
  const float runTime = static_cast<float>(MachineStation::runSeconds(ItemsEconomy::Property::TIMER_OF_SODA_MACHINE, "Juicer_Soda"));
  const Ref<GameObject> shownTimer(timer);
  // The timer shrinks for another 0.1 s after its fill, so it hides slightly later than the run
  // ends.
  MachineStation::runTimer(gameObject(), timer.get(), kTimerPop, kTimerRest, runTime, [shownTimer] {
    if (shownTimer.alive()) shownTimer->setActive(false);
  });
  // The template glass filling is what ends the run.
  const Ref<Juicer_Soda> self(this);
  auto ended = [self] {
    if (self.alive()) self->finish();
  };
  if (Image* content = fillOf(glass.get())) {
    content->setFillAmount(0);
    Tweens::fill(content, 1, runTime).onComplete(ended);
  } else {
    // The delayed call lasts as long as the fill would, so the machine still finishes and becomes
    // free.
    Log::error(str("'", gameObject()->name(), "' has no template glass with a fill picture; its run ends unseen."));
    Tweens::delayedCall(this, runTime, ended);
  }
}

Routine Juicer_Soda::pour() {
  Image* picture = poringImages ? poringImages->getComponent<Image>() : nullptr;
  if (poringImages) poringImages->setActive(true);
  if (!picture || spriteOfPouring.size() < 2) co_return;
  // Toggles between frames 0 and 1 without end, so only finish stops it, through the handle kept
  // in fillCoutine.
  for (size_t frame = 0;; frame ^= 1) {
    picture->setSprite(spriteOfPouring[frame]);
    co_await seconds(kPourFrameSeconds);
  }
}

void Juicer_Soda::finish() {
  stopRoutine(fillCoutine);
  if (poringImages) poringImages->setActive(false);
  if (SoundManager* s = SoundManager::instance.get()) s->fryingCompleteSound(1);
  if (GameObject* made = MachineStation::cloneDrink(gameObject(), glass.get())) {
    glassClone = made;
    if (auto* soda = made->getComponent<Glass_Soda>(); soda && !soda->tableImage.empty())
      if (Image* picture = made->getComponent<Image>()) {
        picture->setSprite(soda->tableImage);
        picture->setNativeSize();
      }
    if (GameObject* content = made->child(0)) content->setActive(false);
    // With no manager to take the glass it is destroyed, so no stray copy stays under the machine.
    if (juicer_Soda_Manager)
      juicer_Soda_Manager->sendSodaGlassOnPositions(made);
    else
      made->engine().destroy(made);
  }
  // Cleared only after the hand-over, so a startJuicer call made during it is dropped.
  isWorking = false;
  if (Image* content = fillOf(glass.get())) content->setFillAmount(0);
}

}  // namespace zestoria
