/*
 * Shows the loaded item as three puris that pop in one after another beside the cook routine. The
 * cooked overlay is scaled away first, then the puris are created as children of the item and
 * popped on a timetable chosen by isInstantCook.
 */
#include "cooking/GolGapppayStove.h"

#include <array>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Tween.h"

namespace zestoria {
namespace {

constexpr int kPuris = 3;
constexpr std::array<Vec3, kPuris> kPuriOffsets = {Vec3{0, 0, 0}, Vec3{6, -2, 0}, Vec3{2, -7, 0}};
constexpr Vec3 kPoppedScale{0.9f, 0.9f, 0};

struct PopIn {
  float firstWait;
  float popSeconds;
  std::array<float, kPuris> waitsAfter;  // after each pop
};
constexpr PopIn kPopIn{0.5f, 0.2f, {0.5f, 0.5f, 0.5f}};
// Pops start 0.1, 0.2 and 0.7 s after the routine begins, against 0.5, 1.0 and 1.5 s in the
// ordinary timetable.
constexpr PopIn kInstantPopIn{0.1f, 0.1f, {0.1f, 0.5f, 0.1f}};

}  // namespace

void GolGapppayStove::afterRawFadeStarted(GameObject* item) {
  if (GameObject* overlay = item->child(0)) overlay->transform().setLocalScale(Vec3{});
}

void GolGapppayStove::beforeCookRoutine(GameObject*) { startRoutine(AddGolGappay()); }

Routine GolGapppayStove::AddGolGappay() {
  const PopIn& timing = isInstantCook ? kInstantPopIn : kPopIn;
  // Held as references because the item and its puris may be destroyed during the waits; a puri
  // that is gone is skipped.
  std::array<Ref<GameObject>, kPuris> puris;
  if (GameObject* item = itemOnStove.get()) {
    const Image* body = item->getComponent<Image>();
    const Vec3 spot = positionOfItem ? positionOfItem->transform().position() : item->transform().position();
    for (int k = 0; k < kPuris; ++k) {
      GameObject* puri = item->engine().createObject(item->name() + "Puri" + std::to_string(k + 1), item);
      auto* picture = puri->addComponent<Image>();
      picture->setSprite(!puriLook.empty() || !body ? puriLook : body->sprite());
      picture->setTapTarget(false);
      puri->transform().setSize(item->transform().size());
      puri->transform().setPosition(spot + kPuriOffsets[k]);
      // The first puri is visible at once and shrinks to 0.9; the other two grow to 0.9 from
      // nothing.
      puri->transform().setLocalScale(k == 0 ? Vec3::one() : Vec3{});
      puri->setSiblingIndex(k + 1);  // after the cooked overlay
      puris[k] = puri;
    }
  }
  co_await seconds(timing.firstWait);
  for (int k = 0; k < kPuris; ++k) {
    if (GameObject* puri = puris[k].get()) Tweens::scale(puri, kPoppedScale, timing.popSeconds);
    co_await seconds(timing.waitsAfter[k]);
  }
}

}  // namespace zestoria
