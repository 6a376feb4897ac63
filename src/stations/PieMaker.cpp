/*
 * Bakes pies in batches. A start, by tap or direct call, fixes the bake time, closes the door and
 * runs a visible timer beside a scale tween that acts as the clock. When the tween completes,
 * bakeDone opens the door and sends each pie made to the level controller. isWorking blocks a
 * second start in between, and upgradeItem sets the door pictures and batch size that the next
 * steps use.
 */
#include "stations/PieMaker.h"

#include <array>

#include "data/GameConstants.h"
#include "level/GameManager.h"
#include "level/Tutorial.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "stations/DessertStation.h"
#include "stations/Pie.h"

namespace zestoria {
namespace {

constexpr std::array<int32_t, 3> kPiesPerBatch = {1, 2, 3};
constexpr size_t kDoorOpen = 0;
constexpr size_t kDoorClosed = 1;

SoundManager* sound() { return SoundManager::instance.get(); }
void offTutorial() {
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
}

}  // namespace

void PieMaker::OnPointerClick() {
  if (!isClickable || isWorking) return;
  offTutorial();
  if (SoundManager* s = sound()) s->itemTapSound(1);
  startMaking();
}

void PieMaker::setTime() {
  // Read at each start, so a change of isInstantCook or of the stored time affects the next batch,
  // not the one baking.
  timerOfMaker = isInstantCook ? 0.0f : DessertStation::makingSeconds(ItemsEconomy::Property::TIMER_OF_PIE_MAKING, "PieMaker");
}

void PieMaker::startMaking() {
  if (isWorking) return;
  setTime();
  if (SoundManager* s = sound()) s->ovenDoorCloseSound(1);
  showDoor(kDoorClosed);
  if (SoundManager* s = sound()) s->ovenSound(1);
  if (Glow) Glow->setActive(true);
  isWorking = true;
  offTutorial();
  // This timer is display only; the tween below ends the bake, so both must get the same
  // timerOfMaker.
  DessertStation::runTimer(timer.get(), timerOfMaker);
  // The oven's own scale tween to where it is serves as the bake clock.
  const Ref<PieMaker> self(this);
  Tweens::scale(gameObject(), Vec3::one(), timerOfMaker).onComplete([self] {
    if (self.alive()) self->bakeDone();
  });
}

void PieMaker::bakeDone() {
  // Cleared before the batch is made, so the oven can already accept a start while its pies are
  // handed out.
  isWorking = false;
  if (SoundManager* s = sound()) s->ovenDoorOpenSound(1);
  showDoor(kDoorOpen);
  if (Glow) Glow->setActive(false);
  // The callback holds its own reference to the controller and so does not depend on the oven's
  // fields.
  const Ref<GameManager> controller = gameManager;
  DessertStation::makeBatch(gameObject(), pie.get(), pieToMake, pieClone, [controller](GameObject* made) {
    if (controller)
      controller->sendPieOnPositions(made);
    else
      Log::error(str("PieMaker: no controller; the pie '", made->name(), "' stays where it was made."));
  });
}

void PieMaker::showDoor(size_t entry) {
  Image* picture = getComponent<Image>();
  // An entry missing from openCloseDoor leaves the last picture in place.
  if (picture && entry < openCloseDoor.size()) picture->setSprite(openCloseDoor[entry]);
}

void PieMaker::upgradeItem() {
  const size_t tier = static_cast<size_t>(DessertStation::tierOf(GameConstants::upgradePieMaker));
  if (Image* picture = getComponent<Image>(); picture && tier < upgradeImage.size()) picture->setSprite(upgradeImage[tier]);
  const std::vector<std::string>* doors[] = {&upgrade0OpenCloseDoor, &upgrade1OpenCloseDoor, &upgrade2OpenCloseDoor};
  const std::vector<std::string>& door = *doors[tier];
  // The list grows when needed but never shrinks: a tier with two pictures overwrites entries 0
  // and 1 and leaves later ones alone.
  if (openCloseDoor.size() < door.size()) openCloseDoor.resize(door.size());
  for (size_t i = 0; i < door.size(); ++i) openCloseDoor[i] = door[i];
  // Tier 0 bakes one pie, tier 1 two and tier 2 three; tierOf must stay within 0 to 2, as it also
  // indexes the door lists.
  pieToMake = kPiesPerBatch[tier];
  // The template gets the tier's picture too, so pies copied from it afterwards start out with it.
  if (Pie* templatePie = pie ? pie->getComponent<Pie>() : nullptr) templatePie->upgradeItem();
}

}  // namespace zestoria
