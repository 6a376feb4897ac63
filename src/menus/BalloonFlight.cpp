/*
 * Runs one accelerating tween whose completion holds a Ref, so an object already gone is not
 * destroyed twice.
 */
#include "menus/BalloonFlight.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Tween.h"

namespace zestoria {

void BalloonFlight::start() {
  Tweens::moveBy(gameObject(), rise, seconds).ease(Ease::InSine).onComplete([self = Ref<GameObject>(gameObject())] {
    if (self) self->engine().destroy(self.get());
  });
}

}  // namespace zestoria
