/*
 * Fills and empties a bowl that holds one portion, with the differences between the two kinds kept
 * in a table row. A portion enters through hold, which raises isMainItemPlaced, and a tap offers
 * it to the plate manager. The flag drops only when that call returns true, so a refused portion
 * can be offered again by the next tap.
 */
#include "serving/HolderPlate.h"

#include <array>

#include "data/GameConstants.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "serving/PlateManager.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

struct BowlRow {
  HolderPlate::Kind kind;
  // Held as an address because a constexpr row cannot hold the run-time string itself; the text is
  // read at each use.
  const std::string* unlockPrefix;             // followed by unlockedNumber
  const char* tutorialId;                      // sent when a portion lands; nullptr: none
  const std::string* tapTutorialFlag;          // a tap hides the hint while this reads 1
  bool (PlateManager::*handOver)(GameObject*);  // true when a dish plate took the portion
};

// The rows must follow the enum order, since rowOf indexes by the kind's value: Onion is 0, Fries
// is 1.
constexpr std::array<BowlRow, 2> kBowlRows = {{
    {HolderPlate::Kind::Onion, &GameConstants::unlockOnionPlate, "B2_1", &GameConstants::pooriSaladPlateToturial,
     &PlateManager::clickedOnOnion},
    {HolderPlate::Kind::Fries, &GameConstants::unlockShawarmaPlate, nullptr, &GameConstants::shawarmaPlateToturial,
     &PlateManager::clickedOnFries},
}};

const BowlRow& rowOf(HolderPlate::Kind kind) { return kBowlRows[static_cast<size_t>(kind)]; }

}  // namespace

void HolderPlate::upgradeItems() {
  const std::string key = *rowOf(kind_).unlockPrefix + std::to_string(unlockedNumber);
  if (Prefs::getInt(key, 0) != 1) return;
  isLocked = false;
  if (Image* picture = getComponent<Image>(); picture && !unlockImage.empty()) picture->setSprite(unlockImage);
  if (lockOfPlate) lockOfPlate->setActive(false);
}

void HolderPlate::onPointerClick() {
  if (!isMainItemPlaced || !isClickable) return;
  const BowlRow& row = rowOf(kind_);
  // The hint goes before the hand-over is tried, also when no plate takes the portion.
  if (Prefs::getInt(*row.tapTutorialFlag, 0) == 1 && Tutorial::instance.alive()) Tutorial::instance->offTutorial();
  if (!plateManager) {
    Log::error(str("HolderPlate: '", gameObject()->name(), "' has no plate manager; its portion stays."));
    return;
  }
  if ((plateManager.get()->*row.handOver)(onionInPlate.get())) isMainItemPlaced = false;
}

void HolderPlate::hold(GameObject* portion) {
  if (!portion) return;
  GameObject* holder = parentOfItems.get();
  if (!holder) {
    Log::error(str("HolderPlate: '", gameObject()->name(), "' has no holder; the portion '", portion->name(),
                   "' is dropped."));
    // The bowl takes over the portion it is given, so one it cannot seat is destroyed here.
    portion->engine().destroy(portion);
    return;
  }
  Log::info("Yes Here");
  if (SoundManager::instance) SoundManager::instance->itemTapSound(1);
  onionInPlate = portion;
  const char* id = rowOf(kind_).tutorialId;
  if (id && Tutorial::instance.alive()) Tutorial::instance->sendIDForTutorial(id);
  isMainItemPlaced = true;
  if (positionOfItems) portion->transform().setPosition(positionOfItems->transform().position());
  // The portion lies over the bowl and would otherwise catch the taps meant for it.
  if (Image* image = portion->getComponent<Image>()) image->setTapTarget(false);
  portion->setParent(holder, true);
  // Set after the parenting, which keeps the world pose and may therefore change the local scale.
  portion->transform().setLocalScale(Vec3::one());
}

}  // namespace zestoria
