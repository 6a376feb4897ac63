/*
 * Links the scene's sweet sources with the level controller: portions go up through
 * clickOnSweet(), and level calls go down through forEachSource().
 */
#include "serving/SweetManager.h"

#include "level/GameManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "serving/Sweets.h"

namespace zestoria {

// The size is read again on each pass and no iterator is held, so the loop tolerates a call that
// changes the list.
template <typename F>
void SweetManager::forEachSource(F&& f) {
  // A source gone from the scene is skipped; the others still get the call.
  for (size_t i = 0; i < sweets.size(); ++i)
    if (Sweets* source = sweets[i].get()) f(*source);
}

void SweetManager::clickOnSweet(GameObject* sweet) {
  if (!sweet) return;
  if (gameManager) {
    gameManager->clickeOnSweet(sweet);
    return;
  }
  // With no controller to route it, the portion would have no way off its source, so it is
  // destroyed.
  Log::error(str("SweetManager: no level controller; the portion '", sweet->name(), "' is dropped."));
  sweet->engine().destroy(sweet);
}

void SweetManager::upgradItems() {
  ++upgradItemsCalls;
  forEachSource([](Sweets& source) { source.upgradeItem(); });
}

void SweetManager::disableTouch() {
  forEachSource([](Sweets& source) { source.disableTouch(); });
}

void SweetManager::enableTouch() {
  forEachSource([](Sweets& source) { source.enableTouch(); });
}

}  // namespace zestoria
