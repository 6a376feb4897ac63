/*
 * Resizes the object's rectangle to the size the registry gives for the current sprite.
 */
#include "platform/Image.h"

#include "platform/GameObject.h"
#include "platform/SpriteRegistry.h"

namespace zestoria {

void Image::setNativeSize() {
  const SpriteInfo& info = SpriteRegistry::find(sprite_);
  transform().setSize(info.size);
}

}  // namespace zestoria
