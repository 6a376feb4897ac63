/*
 * Keeps one live manager across scene loads: the first copy registers itself, and a later copy
 * destroys its object.
 */
#include "rewards/achievementManager.h"

#include "platform/Engine.h"

namespace zestoria {

void achievementManager::awake() {
  if (instance.alive() && instance.get() != this) {
    gameObject()->engine().destroy(gameObject());
    return;
  }
  instance = this;
  gameObject()->engine().dontDestroyOnLoad(gameObject());
}

}  // namespace zestoria
