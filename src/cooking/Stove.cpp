/*
 * Supplies the steps that stove families assemble into loading, cooking and burning, and the reset
 * that empties a stove. Loading attaches the item and raises the timer over it; the fill steps
 * then run the ring once for cooking and once for burning. The timer, its ring and the smoke list
 * are shared by these steps, so the reset ends their tweens before the next item uses them.
 */
#include "cooking/Stove.h"

#include "cooking/CookingItem.h"
#include "cooking/StoveManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Tween.h"

namespace zestoria {
namespace {

constexpr float kTimerPopSeconds = 0.2f;
constexpr float kTimerRestScale = 0.7f;
constexpr float kTimerShrinkSeconds = 0.1f;
constexpr size_t kCooking = 0;
constexpr size_t kBurning = 1;

void setSprite(Image* image, const std::vector<std::string>& sprites, size_t entry, const char* stove,
               const char* list) {
  if (!image) return;
  if (entry < sprites.size())
    image->setSprite(sprites[entry]);
  else
    Log::error(str(stove, ": no ", list, " entry ", entry, "; the timer keeps its picture."));
}

// Scale tweens are attached to the object and fades to its Image, so both targets have to be
// ended.
void killImageTweens(GameObject* object) {
  if (!object) return;
  Tweens::kill(object);
  if (Image* image = object->getComponent<Image>()) Tweens::kill(image);
}

}  // namespace

Image* Stove::timerImage() const { return timer ? timer->getComponent<Image>() : nullptr; }

// The ring is the timer's first child, so the order of the timer's children matters.
Image* Stove::ringImage() const {
  GameObject* ring = timer ? timer->child(0) : nullptr;
  return ring ? ring->getComponent<Image>() : nullptr;
}

void Stove::doFreeStoves() {
  hasDoneCook = false;
  isFree = true;
  // A fill left running would hide the timer on completion, perhaps after the next item has
  // already shown it.
  if (Image* ring = ringImage()) Tweens::kill(ring);
  if (GameObject* t = timer.get()) {
    Tweens::kill(t);
    t->setActive(false);
  }
  disableSmoke();
  stopCookCoroutine();
  stopBurnCoroutine();
  if (GameObject* item = itemOnStove.get()) {
    // Tweens on the item and its overlay end before the item is destroyed, so none goes on working
    // on a removed object.
    killImageTweens(item);
    killImageTweens(item->child(0));
    item->engine().destroy(item);
  }
  itemOnStove.reset();
}

// =====================================================================================================
// Shared steps

float Stove::storedSeconds(ItemsEconomy::Property property) const {
  if (!ItemsEconomy::instance) {
    Log::error(str(typeName(), ": no economy object; its time counts as 0 s."));
    return 0;
  }
  const int32_t value = ItemsEconomy::instance->get(property);
  // A stored -3 is logged and becomes 0, so callers do not get a negative wait.
  if (value < 0) {
    Log::error(str(typeName(), ": a stored time of ", value, " s counts as 0 s."));
    return 0;
  }
  return static_cast<float>(value);
}

// The item must not be null; getItem checks that before calling. The stove counts as taken from
// here on, before the load animation has finished.
void Stove::placeItem(GameObject* item, bool overlayToo) {
  itemOnStove = item;
  isFree = false;
  if (auto* food = item->getComponent<CookingItem>()) food->occupiesStove = this;
  if (positionOfItem) {
    const Vec3 spot = positionOfItem->transform().position();
    item->transform().setPosition(spot);
    // The overlay is the item's child and has its own offset; placing it on the spot as well
    // removes that offset.
    if (overlayToo)
      if (GameObject* overlay = item->child(0)) overlay->transform().setPosition(spot);
  }
  item->setParent(gameObject(), true);
}

void Stove::putTimerAboveItem() {
  // Has to follow placeItem: the item joins the stove's children there, and the timer must come
  // after it.
  if (GameObject* t = timer.get()) t->setAsLastSibling();
  setSprite(timerImage(), counterImages, kCooking, typeName(), "counterImages");
  setSprite(ringImage(), counterChildImages, kCooking, typeName(), "counterChildImages");
}

void Stove::popTimer(float pop, float rest) {
  GameObject* t = timer.get();
  if (!t) return;
  t->setActive(true);
  const Ref<GameObject> shown(t);
  Tweens::scale(t, Vec3::all(pop), kTimerPopSeconds).onComplete([shown, rest] {
    if (shown.alive()) Tweens::scale(shown.get(), Vec3::all(rest), kTimerPopSeconds);
  });
}

void Stove::fillRingWhileCooking() {
  Image* ring = ringImage();
  if (!ring) return;
  const Ref<GameObject> t(timer);
  Tweens::fill(ring, 1, timeOfStoveForCook).onComplete([t] {
    if (t.alive()) t->setActive(false);
  });
}

void Stove::fillRingWhileBurning(float seconds) {
  // The cook fill left the ring at 1, so it is emptied first; otherwise the burn fill would have
  // nothing to show.
  if (Image* ring = ringImage()) ring->setFillAmount(0);
  setSprite(timerImage(), counterImages, kBurning, typeName(), "counterImages");
  setSprite(ringImage(), counterChildImages, kBurning, typeName(), "counterChildImages");
  if (GameObject* t = timer.get()) t->setActive(true);  // keeps the scale it had while cooking
  Image* ring = ringImage();
  if (!ring) return;
  const Ref<GameObject> t(timer);
  Tweens::fill(ring, 1, seconds).onComplete([t] {
    if (!t.alive()) return;
    // The timer shrinks to 0.7 before hiding, so it disappears 0.1 s after the burn time is over.
    Tweens::scale(t.get(), Vec3::all(kTimerRestScale), kTimerShrinkSeconds).onComplete([t] {
      if (t.alive()) t->setActive(false);
    });
  });
}

void Stove::showSmoke(size_t entry) {
  // Leaves at most one smoke on. An entry past the end of the list turns them all off.
  for (size_t i = 0; i < smoke.size(); ++i)
    if (smoke[i]) smoke[i]->setActive(i == entry);
}

void Stove::hideSmoke() {
  for (const auto& s : smoke)
    if (s) s->setActive(false);
}

CookingItem* Stove::markBurnt(GameObject* item) {
  auto* food = item ? item->getComponent<CookingItem>() : nullptr;
  if (food) {
    // Burnt food stops counting as cooked. Both flags are set before the report, so the manager
    // already finds the item burnt.
    food->isCooked = false;
    food->isBurnt = true;
  }
  if (!stoveManager)
    Log::error(str(typeName(), ": no stove manager; the burnt item is not reported."));
  else if (!ItemsEconomy::instance)
    Log::error(str(typeName(), ": no economy object, so no burn number; the burnt item is not reported."));
  else
    stoveManager->itemIsBurnt(ItemsEconomy::instance->burnStatusNumber);
  return food;
}

}  // namespace zestoria
