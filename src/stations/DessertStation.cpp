/*
 * Stateless steps for making, placing and offering desserts. The functions do not call one
 * another: the makers, holders and items that use them put tier, timer, batch, flight and offer in
 * order. Work that outlasts a call runs in tween callbacks, which hold Ref handles and test them
 * before touching an object that may have gone in the meantime.
 */
#include "stations/DessertStation.h"

#include <cmath>

#include "data/GameConstants.h"
#include "level/GameManager.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"
#include "serving/OrderServingScript.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

constexpr float kTimerPop = 1.7f;
constexpr float kTimerRest = 1.5f;
constexpr float kTimerPopSeconds = 0.2f;
constexpr float kTimerShrink = 0.7f;
constexpr float kTimerShrinkSeconds = 0.1f;
constexpr float kHolderScaleSeconds = 0.4f;
constexpr float kFirstLegSeconds = 0.2f;
constexpr float kTrashSeconds = 0.3f;

// Null while there is no sound manager; both callers test for that, so desserts then move without
// sound.
SoundManager* sound() { return SoundManager::instance.get(); }

}  // namespace

// Step 2 is tested first, so a stored second step gives tier 2 even if the first step was never
// stored.
int DessertStation::tierOf(const std::string& keyPrefix) {
  if (Prefs::getInt(keyPrefix + "2", 0) == 1) return 2;
  if (Prefs::getInt(keyPrefix + "1", 0) == 1) return 1;
  return 0;
}

float DessertStation::makingSeconds(ItemsEconomy::Property property, const char* maker) {
  if (!ItemsEconomy::instance) {
    Log::error(str(maker, ": no economy object; the batch takes 0 s."));
    return 0;
  }
  const int32_t stored = ItemsEconomy::instance->get(property);
  // A stored -5 is logged and becomes 0, so no negative duration reaches a timer; a stored 12
  // becomes 12.0.
  if (stored < 0) {
    Log::error(str(maker, ": a stored making time of ", stored, " s counts as 0 s."));
    return 0;
  }
  return static_cast<float>(stored);
}

// Returns at once and reports nothing when the time is up, so the maker has to time the end of the
// batch itself.
void DessertStation::runTimer(GameObject* timer, float seconds) {
  if (!timer) return;
  Image* fill = timer->child(0) ? timer->child(0)->getComponent<Image>() : nullptr;
  // Emptied before the timer is shown, so the full bar of the last batch does not flash up.
  if (fill) fill->setFillAmount(0);
  timer->setActive(true);
  const Ref<GameObject> shown(timer);
  Tweens::scale(timer, kTimerPop, kTimerPopSeconds).onComplete([shown] {
    if (shown.alive()) Tweens::scale(shown.get(), kTimerRest, kTimerPopSeconds);
  });
  // Without a fill picture there is no tween to end the timer, so it stays shown until other code
  // hides it.
  if (!fill) return;
  Tweens::fill(fill, 1, seconds).onComplete([shown] {
    if (!shown.alive()) return;
    Tweens::scale(shown.get(), kTimerShrink, kTimerShrinkSeconds).onComplete([shown] {
      if (shown.alive()) shown->setActive(false);
    });
  });
}

// A count of 0 or less makes nothing and logs nothing, even when the template is missing.
void DessertStation::makeBatch(GameObject* maker, GameObject* templateItem, int32_t count, Ref<GameObject>& clone,
                               const std::function<void(GameObject*)>& send, float scale) {
  if (!templateItem) {
    if (count > 0) Log::error(str("'", maker->name(), "' has no template to copy; the batch is lost."));
    return;
  }
  for (int32_t i = 0; i < count; ++i) {
    GameObject* copy = maker->engine().instantiate(templateItem, maker, templateItem->transform().position());
    // A failed copy is skipped and the rest of the batch still gets made.
    if (!copy) continue;
    copy->transform().setLocalEulerAngles({0, 0, 0});
    copy->transform().setLocalScale(scale);
    if (Image* picture = copy->getComponent<Image>()) picture->setNativeSize();
    copy->setActive(true);
    // Stored before send, which may park or destroy the copy. After a batch of 3 it refers to the
    // third copy.
    clone = copy;
    send(copy);
  }
}

// The scale tween runs beside the flight, not before it. With a timeToReach of 0.1 s the item
// lands after 0.2 + 0.1 = 0.3 s and is still growing until 0.4 s.
void DessertStation::flyIntoHolder(GameObject* item, Component& holder, GameObject* movePosition, float scaleOfItem,
                                   float timeToReach, std::function<void()> arrived, std::function<bool()> stillHeld) {
  Image* picture = item->getComponent<Image>();
  if (picture) picture->setColor(Color::white());
  Tweens::scale(item, scaleOfItem, kHolderScaleSeconds);
  if (SoundManager* s = sound()) s->cakeOrPiePlaceSound(1);
  const Ref<GameObject> flying(item);
  const Ref<GameObject> home(holder.gameObject());
  // The way point is read once, now, while the holder's position is read again when the last leg
  // starts. Without a way point the first leg already ends at the holder, and the second still
  // takes its full time.
  const Vec3 waypoint = movePosition ? movePosition->transform().position() : holder.transform().position();
  Tweens::move(item, waypoint, kFirstLegSeconds).onComplete([flying, home, timeToReach, arrived, stillHeld] {
    if (!flying.alive() || !home.alive()) return;
    Tweens::move(flying.get(), home->transform().position(), timeToReach).onComplete([flying, home, arrived, stillHeld] {
      // Asked on landing, because the holder can give the item up while it is in the air; the item
      // is then left as it is.
      if (!flying.alive() || !home.alive() || (stillHeld && !stillHeld())) return;
      if (Image* p = flying->getComponent<Image>()) p->setTapTarget(true);
      flying->setParent(home.get(), true);
      arrived();
    });
  });
}

void DessertStation::throwIntoTrash(GameObject* item, GameObject* trash) {
  if (SoundManager* s = sound()) s->itemThrowSound(1);
  if (Image* picture = item->getComponent<Image>()) picture->setColor(Color::white());
  if (!trash) {
    Log::error(str("'", item->name(), "' found no free holder and the scene has no trash point; it goes at once."));
    item->engine().destroy(item);
    return;
  }
  // Other code may destroy the item during the 0.3 s flight; the handle keeps the last step from
  // destroying it a second time.
  const Ref<GameObject> thrown(item);
  Tweens::move(item, trash->transform().position(), kTrashSeconds).onComplete([thrown] {
    if (thrown.alive()) thrown->engine().destroy(thrown.get());
  });
}

void DessertStation::offer(OrderServingScript& item, const std::string& productId, ItemsEconomy::Property price,
                           GameManager* gameManager) {
  // The controller is passed only the game object, so id and price have to be on the item before
  // the hand-over.
  item.idOfProduct = productId;
  // Without an economy object the item keeps the price it had and is still offered.
  if (ItemsEconomy::instance) item.PRICE_OF_SERVING_ITEM(ItemsEconomy::instance->get(price));
  if (gameManager)
    gameManager->clickedOnItemForServing(item.gameObject());
  else
    Log::error(str("'", item.gameObject()->name(), "' has no controller to be served through."));
}

}  // namespace zestoria
