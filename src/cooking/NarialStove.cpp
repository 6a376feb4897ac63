/*
 * Shows the coconut being cut as a chain of tweens, each step started by the completion of the one
 * before: chops, cut, knife return, regrowth. The hook before the cook routine schedules the chain
 * by name. Callbacks hold Refs and test them, because the stove or the knife may be gone when a
 * step ends.
 */
#include "cooking/NarialStove.h"

#include <functional>
#include <iterator>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Tween.h"

namespace zestoria {
namespace {

constexpr float kKnifeDelay = 0.25f;
constexpr float kChopAngle = -15;
constexpr Vec3 kCoconutOnBoard{0.81757f, 0.81757f, 1};

// Three chops before the cut: down to -15 degrees and back, out-back, each step after the last.
struct Chop {
  float angle, seconds;
};
// Ends on a downstroke, so the knife is down when the cut swaps the pictures; the five steps take
// 0.4 s together.
constexpr Chop kChops[] = {{kChopAngle, 0.1f}, {0, 0.05f}, {kChopAngle, 0.1f}, {0, 0.05f}, {kChopAngle, 0.1f}};

void chop(Ref<GameObject> knife, size_t step, std::function<void()> then) {
  // A lost knife ends the chain here without calling then, so the cut is not shown.
  if (!knife.alive()) return;
  if (step == std::size(kChops)) {
    then();
    return;
  }
  Tweens::localRotateZ(knife.get(), kChops[step].angle, kChops[step].seconds)
      .ease(Ease::OutBack)
      .onComplete([knife, step, then] { chop(knife, step + 1, then); });
}

}  // namespace

// The bound name must match the text given to invoke below.
NarialStove::NarialStove() : FirstFamilyStove(Member::Narial) { bindInvoke("PlayKnifeAnimation", &NarialStove::PlayKnifeAnimation); }

void NarialStove::beforeCookRoutine(GameObject*) { invoke("PlayKnifeAnimation", kKnifeDelay); }

void NarialStove::PlayKnifeAnimation() {
  GameObject* blade = knife.get();
  if (!blade) return;
  const Ref<NarialStove> self(this);
  const Ref<GameObject> k(blade);

  // The last steps: the piece falls off, the knife settles, a new whole coconut pops up.
  auto regrow = [self] {
    if (!self.alive()) return;
    if (GameObject* piece = self->NarialPiece1.get()) piece->setActive(false);
    if (GameObject* whole = self->NarialOnStove.get()) {
      whole->setActive(true);
      // Starts from zero scale so the new coconut grows into view instead of appearing at full
      // size.
      whole->transform().setLocalScale(Vec3{});
      Tweens::scale(whole, kCoconutOnBoard, 1.0f).ease(Ease::OutBack);
    }
  };
  auto cut = [self, k, regrow] {
    if (!self.alive()) return;
    if (GameObject* piece = self->NarialPiece1.get()) piece->setActive(true);
    if (GameObject* whole = self->NarialOnStove.get()) whole->setActive(false);
    if (Image* ring = self->ringImage()) ring->setFillAmount(1);
    if (!k.alive()) return;
    Tweens::localRotateZ(k.get(), 0, 0.5f).onComplete([k, regrow] {
      if (!k.alive()) return;
      Tweens::scale(k.get(), Vec3::one(), 1.0f).onComplete(regrow);
    });
  };
  chop(k, 0, cut);
}

}  // namespace zestoria
