/*
 * Holds the stateless steps that drink machines share. A machine reads its tier and run time,
 * starts the timer, clones its template when the run ends, and the drink is named and priced when
 * it is offered. Missing data is mostly logged and replaced by a harmless default, so a run can
 * still end.
 */
#include "stations/MachineStation.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"
#include "serving/OrderServingScript.h"

namespace zestoria {
namespace {
constexpr float kPopSeconds = 0.2f;
constexpr float kShrink = 0.7f;
constexpr float kShrinkSeconds = 0.1f;
constexpr float kCloneScale = 0.5f;
}  // namespace

int MachineStation::tierOf(const std::string& keyPrefix) {
  // The higher step is tested first and wins alone: with step 2 stored as 1 and step 1 unset, the
  // tier is still 2.
  if (Prefs::getInt(keyPrefix + "2", 0) == 1) return 2;
  if (Prefs::getInt(keyPrefix + "1", 0) == 1) return 1;
  return 0;
}

int32_t MachineStation::runSeconds(ItemsEconomy::Property property, const char* machine) {
  if (!ItemsEconomy::instance) {
    Log::error(str(machine, ": no economy object; the run takes 0 s."));
    return 0;
  }
  const int32_t stored = ItemsEconomy::instance->get(property);
  if (stored < 0) {
    Log::error(str(machine, ": a stored run time of ", stored, " s counts as 0 s."));
    return 0;
  }
  return stored;
}

// For a run of 5 s the two pops take the first 0.4 s while the fill is already moving; the fill
// ends at 5 s and `ended` runs at 5.1 s. The branch without a picture waits the same 5.1 s.
void MachineStation::runTimer(GameObject* owner, GameObject* timer, float pop, float rest, float seconds,
                              std::function<void()> ended) {
  Image* fill = timer && timer->child(0) ? timer->child(0)->getComponent<Image>() : nullptr;
  if (!fill) {
    Log::error(str("'", owner->name(), "' has no timer with a fill picture; its run ends unseen."));
    Tweens::delayedCall(owner, seconds + kShrinkSeconds, std::move(ended));
    return;
  }
  fill->setFillAmount(0);
  timer->setActive(true);
  const Ref<GameObject> shown(timer);
  Tweens::scale(timer, pop, kPopSeconds).onComplete([shown, rest] {
    if (shown.alive()) Tweens::scale(shown.get(), rest, kPopSeconds);
  });
  Tweens::fill(fill, 1, seconds).onComplete([shown, ended = std::move(ended)] {
    // If the timer object is gone by now, `ended` is not called.
    if (!shown.alive()) return;
    Tweens::scale(shown.get(), kShrink, kShrinkSeconds).onComplete(ended);
  });
}

// Returns null when there is no template or no copy could be made, so callers must check the
// result before using it.
GameObject* MachineStation::cloneDrink(GameObject* machine, GameObject* templateDrink) {
  if (!templateDrink) {
    Log::error(str("'", machine->name(), "' has no template drink; it makes nothing."));
    return nullptr;
  }
  // Made under the machine at the template's world position: the same as parenting it afterwards.
  GameObject* copy = machine->engine().instantiate(templateDrink, machine, templateDrink->transform().position());
  if (!copy) return nullptr;
  copy->transform().setLocalEulerAngles({0, 0, 0});
  copy->setActive(true);
  copy->transform().setLocalScale(kCloneScale);
  if (Image* picture = copy->getComponent<Image>()) {
    picture->setNativeSize();
    picture->setTapTarget(true);
  }
  return copy;
}

void MachineStation::name(OrderServingScript& drink, const std::string& productId, ItemsEconomy::Property price) {
  drink.idOfProduct = productId;
  // Without an economy object the id is still set, but the price call is skipped.
  if (ItemsEconomy::instance) drink.PRICE_OF_SERVING_ITEM(ItemsEconomy::instance->get(price));
}

}  // namespace zestoria
