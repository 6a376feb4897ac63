/*
 * Runs a bowl that holds one jalebi between its stove and a jalebi plate. placeJalaibiOnPlate()
 * takes the food in and sets isMainItemPlaced; a tap offers it to the plate manager, which decides
 * whether the flag is cleared. That flag, not the reference, tells whether the bowl is full.
 */
#include "serving/SheeraPlate.h"

#include "cooking/Jalaibi.h"
#include "data/GameConstants.h"
#include "level/Tutorial.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "serving/PlateManager.h"
#include "services/SoundManager.h"

namespace zestoria {

// The bowl's number completes its key, so number 2 reads the key ending in 2. Without a stored 1
// the lock stays as it was; nothing here locks a bowl again.
void SheeraPlate::upgradeItems() {
  if (Prefs::getInt(GameConstants::unlockSheeraPlate + std::to_string(unlockedNumber), 0) != 1) return;
  isLocked = false;
  if (lockOfPlate) lockOfPlate->setActive(false);
}

// Unlike the onion and fries bowls, the syrup bowl takes a tap whether or not it is clickable.
void SheeraPlate::onPointerClick() {
  if (!isMainItemPlaced) return;
  if (Prefs::getInt(GameConstants::sheeraPlateToturial, 0) == 1 && Tutorial::instance.alive())
    Tutorial::instance->offTutorial();
  if (!plateManager) {
    Log::error(str("SheeraPlate: '", gameObject()->name(), "' has no plate manager; its jalebi stays."));
    return;
  }
  // A refusal leaves the flag set, so the next tap tries again.
  if (plateManager->placeJalaibiInPlate(jalaibiInPlate.get())) isMainItemPlaced = false;
}

void SheeraPlate::placeJalaibiOnPlate(GameObject* jalaibi) {
  auto* food = jalaibi ? jalaibi->getComponent<Jalaibi>() : nullptr;
  if (!food) {
    Log::error(str("SheeraPlate: '", jalaibi ? jalaibi->name() : "nothing", "' is no jalebi; not taken."));
    return;
  }
  GameObject* holder = parentOfItems.get();
  if (!holder) {
    Log::error(str("SheeraPlate: '", gameObject()->name(), "' has no holder; the jalebi stays on its stove."));
    return;
  }
  Log::info("Yes Here");
  if (SoundManager::instance) SoundManager::instance->itemTapSound(1);
  // The stove is freed only after the checks above, so a refused jalebi keeps its place there.
  food->doFreeStove();
  jalaibiInPlate = jalaibi;
  if (Tutorial::instance.alive()) Tutorial::instance->sendIDForTutorial("A1_2");
  isMainItemPlaced = true;
  if (Image* picture = jalaibi->getComponent<Image>()) {
    picture->setSprite(food->sheeraBowl);
    picture->setNativeSize();
    picture->setTapTarget(false);
  }
  if (positionOfItems) jalaibi->transform().setPosition(positionOfItems->transform().position());
  jalaibi->setParent(holder, true);
  // Scale is set after the re-parenting because a local scale is relative to the parent.
  jalaibi->transform().setLocalScale(Vec3::one());
}

}  // namespace zestoria
