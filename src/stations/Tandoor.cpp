#include "stations/Tandoor.h"

#include <array>

#include "data/GameConstants.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "serving/AddOnSource.h"
#include "services/SoundManager.h"
#include "stations/DessertStation.h"
#include "stations/IndianDishesHolderManager.h"
#include "stations/Nan.h"

namespace zestoria {
namespace {
constexpr float kTimerPop = 2.5f;
constexpr float kTimerRest = 2.0f;
constexpr float kPopSeconds = 0.2f;
constexpr float kShrink = 0.7f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kCloneScale = 0.5f;
constexpr std::array<int32_t, 3> kNanPerMaking = {1, 2, 3};

SoundManager* sound() { return SoundManager::instance.get(); }
void offTutorial() {
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
}
}  // namespace

void Tandoor::OnPointerClick() {
  if (!isClickable || isWorking) return;
  offTutorial();
  if (SoundManager* s = sound()) s->itemTapSound(1);
  startMaking();
}

void Tandoor::setTime() {
  timerOfMaker = isInstantCook ? 0 : DessertStation::makingSeconds(ItemsEconomy::Property::TIMER_OF_TANDOOR, "Tandoor");
}

void Tandoor::startMaking() {
  if (isWorking) return;
  setTime();
  if (nanInTandoor) nanInTandoor->setActive(true);
  isWorking = true;
  offTutorial();
  if (GameObject* shown = timer.get()) {
    Image* fill = shown->child(0) ? shown->child(0)->getComponent<Image>() : nullptr;
    if (fill) fill->setFillAmount(0);
    shown->setActive(true);
    const Ref<GameObject> t(shown);
    Tweens::scale(shown, kTimerPop, kPopSeconds).onComplete([t] {
      if (t.alive()) Tweens::scale(t.get(), kTimerRest, kPopSeconds);
    });
    if (fill)
      Tweens::fill(fill, 1, timerOfMaker).onComplete([t] {
        if (!t.alive()) return;
        Tweens::scale(t.get(), kShrink, kShrinkSeconds).onComplete([t] {
          if (t.alive()) t->setActive(false);
        });
      });
    else
      Log::error(str("Tandoor: '", gameObject()->name(), "' has a timer without a fill picture."));
  }
  stopRoutine(nanMakingCoroutine);
  nanMakingCoroutine = startRoutine(nanAnimation());
  if (isInstantCook)
    if (SoundManager* s = sound()) s->sparckleSound(1);
  // The tandoor's own scale tween to where it already is serves as the making's clock.
  const Ref<Tandoor> self(this);
  Tweens::scale(gameObject(), Vec3::one(), timerOfMaker).onComplete([self] {
    if (self.alive()) self->finish();
  });
}

// One pass over the frames; the frame time is a real division of the making time.
Routine Tandoor::nanAnimation() {
  const size_t frames = nanAnimationImages.size();
  if (frames == 0) co_return;
  const double frameTime = static_cast<double>(timerOfMaker) / static_cast<double>(frames);
  Image* picture = nanInTandoor ? nanInTandoor->getComponent<Image>() : nullptr;
  if (picture) picture->setSprite(nanAnimationImages[0]);
  for (size_t i = 1; i < frames; ++i) {
    co_await seconds(frameTime);
    picture = nanInTandoor ? nanInTandoor->getComponent<Image>() : nullptr;
    if (picture) picture->setSprite(nanAnimationImages[i]);
  }
}

void Tandoor::finish() {
  isWorking = false;
  stopRoutine(nanMakingCoroutine);
  if (SoundManager* s = sound()) s->ovenDoorOpenSound(1);
  GameObject* templateNan = nan.get();
  if (!templateNan && nanToMake > 0) Log::error(str("Tandoor: '", gameObject()->name(), "' has no template naan."));
  for (int32_t i = 0; templateNan && i < nanToMake; ++i) {
    GameObject* copy = gameObject()->engine().instantiate(templateNan, nullptr, templateNan->transform().position());
    if (!copy) continue;
    copy->transform().setLocalEulerAngles({0, 0, 0});
    copy->setParent(gameObject(), true);
    copy->transform().setLocalScale(kCloneScale);
    if (Image* picture = copy->getComponent<Image>()) picture->setNativeSize();
    copy->setActive(true);
    nanClone = copy;
    if (indianDishesHolderManager) {
      indianDishesHolderManager->placeNanOnPlace(copy);
    } else {
      Log::error(str("Tandoor: no hub; the naan '", copy->name(), "' is dropped."));
      gameObject()->engine().destroy(copy);
    }
  }
  if (nanInTandoor) nanInTandoor->setActive(false);
}

void Tandoor::DoActiveItems() { AddOnSource::showForLevel(*this, nullptr); }

void Tandoor::upgradeItem() {
  ++upgradeItemCalls;
  DoActiveItems();
  const size_t tier = static_cast<size_t>(DessertStation::tierOf(GameConstants::upgradeTandoor));
  if (Image* picture = getComponent<Image>(); picture && tier < upgradeImage.size())
    picture->setSprite(upgradeImage[tier]);
  nanToMake = kNanPerMaking[tier];
  if (Nan* templateNan = nan ? nan->getComponent<Nan>() : nullptr) templateNan->upgradeItem();
}

}  // namespace zestoria
