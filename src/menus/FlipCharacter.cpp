/*
 * Sets the local rotation once at start, replacing any earlier angles.
 */
#include "menus/FlipCharacter.h"

#include "platform/RectTransform.h"

namespace zestoria {

void FlipCharacter::start() { transform().setLocalEulerAngles({0, 180, 0}); }

}  // namespace zestoria
