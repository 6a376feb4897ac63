/*
 * Passes a bun clone to the level controller, or destroys it when none is set so that it does not
 * linger in the scene, and upgrades the sources that still exist.
 */
#include "serving/BunManager.h"

#include "level/GameManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "serving/Bun.h"

namespace zestoria {

void BunManager::clickOnBun(GameObject* clone) {
  if (!clone) return;
  if (gameManager) {
    gameManager->clickOnBun(clone);
    return;
  }
  Log::error(str("BunManager: no level controller; the bun '", clone->name(), "' is dropped."));
  clone->engine().destroy(clone);
}

void BunManager::upgradeBuns() {
  for (size_t i = 0; i < buns.size(); ++i)
    if (Bun* bun = buns[i].get()) bun->upgradeItem();
}

}  // namespace zestoria
