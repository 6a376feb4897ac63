/*
 * Runs a fill from request to report. request checks the item and marks it busy, two tweens on the
 * jug lead to pour, rise fills the content image, and endOfFill marks the item full, settles the
 * jug and reports. The steps are chained through tween completions, so the callbacks hold Refs and
 * test them, as the station, jug or item may be gone by then. The busy mark is what keeps a second
 * request for the same item out in the meantime.
 */
#include "stations/JugStation.h"

#include <algorithm>

#include "data/ItemsEconomy.h"
#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "stations/JugGlass.h"

namespace zestoria {
namespace {

constexpr float kSettleSeconds = 0.1f;
// The timer pops to 2 and then 2.5 while pouring, and flattens before it hides.
constexpr float kTimerPopSeconds = 0.2f;
constexpr float kTimerFirstScale = 2.0f;
constexpr float kTimerScale = 2.5f;
// x and y keep the popped size; only z changes.
constexpr Vec3 kTimerFlat{2.5f, 2.5f, 0.7f};
constexpr float kTimerFlatSeconds = 0.3f;
constexpr float kItemPopSeconds = 0.5f;

Image* fillOf(GameObject* object) {
  GameObject* content = object ? object->child(0) : nullptr;
  return content ? content->getComponent<Image>() : nullptr;
}

}  // namespace

float JugStation::storedSeconds(int32_t value, const char* what) {
  if (value < 0) Log::error(str("Jug: a stored ", what, " of ", value, " s counts as 0 s."));
  // Clamped so that no tween gets a negative duration: -5 becomes 0, 12 stays 12.
  return static_cast<float>(std::max(0, value));
}

float JugStation::fillSeconds() const {
  if (!ItemsEconomy::instance) {
    Log::error("Jug: no economy object; the fill takes 0 s.");
    return 0;
  }
  return storedSeconds(ItemsEconomy::instance->TIMER_OF_JUICER(), "fill time");
}

void JugStation::request(GameObject* itemObject) {
  // Entered ahead of the checks, so the list also holds null and refused requests.
  glassesToFill.push_back(itemObject);
  JugGlass* item = itemObject ? itemObject->getComponent<JugGlass>() : nullptr;
  if (!item) {
    Log::error(str(row().label, ": '", itemObject ? itemObject->name() : "nothing", "' is nothing it can fill."));
    return;
  }
  // Both tests are needed: isFilled turns true only when the fill ends, so until then busyFor is
  // what refuses a repeat.
  if (busyFor(*item) || item->refusesFill()) return;
  GameObject* jug = originalJuicer.get();
  if (!jug) {
    Log::error(str(row().label, ": '", gameObject()->name(), "' has no jug object; it cannot pour."));
    return;
  }
  if (SoundManager::instance) (SoundManager::instance.get()->*row().sound)(1);
  // Set before the first tween starts, so the pauses are covered too. The failing returns all lie
  // above it and have no mark to undo.
  setBusy(*item, true);
  if (row().hideItemWhileFilled) itemObject->transform().setLocalScale(Vec3::all(0));
  onAccepted(*item);

  const Ref<JugStation> self(this);
  const Ref<JugGlass> filling(item);
  const Ref<GameObject> jugRef(jug);
  const float second = row().secondPause;
  // A jug already at scale one does not visibly change, and the two tweens then act as plain
  // pauses before the pour.
  Tweens::scale(jug, Vec3::one(), row().firstPause).onComplete([self, filling, jugRef, second] {
    if (!self.alive() || !jugRef.alive()) return;
    Tweens::scale(jugRef.get(), Vec3::one(), second).onComplete([self, filling] {
      if (self.alive()) self->pour(filling);
    });
  });
}

void JugStation::pour(const Ref<JugGlass>& filling) {
  if (!filling.alive()) {
    isWorking = false;  // the item went with its scene; nothing is left to fill
    return;
  }
  if (GameObject* image = poringImages.get()) image->setActive(true);

  const float seconds = fillSeconds();
  // The timer is display only. The end of the fill hangs on rise below, so a null timer does not
  // hold up the pour.
  if (GameObject* clock = timerFor(*filling.get())) {
    const Ref<GameObject> clockRef(clock);
    // The previous fill left the ring at 1, so it is emptied before the timer shows.
    if (Image* ring = fillOf(clock)) ring->setFillAmount(0);
    clock->setActive(true);
    Tweens::scale(clock, Vec3::all(kTimerFirstScale), kTimerPopSeconds).onComplete([clockRef] {
      if (clockRef.alive()) Tweens::scale(clockRef.get(), Vec3::all(kTimerScale), kTimerPopSeconds);
    });
    // The ring runs over the same seconds as the drink. With a 4 s fill it is full at 4 s, and the
    // timer hides 0.3 s later, once it has flattened.
    if (Image* ring = fillOf(clock))
      Tweens::fill(ring, 1, seconds).onComplete([clockRef] {
        if (!clockRef.alive()) return;
        Tweens::scale(clockRef.get(), kTimerFlat, kTimerFlatSeconds).onComplete([clockRef] {
          if (clockRef.alive()) clockRef->setActive(false);
        });
      });
  }
  const Ref<JugStation> self(this);
  rise(*filling.get(), seconds, [self, filling] {
    if (self.alive()) self->endOfFill(filling);
  });
}

// Without a content image done runs inside this call, so pour then reaches endOfFill before it
// returns.
void JugStation::rise(JugGlass& item, float seconds, std::function<void()> done) {
  Image* drink = item.fillImage();
  if (!drink) {
    done();  // nothing to watch rise: the item is full at once
    return;
  }
  Tweens::fill(drink, 1, seconds).onComplete(std::move(done));
}

void JugStation::settle(GameObject* jug, std::function<void()> done) {
  // done waits for the turn to end, which puts the report 0.1 s behind the full item.
  Tweens::localRotateZ(jug, 0, kSettleSeconds).onComplete(std::move(done));
}

void JugStation::endOfFill(const Ref<JugGlass>& filling) {
  if (GameObject* image = poringImages.get()) image->setActive(false);
  JugGlass* full = filling.get();
  if (!full) {
    isWorking = false;
    return;
  }
  // Called while isFilled is still false, so an override sees the item as not yet full.
  onFull(*full);
  // From here canBeServed can hold, so the item may be tapped while the jug is still settling.
  full->isFilled = true;
  if (row().popItemAtEnd)  // nothing waits for the pop
    Tweens::scale(full->gameObject(), Vec3::one(), kItemPopSeconds).ease(Ease::OutBack);
  // A request during the last tween of a jug free before it starts the next fill at once; the scan
  // after the tween then finds the jug busy.
  if (row().freeBeforeSettle) setBusy(*full, false);
  const Ref<JugStation> self(this);
  // For a jug not freed early the busy mark is lifted here, ahead of onSettled and the report, so
  // a request made by either finds the jug free.
  auto finish = [self, filling] {
    if (!self.alive() || !filling.alive()) return;
    if (!self->row().freeBeforeSettle) self->setBusy(*filling.get(), false);
    self->onSettled(*filling.get());
    if (self->gameManager)
      self->reportFilled(*filling.get());
    else
      Log::error(str(self->row().label, ": '", self->gameObject()->name(), "' has no level controller to report to."));
  };
  // Both branches run the same finish, so a station whose jug object is gone still reports, only
  // without the delay.
  if (GameObject* jug = originalJuicer.get())
    settle(jug, finish);
  else
    finish();
}

void JugStation::placeJugOnOriginalPlace() {
  ++placeJugOnOriginalPlaceCalls;
  // Aimed at the jug alone; the tweens of the drink and the timer were started on other objects.
  if (GameObject* jug = originalJuicer.get()) Tweens::killObject(jug, false);
}

void JugStation::upgradeItem() {
  ++upgradeItemCalls;
  const int tier = JugGlass::tierOf(*row().tierKey);
  const auto entry = static_cast<size_t>(tier - 1);
  GameObject* jug = originalJuicer.get();
  if (Image* picture = jug ? jug->getComponent<Image>() : nullptr; picture && entry < upgradeImage.size())
    picture->setSprite(upgradeImage[entry]);
  else
    Log::error(str(row().label, ": '", gameObject()->name(), "' has no jug sprite for tier ", tier, "; it keeps its look."));
  // The pouring picture is optional: when it or its entry is absent the old one stays, with no log
  // line.
  if (Image* picture = poringImages ? poringImages->getComponent<Image>() : nullptr;
      picture && entry < spriteOfPouring.size())
    picture->setSprite(spriteOfPouring[entry]);
  // Refreshed last, because the item's own refresh may end in a fill request, and by then the
  // jug's tier picture has been dealt with.
  if (JugGlass* own = glass ? glass->getComponent<JugGlass>() : nullptr) own->upgradeItem();
}

}  // namespace zestoria
