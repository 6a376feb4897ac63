/*
 * Fills its label once at start, so stars won later need a new start.
 */
#include "menus/KeysForOldBuilding.h"

#include "menus/KeysForOldBuildingConstructions.h"
#include "platform/Text.h"

namespace zestoria {

void KeysForOldBuilding::start() {
  if (keys) keys->setText(KeysForOldBuildingConstructions::starsOver(kNextBuildingStars));
}

}  // namespace zestoria
