/*
 * Gives the shared jug code its coffee row and tells the level controller about each finished
 * fill, without naming the mug that was filled.
 */
#include "stations/CoffeeJuicer.h"

#include "data/GameConstants.h"
#include "level/GameManager.h"
#include "services/SoundManager.h"

namespace zestoria {

const JugStation::Row& CoffeeJuicer::row() const {
  static const Row kRow{"CoffeeJuicer", &SoundManager::TeapouringSound, 0.1f, 0.3f, &GameConstants::unlockCoffeeGlasses, true};
  return kRow;
}

void CoffeeJuicer::reportFilled(JugGlass&) { gameManager->coffeeFilled(); }

}  // namespace zestoria
