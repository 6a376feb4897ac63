#include "serving/GhulabJaminPlate.h"

#include "cooking/GhulabJamin.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Tween.h"

namespace zestoria {
namespace {
constexpr float kSyrupHeight = 1.07f;       // the syrup sits a little above the item spot
constexpr float kSyrupFadeSeconds = 2.0f;
}  // namespace

void GhulabJaminPlate::cookedItemLanded(GameObject* jamun) {
  // The holder exists: placeCookedItem takes nothing without one. Both pictures come after the
  // gulab jamun, so the syrup is drawn on top.
  GameObject* holder = parentOfItems.get();
  const Vec3 spot = positionOfItems ? positionOfItems->transform().position() : holder->transform().position();
  auto picture = [&](const char* name, const std::string& sprite, Vec3 at) {
    GameObject* object = gameObject()->engine().createObject(gameObject()->name() + name, holder);
    object->transform().setPosition(at);
    object->transform().setLocalScale(Vec3::one());
    Image* image = object->addComponent<Image>(sprite);
    image->setNativeSize();
    image->setTapTarget(false);  // taps reach the plate
    return image;
  };
  if (ghulabGminRight.empty())
    Log::error(str("GhulabJaminPlate: '", gameObject()->name(), "' has no picture to lay with the gulab jamun."));
  else
    picture("Side", ghulabGminRight[0], spot);
  if (sheeraSprite.empty()) {
    Log::error(str("GhulabJaminPlate: '", gameObject()->name(), "' has no syrup picture."));
  } else {
    Image* syrup = picture("Syrup", sheeraSprite, {spot.x, spot.y * kSyrupHeight, spot.z});
    syrup->setAlpha(0);
    Tweens::fade(syrup, 1, kSyrupFadeSeconds);
  }
  if (auto* item = jamun->getComponent<GhulabJamin>()) item->isCookedItemplaced = true;
}

}  // namespace zestoria
