/*
 * Supplies the breakfast juice jug's constants to the JugStation cycle and reports a finished fill
 * to the level controller, which must be set.
 */
#include "stations/BreakFastJuicer.h"

#include "data/GameConstants.h"
#include "level/GameManager.h"
#include "services/SoundManager.h"

namespace zestoria {

const JugStation::Row& BreakFastJuicer::row() const {
  static const Row kRow{"BreakFastJuicer", &SoundManager::pouringSound, 0.1f, 0.3f, &GameConstants::unlockDrinkGlasses, false};
  return kRow;
}

void BreakFastJuicer::reportFilled(JugGlass&) { gameManager->glassBreakfastsFilled(); }

}  // namespace zestoria
