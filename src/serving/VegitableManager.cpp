/*
 * Stands between the vegetable sources and the level controller. Portions pass up through
 * clickeOnVegitable(), while level start, the cooking boost, the automatic portions and the touch
 * switches go down the source list through forEachSource().
 */
#include "serving/VegitableManager.h"

#include "level/GameManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "serving/AdOn1.h"
#include "serving/AdOn2.h"
#include "serving/Vegitables.h"

namespace zestoria {

template <typename F>
void VegitableManager::forEachSource(F&& f) {
  // A source gone from the scene is skipped; the others still get the call.
  for (size_t i = 0; i < vegitables.size(); ++i)
    if (Vegitables* source = vegitables[i].get()) f(*source);
}

void VegitableManager::clickeOnVegitable(GameObject* vegi) {
  if (!vegi) return;
  if (gameManager) {
    gameManager->clickeOnVegitable(vegi);
    return;
  }
  // Nothing could take the portion: it would stay on its source for good.
  Log::error(str("VegitableManager: no level controller; the portion '", vegi->name(), "' is dropped."));
  vegi->engine().destroy(vegi);
}

// The counter goes up once per call, not per source, so it rises even when the list is empty.
void VegitableManager::upgradeVegitable() {
  ++upgradeVegitableCalls;
  forEachSource([](Vegitables& source) { source.upgradeItem(); });
}

void VegitableManager::activeInstantCooking() {
  ++activeInstantCookingCalls;
  forEachSource([](Vegitables& source) { source.activeInstantCooking(); });
}

// Sources are picked by the component on their object, so several of the kind give a portion each
// and none gives nothing.
void VegitableManager::adAdOn1InPlateAuto() {
  forEachSource([](Vegitables& source) {
    if (source.getComponent<AdOn1>()) source.autoServe();
  });
}

// Despite the 4 in the name, the sources picked are those with an AdOn2 component.
void VegitableManager::adAdOn4InPlateAuto() {
  forEachSource([](Vegitables& source) {
    if (source.getComponent<AdOn2>()) source.autoServe();
  });
}

void VegitableManager::disableTouch() {
  forEachSource([](Vegitables& source) { source.disableTouch(); });
}

void VegitableManager::enableTouch() {
  forEachSource([](Vegitables& source) { source.enableTouch(); });
}

}  // namespace zestoria
