#include "serving/DishPlate.h"

#include <array>
#include <string>
#include <vector>

#include "cooking/ChiniesRice.h"
#include "cooking/CookingItem.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "level/Tutorial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"
#include "serving/AdOn1_2.h"
#include "serving/PlateManager.h"

namespace zestoria {
namespace {

using Kind = DishPlate::Kind;
using Combo = std::string (ProductsGame::*)(const std::vector<std::string>&);

// When a tap hides the current tutorial hint.
enum class TapHint {
  Never,
  WhenFlagSet,   // on a serving tap, when the kind's stored tutorial flag reads 1
  EveryTap,      // on every tap, ready or not
  OnServingTap,  // on every serving tap
};

// The first step of the squash after every placed item; the rest of the chain is shared.
enum class Squash { None, Tall, Wide };

// Where an add-on goes among the contents once it joins (later children draw on top).
enum class DrawOrder {
  AsPlaced,
  DosaSaladOnTop,     // every dosa salad to the end
  PrawnTags,          // "adon1" to index 2, "adon2" to index 0 (below the prawn)
  BreakfastFishTags,  // "adon1" sends its tutorial step; "adon3" and "adon3_4" to index 0
  PlatterTags,        // "adon1" sends its tutorial step and goes to 2, "adon2" to 1, else "adon3" to 3
  RiceBelow,          // every fried rice to the front
  OwnRule,            // the kind's own (ownDrawOrder): the burger's rule needs its lid
};

// A tutorial step requested by name some time after an event.
struct DelayedStep {
  const char* method = nullptr;  // the name it is invoked by
  float seconds = 0;
  const char* tutorialId = nullptr;
};

struct KindRow {
  Kind kind;
  const std::string* unlockPrefix;  // followed by unlockedNumber
  TapHint tapHint;
  const std::string* tapTutorialFlag;  // WhenFlagSet only
  const char* mainItemTutorialId;      // sent when the main item lands; nullptr: none
  bool ownNameFirst;                   // the plate's own name opens the order list
  bool punch;                          // the first design generation also punches the contents
  Squash squash;
  Combo combo;
  bool priceFirst;  // the price before the product id (no visible difference; kept as designed)
  DrawOrder drawOrder;
  DelayedStep afterServingTap;  // scheduled by a tap that serves
  DelayedStep afterEveryItem;   // scheduled after every placed item
  bool resetsOnFree;            // freeing runs the kind's own reset before the base's
};

using GC = GameConstants;
using PG = ProductsGame;
constexpr DelayedStep kNone{};

// The family, once. The dosa and prawn rows are complete; the other kinds are first versions that
// carry what their plates share with these two (key, names, squash, product id); the pictures, lids,
// hints and rules of their own come with each of them.
constexpr std::array<KindRow, DishPlate::kKindCount> kKindRows = {{
    {Kind::Dosa, &GC::unlockDosaPlates, TapHint::WhenFlagSet, &GC::dosaPlateToturial, "A1_1", true, false,
     Squash::Tall, &PG::dosaComboId, false, DrawOrder::DosaSaladOnTop, kNone, kNone, false},
    {Kind::Ghingha, &GC::unlockGhinghaPlates, TapHint::EveryTap, nullptr, "A1", true, true, Squash::Wide,
     &PG::lobsterComboId, true, DrawOrder::PrawnTags, {"ShowFishButton", 6, "FishButton"}, kNone, true},
    {Kind::Patty, &GC::unlockPlates, TapHint::WhenFlagSet, &GC::pattyPlateToturial, "A1", true, true, Squash::None,
     &PG::steakComboId, true, DrawOrder::OwnRule, kNone, kNone, true},
    {Kind::Cake, &GC::unlockCakePlates, TapHint::Never, nullptr, nullptr, true, true, Squash::Wide, &PG::CakeComboId,
     true, DrawOrder::AsPlaced, kNone, kNone, false},
    {Kind::Egg, &GC::unlockEggPlates, TapHint::Never, nullptr, nullptr, true, true, Squash::Wide, &PG::eggComboId,
     true, DrawOrder::AsPlaced, kNone, kNone, true},
    {Kind::GolGappay, &GC::unlockGolGappayPlates, TapHint::Never, nullptr, nullptr, true, true, Squash::Wide,
     &PG::golGapppayComboId, true, DrawOrder::AsPlaced, kNone, kNone, true},
    {Kind::PanCake, &GC::unlockPanCakePlates, TapHint::Never, nullptr, nullptr, true, true, Squash::Wide,
     &PG::panCakeComboId, true, DrawOrder::AsPlaced, kNone, kNone, false},
    {Kind::FishChinese, &GC::unlockFishChinesePlates, TapHint::EveryTap, nullptr, "A1", true, true, Squash::Wide,
     &PG::fishComboId, true, DrawOrder::BreakfastFishTags, {"ShowDrinkTut", 6, "LemonDrinkD6"}, kNone, true},
    {Kind::Platter, &GC::unlockPlatterPlates, TapHint::OnServingTap, nullptr, "A1", true, true, Squash::Wide,
     &PG::platterComboId, true, DrawOrder::PlatterTags, {"ShowNarialTutorial", 8, "NARIAL"}, kNone, true},
    {Kind::GhulabJamin, &GC::unlockGhulabJaminPlates, TapHint::OnServingTap, nullptr, nullptr, true, true,
     Squash::Wide, &PG::ghulabJaminComboId, true, DrawOrder::AsPlaced, kNone, kNone, true},
    {Kind::Narial, &GC::unlockNarialPlates, TapHint::OnServingTap, nullptr, "A1", true, true, Squash::Wide,
     &PG::narialComboComboId, true, DrawOrder::AsPlaced, kNone, {"PlateTutorial", 0.1f, "NARIALPLATE"}, true},
    {Kind::Fish, &GC::unlockFishPlates, TapHint::WhenFlagSet, &GC::fishPlateToturial, "B1", true, false, Squash::Tall,
     &PG::fishComboId, false, DrawOrder::AsPlaced, kNone, kNone, true},
    {Kind::Shashlik, &GC::unlockScene2Plates, TapHint::Never, nullptr, nullptr, true, false, Squash::Tall,
     &PG::shashlikComboId, false, DrawOrder::AsPlaced, kNone, kNone, false},
    {Kind::ChiniesRice, &GC::unlockScene2PlateRice, TapHint::WhenFlagSet, &GC::ricePlateToturial, "B1_0", true, false,
     Squash::Wide, &PG::chiniesRiceComboId, false, DrawOrder::RiceBelow, kNone, kNone, false},
    {Kind::Poori, &GC::unlockPooriPlate, TapHint::Never, nullptr, "B1_1", true, false, Squash::Wide,
     &PG::pooriComboId, false, DrawOrder::AsPlaced, kNone, kNone, false},
    {Kind::Jalaibi, &GC::unlockJalaibiPlates, TapHint::Never, nullptr, nullptr, true, false, Squash::Wide,
     &PG::jalaibiComboId, false, DrawOrder::AsPlaced, kNone, kNone, false},
    {Kind::Pratha, &GC::unlockPrathaPlate, TapHint::Never, nullptr, "B1_2", true, false, Squash::Wide,
     &PG::prathaComboId, false, DrawOrder::AsPlaced, kNone, kNone, false},
    {Kind::Shawarma, &GC::unlockShawarmaPlates, TapHint::Never, nullptr, "A1_3", false, false, Squash::Wide,
     &PG::shawarmaComboId, false, DrawOrder::AsPlaced, kNone, kNone, true},
    {Kind::Mandi, &GC::unlockMandiPlate, TapHint::Never, nullptr, nullptr, false, false, Squash::Wide,
     &PG::mandiComboId2, false, DrawOrder::AsPlaced, kNone, kNone, false},
}};
constexpr bool rowsFollowTheKinds() {
  for (size_t i = 0; i < kKindRows.size(); ++i)
    if (static_cast<size_t>(kKindRows[i].kind) != i) return false;
  return true;
}
static_assert(rowsFollowTheKinds(), "one row per plate kind, in the order of DishPlate::Kind");

const KindRow& rowOf(Kind kind) { return kKindRows[static_cast<size_t>(kind)]; }

struct ScaleStep {
  Vec3 to;
  float seconds;
  Ease ease = kDefaultEase;
};

// The squash after every placed item; its first step is the kind's.
std::vector<ScaleStep> squashSteps(Squash squash) {
  const Vec3 first = squash == Squash::Tall ? Vec3{1.3f, 1.3f, 1} : Vec3{1.3f, 0.8f, 1};
  return {{first, 0.1f},
          {Vec3::one(), 0.1f},
          {{1, 1.2f, 1}, 0.05f},
          {Vec3::one(), 0.05f},
          {{1, 1.1f, 1}, 0.02f},
          {Vec3::one(), 0.02f}};
}
// The first generation's punch when the main item lands; it rests at 1.02 until the next squash.
const std::vector<ScaleStep> kPunch = {{{1.15f, 1, 1}, 0.2f, Ease::OutBack}, {{1.02f, 1, 1}, 0.2f, Ease::InBack}};

constexpr double kDoubleTapWindowSeconds = 0.5;
constexpr double kTimedOfferSeconds = 1;
constexpr float kBinFlightSeconds = 0.3f;
constexpr float kResetScaleSeconds = 0.3f;

// Scale tweens one after the other, each started when the one before ends.
void scaleChain(GameObject* target, std::vector<ScaleStep> steps, size_t index = 0) {
  if (!target || index >= steps.size()) return;
  const ScaleStep step = steps[index];
  const Ref<GameObject> object(target);
  Tweens::scale(target, step.to, step.seconds).ease(step.ease).onComplete([object, steps, index] {
    if (object.alive()) scaleChain(object.get(), steps, index + 1);
  });
}

void sendTutorialStep(const char* id) {
  if (id && Tutorial::instance.alive()) Tutorial::instance->sendIDForTutorial(id);
}

void offTutorial() {
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
}

SoundManager* sound() { return SoundManager::instance.get(); }

void setTapTarget(GameObject* object, bool on) {
  if (!object) return;
  if (Image* image = object->getComponent<Image>()) image->setTapTarget(on);
}

void applyDrawOrder(DrawOrder rule, GameObject* holder, GameObject* addOn) {
  switch (rule) {
    case DrawOrder::AsPlaced:
      return;
    case DrawOrder::DosaSaladOnTop: {
      const std::vector<GameObject*> contents = holder->children();
      for (GameObject* item : contents)
        if (item->getComponent<AdOn1_2>()) item->setAsLastSibling();
      return;
    }
    case DrawOrder::PrawnTags:
      if (addOn->compareTag("adon1"))
        addOn->setSiblingIndex(2);
      else if (addOn->compareTag("adon2"))
        addOn->setSiblingIndex(0);
      return;
    case DrawOrder::BreakfastFishTags:
      if (addOn->compareTag("adon1"))
        sendTutorialStep("CAKE_0");
      else if (addOn->compareTag("adon3") || addOn->compareTag("adon3_4"))
        addOn->setSiblingIndex(0);
      return;
    case DrawOrder::PlatterTags:
      if (addOn->compareTag("adon1")) {
        sendTutorialStep("CAKE_0");
        addOn->setSiblingIndex(2);
      } else if (addOn->compareTag("adon2")) {
        addOn->setSiblingIndex(1);
      } else if (addOn->compareTag("adon3")) {
        addOn->setSiblingIndex(3);
      }
      return;
    case DrawOrder::RiceBelow: {
      const std::vector<GameObject*> contents = holder->children();
      for (GameObject* item : contents)
        if (item->getComponent<ChiniesRice>()) item->setAsFirstSibling();
      return;
    }
    case DrawOrder::OwnRule:
      return;  // the kind's ownDrawOrder
  }
}

}  // namespace

// =====================================================================================================
// Set-up

void DishPlate::awake() {
  const KindRow& row = rowOf(kind_);
  if (row.afterServingTap.method) bindInvoke(row.afterServingTap.method, &DishPlate::sendDelayedTutorialStep);
  if (row.afterEveryItem.method) bindInvoke(row.afterEveryItem.method, &DishPlate::sendAfterItemTutorialStep);
}

void DishPlate::upgradeItems() {
  const std::string key = *rowOf(kind_).unlockPrefix + std::to_string(unlockedNumber);
  if (Prefs::getInt(key, 0) != 1) return;  // only exactly 1 means bought; the scene state stays
  isLocked = false;
  if (GameObject* slot = gameObject()->parent()) slot->setActive(true);
  if (lockOfPlate) lockOfPlate->setActive(false);
}

// =====================================================================================================
// Taps and serving

void DishPlate::onPointerClick() {
  if (isOnItsWay()) return;
  const KindRow& row = rowOf(kind_);
  if (row.tapHint == TapHint::EveryTap) offTutorial();
  if (readyToServe() && isClickable) {
    if (row.tapHint == TapHint::OnServingTap ||
        (row.tapHint == TapHint::WhenFlagSet && Prefs::getInt(*row.tapTutorialFlag, 0) == 1))
      offTutorial();
    if (row.afterServingTap.method) invoke(row.afterServingTap.method, row.afterServingTap.seconds);
    beforeServingTap();
    offer();
  } else if (isAutoServeOn) {
    increaseDoubleTapCounter();
  }
}

void DishPlate::offer() {
  if (plateManager)
    plateManager->clickedOnPlate(gameObject());
  else
    Log::error(str("DishPlate: '", gameObject()->name(), "' has no plate manager; it cannot be served."));
}

void DishPlate::serveAutoITem() {
  if (isOnItsWay()) return;
  Plate::serveAutoITem();
}

void DishPlate::increaseDoubleTapCounter() {
  if (isOnItsWay()) return;
  doubleTap = saturatingAdd(doubleTap, 1);
  if (doubleTap > 1) {
    if (SoundManager* s = sound()) s->trashSound(1);
    // The plate is thrown away: an offer still pending must not serve it on the way, and its id
    // matches nothing from now on.
    stopRoutine(autoServeCoroutine);
    idOfProduct.clear();
    inBinFlight_ = true;
    setTapTarget(gameObject(), false);
    const Ref<DishPlate> self(this);
    if (trash) {
      Tweens::move(gameObject(), trash->transform().position(), kBinFlightSeconds).onComplete([self] {
        if (self.alive()) self->binned();
      });
    } else {
      Log::error(str("DishPlate: '", gameObject()->name(), "' has no bin to fly to; it is binned where it is."));
      binned();
    }
  }
  stopDoubleTapCoroutine();
  if (gameObject()->activeInHierarchy()) doubleTapCorouitne = startRoutine(startDoubleTapCoroutine());
}

void DishPlate::binned() {
  if (!plateManager)
    Log::error(str("DishPlate: binned '", gameObject()->name(), "' has no plate manager to report to."));
  else if (!ItemsEconomy::instance)
    Log::error("DishPlate: no economy object, so no bin number; the binned plate is not reported.");
  else
    plateManager->itemIsInBin(ItemsEconomy::instance->binStatusNumber);
  onServingAction();
  doubleTap = 0;
}

Routine DishPlate::serveAutoPowerUpWait() {
  co_await seconds(kTimedOfferSeconds);
  offer();
}

Routine DishPlate::startDoubleTapCoroutine() {
  co_await seconds(kDoubleTapWindowSeconds);
  doubleTap = 0;
}

void DishPlate::stopDoubleTapCoroutine() { stopRoutine(doubleTapCorouitne); }

void DishPlate::onServingAction() {
  stopDoubleTapCoroutine();
  priceOfItems = 0;
  GameObject* self = gameObject();
  self->setActive(false);
  if (originalPosition) self->transform().setPosition(originalPosition->transform().position());
  isAdOn1Added = isAdOn2Added = isAdOn3Added = isAdOn4Added = isAdOn5Added = false;
  isMainItemPlaced = false;
  isPattyAdded = isEggAdded = isPanCakeAdded = false;
  isBunAdded1 = isBunAdded2 = isBunAdded3 = isBunAdded4 = false;
  clearKindFlags();
  orderNames.clear();
  isSentToCustomer = false;
  inBinFlight_ = false;
  if (GameObject* holder = parentOfItems.get()) {
    const std::vector<GameObject*> contents = holder->children();
    for (GameObject* item : contents) item->engine().destroy(item);
  }
  // The serving flight shrank it; it comes back at full size and takes taps again.
  const Ref<GameObject> object(self);
  Tweens::scale(self, Vec3::one(), kResetScaleSeconds).onComplete([object] {
    if (!object.alive()) return;
    object->setActive(true);
    setTapTarget(object.get(), true);
  });
}

void DishPlate::doFreePlates() {
  if (rowOf(kind_).resetsOnFree) onServingAction();
  Plate::doFreePlates();
}

// =====================================================================================================
// Placing

void DishPlate::placeItem(GameObject* item) { placeCookedItem(item, isMainItemPlaced, rowOf(kind_).ownNameFirst); }

void DishPlate::placeCookedItem(GameObject* item, bool& placedFlag, bool appendOwnName) {
  if (!item) return;
  auto* food = item->getComponent<CookingItem>();
  if (!food) {
    Log::error(str("DishPlate: '", item->name(), "' carries no cooking item; '", gameObject()->name(),
                   "' does not take it."));
    return;
  }
  GameObject* holder = parentOfItems.get();
  if (!holder) {
    // Taking it would leave it on the counter for good; it stays on its stove instead.
    Log::error(str("DishPlate: '", gameObject()->name(), "' has no holder for its contents; '", item->name(),
                   "' stays where it is."));
    return;
  }
  const KindRow& row = rowOf(kind_);
  if (SoundManager* s = sound()) s->itemTapSound(1);
  sendTutorialStep(row.mainItemTutorialId);
  if (appendOwnName) orderNames.push_back(nameOfItem);
  placedFlag = true;

  GameObject* look = item->child(0);  // the cooked overlay, which shows the on-plate picture
  if (positionOfItems) {
    const Vec3 spot = positionOfItems->transform().position();
    item->transform().setPosition(spot);
    if (look) look->transform().setPosition(spot);
  }
  setTapTarget(item, false);  // taps reach the plate
  Image* lookImage = look ? look->getComponent<Image>() : nullptr;
  if (lookImage) lookImage->setSprite(food->plateCookingItemImage);
  food->doFreeStove();
  item->setParent(holder, true);
  item->transform().setLocalScale(Vec3::one());
  if (lookImage) lookImage->setNativeSize();

  if (row.punch) scaleChain(holder, kPunch);
  cookedItemLanded(item);
  scalePlate(item);
}

void DishPlate::commonThings(GameObject* addOn) {
  if (!addOn) return;
  GameObject* holder = parentOfItems.get();
  if (!holder) {
    Log::error(str("DishPlate: '", gameObject()->name(), "' has no holder for its contents; the portion '",
                   addOn->name(), "' is dropped."));
    addOn->engine().destroy(addOn);
    return;
  }
  if (SoundManager* s = sound()) s->itemTapSound(1);
  if (positionOfItems) addOn->transform().setPosition(positionOfItems->transform().position());
  addOn->setParent(holder, true);
  addOn->transform().setLocalScale(Vec3::one());
  const DrawOrder rule = rowOf(kind_).drawOrder;
  if (rule == DrawOrder::OwnRule)
    ownDrawOrder(addOn);
  else
    applyDrawOrder(rule, holder, addOn);
  scalePlate(addOn);
}

void DishPlate::scalePlate(GameObject* item) {
  const KindRow& row = rowOf(kind_);
  if (SoundManager* s = sound()) s->placePlateSound(1);
  auto* placed = item ? item->getComponent<TappingItems>() : nullptr;
  if (placed)
    orderNames.push_back(placed->nameOfItem);
  else
    Log::error(str("DishPlate: '", item ? item->name() : "nothing", "' on '", gameObject()->name(),
                   "' carries no order name or price; it counts for nothing."));
  if (row.squash != Squash::None) scaleChain(parentOfItems.get(), squashSteps(row.squash));
  priceAndName(placed);
  serveAutoITem();
  if (row.afterEveryItem.method) invoke(row.afterEveryItem.method, row.afterEveryItem.seconds);
}

void DishPlate::priceAndName(const TappingItems* placed) {
  const KindRow& row = rowOf(kind_);
  auto price = [&] {
    priceOfItems = saturatingAdd(priceOfItems, placed ? placed->priceOfItem : 0);
    PRICE_OF_SERVING_ITEM(priceOfItems);
  };
  auto name = [&] {
    if (ProductsGame::instance.alive()) {
      idOfProduct = (ProductsGame::instance.get()->*row.combo)(orderNames);
    } else {
      Log::error(str("DishPlate: no product catalogue; '", gameObject()->name(), "' matches no order."));
      idOfProduct = std::string(ProductsGame::garbageProductId);
    }
  };
  if (row.priceFirst) {
    price();
    name();
  } else {
    name();
    price();
  }
}

void DishPlate::bunPlaced(GameObject* bun) {
  // A plate on its way keeps the id and the price it was matched and paid with (its id is already
  // cleared, so nobody matches it again).
  if (isOnItsWay()) return;
  priceAndName(bun->getComponent<TappingItems>());
  serveAutoITem();
}

// =====================================================================================================
// Slots

bool* DishPlate::slotFlag(int slot) {
  bool* flags[kSlots] = {&isAdOn1Added, &isAdOn2Added, &isAdOn3Added, &isAdOn4Added, &isAdOn5Added};
  return slot >= 1 && slot <= kSlots ? flags[slot - 1] : nullptr;
}

bool DishPlate::canTake(int slot) const {
  const bool flags[kSlots] = {isAdOn1Added, isAdOn2Added, isAdOn3Added, isAdOn4Added, isAdOn5Added};
  if (slot < 1 || slot > kSlots) return false;
  return !flags[slot - 1] && isMainItemPlaced && !isSentToCustomer;
}

void DishPlate::take(int slot, GameObject* addOn) {
  bool* flag = slotFlag(slot);
  if (!flag) {
    Log::error(str("DishPlate: '", gameObject()->name(), "' has no add-on slot ", slot, "."));
    if (addOn) addOn->engine().destroy(addOn);
    return;
  }
  *flag = true;
  commonThings(addOn);
}

// =====================================================================================================
// Delayed tutorial steps

void DishPlate::sendDelayedTutorialStep() { sendTutorialStep(rowOf(kind_).afterServingTap.tutorialId); }
void DishPlate::sendAfterItemTutorialStep() { sendTutorialStep(rowOf(kind_).afterEveryItem.tutorialId); }

}  // namespace zestoria
