/*
 * Gives the shared jug cycle its lemon values; the two trailing row flags keep their false
 * defaults, so the jug is free only after its last tween.
 */
#include "stations/LemonDrinkJuicer.h"

#include "data/GameConstants.h"
#include "level/GameManager.h"
#include "services/SoundManager.h"

namespace zestoria {

const JugStation::Row& LemonDrinkJuicer::row() const {
  static const Row kRow{"LemonDrinkJuicer", &SoundManager::pouringSound, 0.1f, 0.3f, &GameConstants::unlockLemonJuiceGlasses, false};
  return kRow;
}

void LemonDrinkJuicer::reportFilled(JugGlass&) { gameManager->glassLemonDrinkFilled(); }

}  // namespace zestoria
