/*
 * Reserves a slot for a packet and flies the packet there in two chained moves, while a separate
 * tween scales it. The packet gets a link back to the slot, through which serving it frees the
 * slot again.
 */
#include "cooking/FriesHolder.h"

#include "cooking/Fries.h"
#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"

namespace zestoria {
namespace {
constexpr float kScaleSeconds = 0.4f;
constexpr float kFirstLegSeconds = 0.2f;
}  // namespace

void FriesHolder::upgradeItem() {
  if (Prefs::getInt(GameConstants::unlockFriesPacketsSoup + std::to_string(unlockedNumber), 0) == 1) isLocked = false;
}

void FriesHolder::placeFriesOnPosition(GameObject* packet) {
  if (!packet) return;
  // Set at take-off, not on landing, so that another packet cannot choose this slot during the
  // flight.
  isFree = false;
  if (auto* fries = packet->getComponent<Fries>()) fries->friesHolder = this;
  Tweens::scale(packet, Vec3::all(scaleOfItem), kScaleSeconds);
  const Ref<FriesHolder> self(this);
  const Ref<GameObject> flying(packet);
  const Vec3 waypoint = movePosition ? movePosition->transform().position() : transform().position();
  // With the default timeToReach the flight lasts 0.2 + 0.3 = 0.5 s.
  Tweens::move(packet, waypoint, kFirstLegSeconds).onComplete([self, flying] {
    if (!self.alive() || !flying.alive()) return;
    Tweens::move(flying.get(), self->transform().position(), self->timeToReach).onComplete([self, flying] {
      if (self.alive() && flying.alive()) flying->setParent(self->gameObject(), true);
    });
  });
}

}  // namespace zestoria
