/*
 * Writes the label once at start. starsOver does not cap the stored total, so 25 stars against 22
 * read "25/22".
 */
#include "menus/KeysForOldBuildingConstructions.h"

#include "data/GameConstants.h"
#include "platform/Prefs.h"
#include "platform/Text.h"

namespace zestoria {

std::string KeysForOldBuildingConstructions::starsOver(int32_t endValue) {
  return std::to_string(Prefs::getInt(GameConstants::starValue)) + "/" + std::to_string(endValue);
}

void KeysForOldBuildingConstructions::start() {
  if (keys) keys->setText(starsOver(EndValue));
}

}  // namespace zestoria
