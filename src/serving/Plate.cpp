/*
 * Runs the part of a plate's life that the kinds share: taking a bun, offering itself after a
 * wait, and emptying. placeBun moves the bun under the holder, records its order name and ends in
 * bunPlaced, where a kind can react. serveAutoITem starts the timed routine that hands the plate
 * to the manager.
 */
#include "serving/Plate.h"

#include <vector>

#include "cooking/TappingItems.h"
#include "platform/Engine.h"
#include "platform/FrameAnimation.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "services/SoundManager.h"
#include "serving/PlateManager.h"

namespace zestoria {
namespace {

constexpr double kAutoServeWaitSeconds = 0.5;

}  // namespace

void Plate::start() {
  isPattyAdded = false;
  isFirstBunAdded = false;
  isFirstBunAddedAnim = false;
}

void Plate::autoServePowerUpisActive() { OrderServingScript::autoServePowerUpisActive(); }

void Plate::doFreePlates() {
  if (GameObject* holder = parentOfItems.get()) {
    const std::vector<GameObject*> contents = holder->children();  // a snapshot: destroy marks, never reorders
    for (GameObject* item : contents) item->engine().destroy(item);
  }
  idOfProduct.clear();
  orderNames.clear();
  isAdOn3Added = false;
  isAdOn4Added = false;
  isAdOn5Added = false;
  isMainItemPlaced = false;
}

void Plate::serveAutoITem() {
  // These conditions are read when the wait starts; servePlateAuto does not read them again.
  if (!isAutoServeOn || !gameObject()->activeInHierarchy() || !isMainItemPlaced) return;
  // Without this stop, two items placed within half a second would offer the plate twice.
  stopRoutine(autoServeCoroutine);
  autoServeCoroutine = startRoutine(servePlateAuto());
}

Routine Plate::servePlateAuto() {
  co_await seconds(kAutoServeWaitSeconds);
  if (plateManager)
    plateManager->clickedOnPlate(gameObject());
  else
    Log::error(str("Plate: '", gameObject()->name(), "' has no plate manager; it cannot serve itself."));
}

void Plate::placeBun(GameObject* bun) {
  if (!bun) return;
  if (SoundManager::instance) SoundManager::instance->placePlateSound(1);
  if (GameObject* holder = parentOfItems.get()) {
    bun->setParent(holder, true);
    bun->setAsFirstSibling();  // drawn below everything already on the plate
  } else {
    Log::error(str("Plate: '", gameObject()->name(), "' has no holder for its contents; the bun stays where it is."));
  }
  // Set after the re-parenting, so the bun ends on the marker whichever parent it came from.
  if (positionOfItems) bun->transform().setPosition(positionOfItems->transform().position());
  if (auto* animation = bun->getComponent<FrameAnimation>()) animation->play();
  if (auto* item = bun->getComponent<TappingItems>())
    orderNames.push_back(item->nameOfItem);
  else
    Log::error(str("Plate: the bun '", bun->name(), "' carries no order name; '", gameObject()->name(),
                   "' lists nothing for it."));
  bunPlaced(bun);
}

}  // namespace zestoria
