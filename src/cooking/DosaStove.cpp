#include "cooking/DosaStove.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"

namespace zestoria {
namespace {
constexpr float kBatterSeconds = 1.5f;
}  // namespace

void DosaStove::startLook(GameObject* item) {
  stopRoutine(animationCoroutine);
  animationCoroutine = startRoutine(startAnimationOfDosa());
}

Routine DosaStove::startAnimationOfDosa() {
  if (rawAnimation.empty())
    Log::error(str("DosaStove '", gameObject()->name(), "': no batter frames; it starts cooking at once."));
  const float run = isInstantCook ? timeOfStoveForCook : kBatterSeconds;
  const float frameTime = rawAnimation.empty() ? 0 : run / static_cast<float>(rawAnimation.size());
  for (const std::string& frame : rawAnimation) {
    if (GameObject* item = itemOnStove.get())
      if (Image* body = item->getComponent<Image>()) body->setSprite(frame);
    co_await seconds(frameTime);
  }
  if (hasDoneCook) co_return;
  startFades(itemOnStove.get());
  startCookRoutine();
}

}  // namespace zestoria
