#include "serving/PlatterPlate.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"

namespace zestoria {
namespace {
constexpr Vec3 kLeafSpot{0, -10, 0};  // relative to the holder, peeking out below the bread
}  // namespace

void PlatterPlate::cookedItemLanded(GameObject*) {
  if (leaf.empty()) {
    Log::error(str("PlatterPlate: '", gameObject()->name(), "' has no leaf picture; the bread lies bare."));
    return;
  }
  // The holder exists: placeCookedItem takes nothing without one.
  GameObject* picture = gameObject()->engine().createObject(gameObject()->name() + "Leaf", parentOfItems.get());
  Image* image = picture->addComponent<Image>(leaf);
  image->setNativeSize();
  image->setTapTarget(false);  // taps reach the plate
  picture->setSiblingIndex(0);  // below the bread
  picture->transform().setLocalScale(Vec3::one());
  picture->transform().setLocalPosition(kLeafSpot);
}

}  // namespace zestoria
