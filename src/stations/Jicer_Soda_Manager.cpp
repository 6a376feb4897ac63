/*
 * Refreshes the soda fountain for its stored tier, starts its machines and passes their glasses to
 * the level controller. The refresh ends by starting the machines, so the unlocking has to come
 * before that.
 */
#include "stations/Jicer_Soda_Manager.h"

#include "data/GameConstants.h"
#include "level/GameManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "stations/Juicer_Soda.h"

namespace zestoria {

void Jicer_Soda_Manager::upgradeItem() {
  for (const Ref<Juicer_Soda>& machine : juicerSoda)
    if (machine) machine->upgradeItem();
  const std::string& key = GameConstants::unlockSodaGlasses;
  size_t open = 1;  // machine 0 always runs
  // The higher key is tested first, so it opens three machines even when key 1 is unset.
  if (Prefs::getInt(key + "2", 0) == 1)
    open = 3;
  else if (Prefs::getInt(key + "1", 0) == 1)
    open = 2;
  // Bounded by the list too: tier 3 with two machines opens both.
  for (size_t i = 0; i < open && i < juicerSoda.size(); ++i)
    if (juicerSoda[i]) juicerSoda[i]->isLocked = false;
  // Three open machines give entry 2.
  const size_t picture = open - 1;
  if (Image* own = getComponent<Image>(); own && picture < upgradeImage.size()) own->setSprite(upgradeImage[picture]);
  if (Image* top = head ? head->getComponent<Image>() : nullptr; top && picture < headImage.size())
    top->setSprite(headImage[picture]);
  startPouingOfJuicer();
}

void Jicer_Soda_Manager::startPouingOfJuicer() {
  for (const Ref<Juicer_Soda>& machine : juicerSoda)
    if (machine) machine->startJuicer();
}

void Jicer_Soda_Manager::sendSodaGlassOnPositions(GameObject* glass) {
  if (gameManager)
    gameManager->sendSodaGlassOnPositions(glass);
  else
    glass->engine().destroy(glass);
}

}  // namespace zestoria
