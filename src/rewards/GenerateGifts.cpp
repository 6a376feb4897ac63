#include "rewards/GenerateGifts.h"

#include "level/DialogTweens.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace zestoria {
namespace {
const DialogTweens::Step kShowFirst{{0.95f, 0.95f, 0.3f}, 1.0f};
const DialogTweens::Step kShowSecond{{0.9f, 0.9f, 1.1f}, 0.75f, Ease::OutBack};
const DialogTweens::Step kClose{Vec3::all(0.9f), 0.2f};
}  // namespace

void GenerateGifts::ShowBonusLevel3OonEachSubLevel() {
  ++shown;
  GameObject* panel = BonusLevel3OonEachSubLevel.get();
  if (!panel) return;
  panel->setActive(true);
  DialogTweens::chain(panel, kShowFirst, kShowSecond, nullptr);
}

void GenerateGifts::BonusLevel3OonEachSubLevelCross() {
  GameObject* panel = BonusLevel3OonEachSubLevel.get();
  if (!panel) return;
  Ref<GameObject> target(panel);
  DialogTweens::stop(panel);
  Tweens::scale(panel, kClose.scale, kClose.duration).onComplete([target] {
    if (target) target->setActive(false);
  });
}

}  // namespace zestoria
