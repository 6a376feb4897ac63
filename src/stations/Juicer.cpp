/*
 * Gives the shared jug cycle its juice values, with pauses of 0.1 s and 0.3 s that add up to 0.4 s
 * before the pour.
 */
#include "stations/Juicer.h"

#include "data/GameConstants.h"
#include "level/GameManager.h"
#include "services/SoundManager.h"

namespace zestoria {

const JugStation::Row& Juicer::row() const {
  static const Row kRow{"Juicer", &SoundManager::pouringSound, 0.1f, 0.3f, &GameConstants::unlockJuiceGlasses, true,
                        /*hideItemWhileFilled=*/true, /*freeBeforeSettle=*/true};
  return kRow;
}

void Juicer::reportFilled(JugGlass&) { gameManager->glassFilled(); }

}  // namespace zestoria
