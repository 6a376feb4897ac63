#include "serving/HolderPlate.h"

#include <array>

#include "data/GameConstants.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

struct BowlRow {
  HolderPlate::Kind kind;
  const std::string* unlockPrefix;  // followed by unlockedNumber
  const char* tutorialId;           // sent when a portion lands; nullptr: none
};

constexpr std::array<BowlRow, 2> kBowlRows = {{
    {HolderPlate::Kind::Onion, &GameConstants::unlockOnionPlate, "B2_1"},
    {HolderPlate::Kind::Fries, &GameConstants::unlockShawarmaPlate, nullptr},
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

void HolderPlate::hold(GameObject* portion) {
  if (!portion) return;
  GameObject* holder = parentOfItems.get();
  if (!holder) {
    Log::error(str("HolderPlate: '", gameObject()->name(), "' has no holder; the portion '", portion->name(),
                   "' is dropped."));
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
  if (Image* image = portion->getComponent<Image>()) image->setTapTarget(false);
  portion->setParent(holder, true);
  portion->transform().setLocalScale(Vec3::one());
}

}  // namespace zestoria
