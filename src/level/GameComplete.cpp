#include "level/GameComplete.h"

#include "data/GameConstants.h"
#include "platform/Prefs.h"

namespace zestoria {

void GameComplete::onEnable() { isLevelFailedOpen = false; }

void GameComplete::levelCompleted() {
  if (Prefs::getInt(GameConstants::isLevelCompleted, 0) != 0) return;
  Prefs::setInt(GameConstants::isLevelCompleted, 1);
  ++levelCompletedShown;
}

void GameComplete::levelFailed(int reason) {
  if (isLevelFailedOpen) return;
  isLevelFailedOpen = true;
  failedReasons.push_back(reason);
}

}  // namespace zestoria
