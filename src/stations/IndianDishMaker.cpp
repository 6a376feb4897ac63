/*
 * Carries a dish from maker to customer for makers, dishes and holders that differ only in their
 * rows and a few overrides. A tapped maker runs one timed making, copies its template and passes
 * each copy to the hub; a holder parks the dish and flies it in; a tap or auto-serve then offers
 * it. The slot is freed in onServingAction(), not when the dish is offered. A holder's isFree and
 * parked dish change together, as the landing check relies on the parked dish.
 */
#include "stations/IndianDishMaker.h"

#include <array>

#include "data/ProductsGame.h"
#include "level/GameManager.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"
#include "serving/AddOnSource.h"
#include "services/SoundManager.h"
#include "stations/DessertStation.h"
#include "stations/IndianDishesHolderManager.h"
#include "stations/MachineStation.h"

namespace zestoria {
namespace {
constexpr float kTimerPop = 2.5f;
constexpr float kTimerRest = 2.0f;
constexpr std::array<int32_t, 3> kDishesPerMaking = {1, 2, 3};

SoundManager* sound() { return SoundManager::instance.get(); }
void offTutorial() {
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
}
void sendStep(const char* id) {
  if (id && Tutorial::instance.alive()) Tutorial::instance->sendIDForTutorial(id);
}
}  // namespace

// ---- The maker

void IndianDishMaker::OnPointerClick() {
  // One making at a time: taps during a making are dropped, not queued.
  if (!isClickable || isWorking) return;
  offTutorial();
  if (SoundManager* s = sound()) s->itemTapSound(1);
  startMaking();
}

void IndianDishMaker::setTime() {
  timerOfMaker = isInstantCook ? 0 : DessertStation::makingSeconds(row_->makingTime, row_->name);
}

void IndianDishMaker::startMaking() {
  logCount(row_->makingLog);
  if (isWorking) return;
  // The time must be set before the timer, the flip-book and the clock tween below, which all read
  // timerOfMaker.
  setTime();
  showMaking(true);
  isWorking = true;
  offTutorial();
  if (timer) {
    // The timer object may be gone when the callback runs, so it is held as a Ref and checked; the
    // step is sent either way.
    const Ref<GameObject> shown(timer);
    const char* step = row_->timerHiddenStep;
    MachineStation::runTimer(gameObject(), timer.get(), kTimerPop, kTimerRest, timerOfMaker, [shown, step] {
      if (shown.alive()) shown->setActive(false);
      sendStep(step);
    });
  }
  // Stopped before the handle is overwritten, or an older routine would run on with nothing left
  // to stop it.
  stopRoutine(makingRoutine());
  // The gol-gappa maker's sound loop gives way to the sparkle under instant cook.
  if (!row_->soundLoop || !isInstantCook) makingRoutine() = startRoutine(whileMaking());
  if (isInstantCook)
    if (SoundManager* s = sound()) s->sparckleSound(1);
  // The maker's own scale tween to where it already is serves as the making's clock.
  const Ref<IndianDishMaker> self(this);
  // The tween lasts as long as the timer shown, and its end is what calls finish(); a maker
  // destroyed meanwhile makes no dishes.
  Tweens::scale(gameObject(), Vec3::one(), timerOfMaker).onComplete([self] {
    if (self.alive()) self->finish();
  });
}

void IndianDishMaker::finish() {
  isWorking = false;
  stopRoutine(makingRoutine());
  if (SoundManager* s = sound()) s->ovenDoorOpenSound(1);
  const Ref<IndianDishMaker> self(this);
  // The dish count is read now, at the end of the making, so an upgrade bought while it ran
  // already counts.
  DessertStation::makeBatch(
      gameObject(), templateDish(), dishesToMake(), lastClone(),
      [self](GameObject* dish) {
        self->logCount(self->row_->cloneLog);
        self->send(dish);
      },
      row_->cloneScale);
  showMaking(false);
}

// A real division: 5 s over 4 frames is a frame every 1.25 s.
Routine IndianDishMaker::flipBook(Ref<GameObject> on, std::vector<std::string> frames) {
  // Leaves before the division by the number of frames.
  if (frames.empty()) co_return;
  const double frameTime = static_cast<double>(timerOfMaker) / static_cast<double>(frames.size());
  for (size_t i = 0; i < frames.size(); ++i) {
    // The first frame shows at once. With 4 frames in 5 s they change at 0, 1.25, 2.5 and 3.75 s,
    // and the last stays until the making ends.
    if (i > 0) co_await seconds(frameTime);
    // The picture is looked up for each frame, since its object may have gone during the wait.
    if (Image* picture = on ? on->getComponent<Image>() : nullptr) picture->setSprite(frames[i]);
  }
}

void IndianDishMaker::send(GameObject* dish) {
  // The row's member pointer selects the hub's placing method for this kind of dish.
  if (IndianDishesHolderManager* hub = indianDishesHolderManager.get()) {
    (hub->*row_->place)(dish);
    return;
  }
  Log::error(str(row_->name, ": no hub; the dish '", dish->name(), "' is dropped."));
  dish->engine().destroy(dish);
}

void IndianDishMaker::DoActiveItems() { AddOnSource::showForLevel(*this, nullptr); }

size_t IndianDishMaker::tier() const { return static_cast<size_t>(DessertStation::tierOf(*row_->tierKey)); }

void IndianDishMaker::showTierPicture(size_t tier) {
  if (Image* picture = getComponent<Image>(); picture && tier < upgradeImage.size()) picture->setSprite(upgradeImage[tier]);
}

void IndianDishMaker::upgradeByTier(int32_t& count) {
  DoActiveItems();
  const size_t t = tier();
  showTierPicture(t);
  // Tier 0 gives 1 dish and tier 2 gives 3; the index is unchecked, so the tier must stay within 0
  // to 2.
  count = kDishesPerMaking[t];
  refreshTemplate();
}

// Upgrading the template is enough for later dishes, as each is a copy of it.
void IndianDishMaker::refreshTemplate() {
  GameObject* dish = templateDish();
  if (auto* item = dish ? dish->getComponent<IndianDish>() : nullptr) item->upgradeItem();
}

void IndianDishMaker::logCount(const char* line) const {
  if (line) Log::error(str(line, dishesToMake()));
}

// ---- The dish

void IndianDish::onPointerClick() {
  // The template has no holder, so a tap on it does nothing; a dish already sent is not offered
  // twice.
  if (!holder() || !isClickable || isSentToCustomer) return;
  if (row_->tutorialFlag && Prefs::getInt(*row_->tutorialFlag, 0) == 1) offTutorial();
  serve();
}

void IndianDish::serveAuto() {
  // Unlike a tap, this ignores isClickable but needs auto-serve to be on, so a holder can call it
  // on every landing.
  if (!holder() || !isAutoServeOn || isSentToCustomer) return;
  serve();
}

void IndianDish::serve() {
  const std::string id = ProductsGame::instance ? (ProductsGame::instance.get()->*row_->productId)() : std::string();
  DessertStation::offer(*this, id, row_->price, gameManager.get());
}

void IndianDish::onServingAction() {
  // The slot is emptied before the dish is hidden or destroyed, so it can take the next one at
  // once.
  if (IndianDishHolder* slot = holder()) slot->release();
  if (isAutoServeOn)
    gameObject()->setActive(false);
  else
    deleteObject();
}

void IndianDish::upgradeItem() {
  // A tier key wins over a look counter, and a row with neither keeps look 0.
  size_t look = 0;
  if (row_->tierKey) {
    look = static_cast<size_t>(DessertStation::tierOf(*row_->tierKey));
  } else if (row_->lookCounter) {
    const int32_t counter = Prefs::getInt(row_->lookCounter, 0);
    // Only 1 and 2 select a later look; a counter of 3 falls back to look 0.
    look = counter == 2 ? 2 : counter == 1 ? 1 : 0;
  }
  Image* picture = getComponent<Image>();
  if (picture && look < upgradedImage.size()) picture->setSprite(upgradedImage[look]);
}

void IndianDish::deleteObject() { gameObject()->engine().destroy(gameObject()); }

// ---- The holder

void IndianDishHolder::upgradeItem() {
  // Each slot has its own stored flag, the row's key with its number added, so slot 2 reads the
  // key ending in 2. A value other than 1 leaves the slot as it was rather than locking it.
  if (Prefs::getInt(*row_->slotKey + std::to_string(unlockedNumber), 0) != 1) return;
  isFree = true;
  isLocked = false;
}

void IndianDishHolder::park(GameObject* dish) {
  if (!dish) return;
  sendStep(row_->placedStep);
  // The slot counts as taken from here, before the flight, so no second dish is sent to it; the
  // landing check below also compares with this value.
  parkedDish() = dish;
  isFree = false;
  // The dish must know its holder before it lands, because serveAuto() refuses a dish without one.
  takeDish(dish);
  const Ref<IndianDishHolder> self(this);
  const Ref<GameObject> flying(dish);
  // A dish served or replaced during its flight no longer lands here.
  DessertStation::flyIntoHolder(
      dish, *this, movePosition.get(), scaleOfItem, timeToReach,
      [self, flying] {
        // Full size is restored on landing, then the dish is served at once if auto-serve is on.
        flying->transform().setLocalScale(1);
        self->serveItemAuto();
      },
      [self, flying] { return self.alive() && self->parked() == flying.get(); });
}

// Clearing the parked dish also cancels the landing of one still in flight, since the check in
// park() no longer matches.
void IndianDishHolder::release() {
  isFree = true;
  parkedDish() = nullptr;
}

void IndianDishHolder::notADish(GameObject* item) const {
  Log::error(str("'", gameObject()->name(), "': '", item->name(), "' is no dish of this holder; it is parked all the same."));
}

IndianDish* IndianDishHolder::parkedItem() const {
  GameObject* dish = parked();
  // An item parked without a dish component gives null here, so both auto-serve calls below pass
  // it over.
  return dish ? dish->getComponent<IndianDish>() : nullptr;
}

void IndianDishHolder::serveItemAuto() {
  if (IndianDish* dish = parkedItem()) dish->serveAuto();
}

void IndianDishHolder::autoServePowerUpisActive() {
  if (IndianDish* dish = parkedItem()) dish->autoServePowerUpisActive();
}

}  // namespace zestoria
