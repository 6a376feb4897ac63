#include "stations/GlassHolder_Soda.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"
#include "stations/Glass_Soda.h"

namespace zestoria {
namespace {
constexpr float kGrowSeconds = 0.5f;
constexpr float kFirstLegSeconds = 0.2f;
}  // namespace

void GlassHolder_Soda::upgradeItem() {
  if (Prefs::getInt(GameConstants::unlockSodaGlasses + std::to_string(unlockedNumber), 0) != 1) return;
  isFree = true;
  isLocked = false;
}

void GlassHolder_Soda::placeGlassOnPosition(GameObject* glass) {
  if (!glass) return;
  glassOnPlace = glass;
  isFree = false;
  if (auto* soda = glass->getComponent<Glass_Soda>())
    soda->glassHolder = this;
  else
    Log::error(str("GlassHolder_Soda: '", glass->name(), "' is no soda glass; it is parked all the same."));
  Tweens::scale(glass, Vec3::one(), kGrowSeconds);
  glass->setParent(gameObject(), true);
  const Ref<GlassHolder_Soda> self(this);
  const Ref<GameObject> flying(glass);
  const Vec3 first = movePosition ? movePosition->transform().position() : gameObject()->transform().position();
  Tweens::move(glass, first, kFirstLegSeconds).onComplete([self, flying] {
    if (!self.alive() || !flying.alive()) return;
    Tweens::move(flying.get(), self->gameObject()->transform().position(), self->timeToReach);
    self->serveReadyItems();
  });
}

void GlassHolder_Soda::autoServePowerUpisActive() {
  GameObject* parked = glassOnPlace.get();
  if (auto* soda = parked ? parked->getComponent<Glass_Soda>() : nullptr) soda->autoServePowerUpisActive();
}

void GlassHolder_Soda::serveReadyItems() { ++serveReadyItemsCalls; }

}  // namespace zestoria
