#include "cooking/Stove.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Tween.h"

namespace zestoria {
namespace {

void killImageTweens(GameObject* object) {
  if (!object) return;
  Tweens::kill(object);
  if (Image* image = object->getComponent<Image>()) Tweens::kill(image);
}

}  // namespace

Image* Stove::timerImage() const { return timer ? timer->getComponent<Image>() : nullptr; }

Image* Stove::ringImage() const {
  GameObject* ring = timer ? timer->child(0) : nullptr;
  return ring ? ring->getComponent<Image>() : nullptr;
}

void Stove::doFreeStoves() {
  hasDoneCook = false;
  isFree = true;
  if (Image* ring = ringImage()) Tweens::kill(ring);
  if (GameObject* t = timer.get()) {
    Tweens::kill(t);
    t->setActive(false);
  }
  disableSmoke();
  stopCookCoroutine();
  stopBurnCoroutine();
  if (GameObject* item = itemOnStove.get()) {
    killImageTweens(item);
    killImageTweens(item->child(0));
    item->engine().destroy(item);
  }
  itemOnStove.reset();
}

}  // namespace zestoria
