/*
 * Keeps one slot of a drink machine: a stored key opens it, park puts a drink in and flies it
 * over, and release frees it. The parked reference and isFree change together and before the
 * flight, so the slot already reads as taken while its drink is still in the air.
 */
#include "stations/DrinkHolder.h"

#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"
#include "stations/MachineDrink.h"

namespace zestoria {
namespace {
constexpr float kGrowSeconds = 0.5f;
constexpr float kFirstLegSeconds = 0.2f;
}  // namespace

// Slot 2 reads the key ending in "2"; a key that was never stored reads 0 and counts as not
// bought.
bool DrinkHolder::slotBought() const { return Prefs::getInt(slotKey_ + std::to_string(unlockedNumber), 0) == 1; }

void DrinkHolder::upgradeItem() {
  if (!slotBought()) return;
  isFree = true;
  isLocked = false;
}

// Only the slot lets go; the drink itself is neither moved nor destroyed here.
void DrinkHolder::release() {
  isFree = true;
  parkedDrink() = nullptr;
}

void DrinkHolder::park(GameObject* drink) {
  if (!drink) return;
  parkedDrink() = drink;
  isFree = false;
  takeDrink(drink);
  Tweens::scale(drink, Vec3::one(), kGrowSeconds);
  drink->setParent(gameObject(), true);
  const Ref<DrinkHolder> self(this);
  const Ref<GameObject> flying(drink);
  const Vec3 first = movePosition ? movePosition->transform().position() : transform().position();
  Tweens::move(drink, first, kFirstLegSeconds).onComplete([self, flying] {
    // If the holder or the drink has gone during the first leg, the last leg and the automatic
    // step are both dropped.
    if (!self.alive() || !flying.alive()) return;
    Tweens::move(flying.get(), self->transform().position(), self->timeToReach);
    self->autoStep();
  });
}

void DrinkHolder::serveParked() {
  // An empty slot, or a parked object that is no MachineDrink, is passed over without a log line.
  GameObject* drink = parked();
  if (auto* d = drink ? drink->getComponent<MachineDrink>() : nullptr) d->serveAuto();
}

void DrinkHolder::autoServeParked() {
  GameObject* drink = parked();
  if (auto* d = drink ? drink->getComponent<MachineDrink>() : nullptr) d->autoServePowerUpisActive();
}

}  // namespace zestoria
