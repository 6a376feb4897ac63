/*
 * Runs frying batches on tweens: a tap passes the checks and starts the batch, one tween fills the
 * timer ring, and another of the same length on the fryer itself ends in batchDone, which makes
 * the packets. isWorking is set from the start to batchDone and keeps batches from overlapping.
 * The tier refresh also changes the packet template, so later copies carry the new look.
 */
#include "cooking/Fryer.h"

#include "cooking/Fries.h"
#include "data/ItemsEconomy.h"
#include "level/Tutorial.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kTimerShrink = 0.7f;
constexpr float kTimerShrinkSeconds = 0.1f;
constexpr float kPacketScale = 0.5f;

}  // namespace

void Fryer::OnPointerClick() {
  if (!isClickable || !isFree) return;
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
  if (SoundManager* s = SoundManager::instance.get()) s->itemTapSound(1);
  startFryer();
}

void Fryer::startFryer() {
  // Checked here as well as by the tap's own conditions, because startFryer can be called
  // directly.
  if (isWorking) return;
  if (animationOfSoup) animationOfSoup->setEnabled(true);
  if (whiteSmoke) whiteSmoke->setActive(true);
  if (SoundManager* s = SoundManager::instance.get()) s->boilingSound(1);
  isWorking = true;

  // Read once, now: a change during the batch counts from the next one.
  int32_t stored = ItemsEconomy::instance ? ItemsEconomy::instance->get(ItemsEconomy::Property::TIMER_OF_FRYER) : 0;
  if (stored < 0) {
    Log::error(str("Fryer: a stored fryer time of ", stored, " s counts as 0 s."));
    stored = 0;
  }
  const float seconds = static_cast<float>(stored);

  if (GameObject* t = timer.get()) {
    Image* ring = t->child(0) ? t->child(0)->getComponent<Image>() : nullptr;
    // Emptied before the timer is shown, so the full ring of the previous batch does not appear.
    if (ring) ring->setFillAmount(0);
    t->setActive(true);
    const Ref<GameObject> shown(t);
    Tweens::scale(t, Vec3::all(1.1f), kPopSeconds).onComplete([shown] {
      if (shown.alive()) Tweens::scale(shown.get(), Vec3::all(0.9f), kPopSeconds);
    });
    if (ring)
      Tweens::fill(ring, 1, seconds).onComplete([shown] {
        // The timer may be destroyed during the batch, so each callback checks its reference
        // before using it.
        if (!shown.alive()) return;
        Tweens::scale(shown.get(), Vec3::all(kTimerShrink), kTimerShrinkSeconds).onComplete([shown] {
          if (shown.alive()) shown->setActive(false);
        });
      });
  }
  // The fryer's own scale tween to where it is serves as the batch timer.
  const Ref<Fryer> self(this);
  Tweens::scale(gameObject(), Vec3::one(), seconds).onComplete([self] {
    if (self.alive()) self->batchDone();
  });
}

void Fryer::batchDone() {
  // Cleared before the template check, so a missing template loses this batch but does not block
  // the next one.
  isWorking = false;
  if (animationOfSoup) animationOfSoup->setEnabled(false);
  if (whiteSmoke) whiteSmoke->setActive(false);
  if (SoundManager* s = SoundManager::instance.get()) s->fryingCompleteSound(1);
  GameObject* packet = fires.get();
  if (!packet) {
    if (firesToMake > 0) Log::error(str("Fryer '", gameObject()->name(), "': no packet template; the batch is lost."));
    return;
  }
  // A count of zero or less makes nothing. Each copy starts at the template's position, so a batch
  // of 3 lies in one spot.
  for (int32_t i = 0; i < firesToMake; ++i) {
    GameObject* copy = gameObject()->engine().instantiate(packet, gameObject(), packet->transform().position());
    if (!copy) continue;
    copy->transform().setLocalEulerAngles({0, 0, 0});
    copy->transform().setLocalScale(Vec3::all(kPacketScale));
    if (Image* image = copy->getComponent<Image>()) image->setNativeSize();
    copy->setActive(true);
    friesClone = copy;
  }
}

void Fryer::upgradeItem() {
  Image* own = gameObject()->getComponent<Image>();
  Fries* packet = fires ? fires->getComponent<Fries>() : nullptr;
  for (int tier = 1; tier <= Fries::kTiers; ++tier) {
    if (!Fries::tierBought(tier)) continue;
    const size_t entry = static_cast<size_t>(tier - 1);
    if (own && entry < upgradeImage.size()) own->setSprite(upgradeImage[entry]);
    // The packet goes through all tiers itself, so calling it once per bought tier gives the same
    // result as calling it once.
    if (packet) packet->upgradeItem();
  }
}

}  // namespace zestoria
