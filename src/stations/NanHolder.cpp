#include "stations/NanHolder.h"

#include "data/GameConstants.h"
#include "level/Tutorial.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "stations/Nan.h"

namespace zestoria {
namespace {
constexpr float kGrowSeconds = 0.4f;
constexpr float kFirstLegSeconds = 0.2f;
}  // namespace

void NanHolder::upgradeItem() {
  if (Prefs::getInt(GameConstants::upgradeTandoor + std::to_string(unlockedNumber), 0) != 1) return;
  isFree = true;
  isLocked = false;
}

void NanHolder::placeNanOnPosition(GameObject* item) {
  if (!item) return;
  if (Tutorial::instance.alive()) Tutorial::instance->sendIDForTutorial("D1_2_Click");
  nanOnPlace = item;
  isFree = false;
  if (auto* made = item->getComponent<Nan>()) made->nanHolder = this;
  if (Image* picture = item->getComponent<Image>()) picture->setColor(Color::white());
  Tweens::scale(item, scaleOfItem, kGrowSeconds);
  if (SoundManager* s = SoundManager::instance.get()) s->cakeOrPiePlaceSound(1);
  const Ref<NanHolder> self(this);
  const Ref<GameObject> flying(item);
  const Vec3 waypoint = movePosition ? movePosition->transform().position() : transform().position();
  Tweens::move(item, waypoint, kFirstLegSeconds).onComplete([self, flying] {
    if (!self.alive() || !flying.alive()) return;
    Tweens::move(flying.get(), self->transform().position(), self->timeToReach).onComplete([self, flying] {
      // A naan served or replaced during the flight no longer lands here.
      if (!self.alive() || !flying.alive() || !self->nanOnPlace) return;
      if (Image* p = flying->getComponent<Image>()) p->setTapTarget(true);
      flying->setParent(self->gameObject(), true);
      flying->transform().setLocalScale(1);
      self->serveItemAuto();
    });
  });
}

void NanHolder::serveItemAuto() {
  GameObject* item = nanOnPlace.get();
  if (auto* made = item ? item->getComponent<Nan>() : nullptr) made->serveNanAuto();
}

void NanHolder::autoServePowerUpisActive() {
  GameObject* item = nanOnPlace.get();
  if (auto* made = item ? item->getComponent<Nan>() : nullptr) made->autoServePowerUpisActive();
}

}  // namespace zestoria
