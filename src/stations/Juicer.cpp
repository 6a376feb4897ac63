#include "stations/Juicer.h"

#include <algorithm>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "stations/Glass.h"

namespace zestoria {
namespace {

// The jug's pause before it pours (two tweens to its own scale) and its last step after a fill.
constexpr float kFirstPauseSeconds = 0.1f;
constexpr float kSecondPauseSeconds = 0.3f;
constexpr float kSettleSeconds = 0.1f;
// The timer pops to 2 and then 2.5 while pouring, and flattens before it hides.
constexpr float kTimerPopSeconds = 0.2f;
constexpr float kTimerFirstScale = 2.0f;
constexpr float kTimerScale = 2.5f;
constexpr Vec3 kTimerFlat{2.5f, 2.5f, 0.7f};
constexpr float kTimerFlatSeconds = 0.3f;
constexpr float kGlassPopSeconds = 0.5f;

// The stored fill time in seconds; a negative one (bad data) counts as 0.
float fillSeconds() {
  if (!ItemsEconomy::instance) {
    Log::error("Juicer: no economy object; the fill takes 0 s.");
    return 0;
  }
  const int32_t value = ItemsEconomy::instance->TIMER_OF_JUICER();
  if (value < 0) Log::error(str("Juicer: a stored fill time of ", value, " s counts as 0 s."));
  return static_cast<float>(std::max(0, value));
}

Image* fillOf(GameObject* object) {
  GameObject* content = object ? object->child(0) : nullptr;
  return content ? content->getComponent<Image>() : nullptr;
}

}  // namespace

void Juicer::jugFillGlass(GameObject* glassObject) {
  glassesToFill.push_back(glassObject);
  Glass* target = glassObject ? glassObject->getComponent<Glass>() : nullptr;
  if (!target) {
    Log::error(str("Juicer: '", glassObject ? glassObject->name() : "nothing", "' is no glass to fill."));
    return;
  }
  // An unbought glass is never filled, and a glass on its way to a customer still counts as full.
  if (isWorking || target->isFilled || target->isLocked) return;
  GameObject* jug = originalJuicer.get();
  if (!jug) {
    Log::error(str("Juicer: '", gameObject()->name(), "' has no jug object; it cannot pour."));
    return;
  }
  isWorking = true;
  glassObject->transform().setLocalScale(Vec3::all(0));
  if (SoundManager::instance) SoundManager::instance->pouringSound(1);

  const Ref<Juicer> self(this);
  const Ref<Glass> filling(target);
  const Ref<GameObject> jugRef(jug);
  Tweens::scale(jug, Vec3::one(), kFirstPauseSeconds).onComplete([self, filling, jugRef] {
    if (!self.alive() || !jugRef.alive()) return;
    Tweens::scale(jugRef.get(), Vec3::one(), kSecondPauseSeconds).onComplete([self, filling] {
      if (self.alive()) self->pour(filling);
    });
  });
}

void Juicer::pour(const Ref<Glass>& filling) {
  if (!filling.alive()) {
    isWorking = false;  // the glass went with its scene; nothing is left to fill
    return;
  }
  if (GameObject* image = poringImages.get()) image->setActive(true);

  const float seconds = fillSeconds();
  if (GameObject* clock = timer.get()) {
    const Ref<GameObject> clockRef(clock);
    if (Image* ring = fillOf(clock)) ring->setFillAmount(0);
    clock->setActive(true);
    Tweens::scale(clock, Vec3::all(kTimerFirstScale), kTimerPopSeconds).onComplete([clockRef] {
      if (clockRef.alive()) Tweens::scale(clockRef.get(), Vec3::all(kTimerScale), kTimerPopSeconds);
    });
    if (Image* ring = fillOf(clock))
      Tweens::fill(ring, 1, seconds).onComplete([clockRef] {
        if (!clockRef.alive()) return;
        Tweens::scale(clockRef.get(), kTimerFlat, kTimerFlatSeconds).onComplete([clockRef] {
          if (clockRef.alive()) clockRef->setActive(false);
        });
      });
  }

  const Ref<Juicer> self(this);
  Image* drink = filling->fillImage();
  if (!drink) {
    endOfFill(filling);  // nothing to watch rise: the glass is full at once
    return;
  }
  Tweens::fill(drink, 1, fillSeconds()).onComplete([self, filling] {
    if (self.alive()) self->endOfFill(filling);
  });
}

void Juicer::endOfFill(const Ref<Glass>& filling) {
  if (GameObject* image = poringImages.get()) image->setActive(false);
  if (Glass* full = filling.get()) {
    full->isFilled = true;
    // Nothing waits for the pop.
    Tweens::scale(full->gameObject(), Vec3::one(), kGlassPopSeconds).ease(Ease::OutBack);
  }
  isWorking = false;
  const Ref<Juicer> self(this);
  auto scan = [self] {
    if (!self.alive()) return;
    if (self->gameManager)
      self->gameManager->glassFilled();
    else
      Log::error(str("Juicer: '", self->gameObject()->name(), "' has no level controller to report its fill to."));
  };
  if (GameObject* jug = originalJuicer.get())
    Tweens::localRotateZ(jug, 0, kSettleSeconds).onComplete(scan);
  else
    scan();
}

void Juicer::placeJugOnOriginalPlace() {
  ++placeJugOnOriginalPlaceCalls;
  if (GameObject* jug = originalJuicer.get()) Tweens::killObject(jug, false);
}

void Juicer::upgradeItem() {
  ++upgradeItemCalls;
  const int tier = Glass::tierOf(GameConstants::unlockJuiceGlasses);
  const auto entry = static_cast<size_t>(tier - 1);
  GameObject* jug = originalJuicer.get();
  if (Image* picture = jug ? jug->getComponent<Image>() : nullptr; picture && entry < upgradeImage.size())
    picture->setSprite(upgradeImage[entry]);
  else
    Log::error(str("Juicer: '", gameObject()->name(), "' has no jug sprite for tier ", tier, "; it keeps its look."));
  if (Image* picture = poringImages ? poringImages->getComponent<Image>() : nullptr;
      picture && entry < spriteOfPouring.size())
    picture->setSprite(spriteOfPouring[entry]);
  else
    Log::error(str("Juicer: '", gameObject()->name(), "' has no pour sprite for tier ", tier, "; it keeps its look."));

  if (Glass* own = glass ? glass->getComponent<Glass>() : nullptr)
    own->upgradeItem();
  else
    Log::error(str("Juicer: '", gameObject()->name(), "' has no glass of its own to refresh."));
}

}  // namespace zestoria
