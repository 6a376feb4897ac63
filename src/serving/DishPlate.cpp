#include "serving/DishPlate.h"

#include <array>
#include <string>
#include <vector>

#include "cooking/ChiniesRice.h"
#include "cooking/CookingItem.h"
#include "cooking/Kabab.h"
#include "cooking/Poori.h"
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
#include "serving/AdOn2_3.h"
#include "serving/AdOn3_1.h"
#include "serving/AdOn4_2.h"
#include "serving/AdOn4_3.h"
#include "serving/ChickenAdOn.h"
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
  CakeTags,           // "adon1" sends its tutorial step; "adon1" to "adon3" to index 1 (right above the cake)
  ChickenOnTop,       // every chicken to the end, then "adon1" to index 1
  GolGappaTags,       // "adon1" to index 2, "adon2" to index 1 (right above the puris)
  RiceBelow,          // every fried rice to the front
  BbqBelow,           // every BBQ sauce to the front, under the shashlik and the salad
  FriesAtTwo,         // "adon3_4" to index 2
  PooriPass,          // the onion to the end, the poori to the front
  PrathaPass,         // the salad to the end, the kebab and then the sauce to index 1
  OwnRule,            // the kind's own (ownDrawOrder): the burger's rule needs its lid
};

// What a plate thrown in the bin reports when it lands there.
enum class BinReport {
  SideTarget,      // the binned-item side target, the bonus-level count and the buffet rule
  BonusCountOnly,  // only the bonus-level count, at once on the second tap
};

// A tutorial step requested by name some time after an event.
struct DelayedStep {
  const char* method = nullptr;  // the name it is invoked by
  float seconds = 0;
  const char* tutorialId = nullptr;
  const std::string* onlyWhenFlag = nullptr;  // sent only while this stored flag reads 1
};

struct KindRow {
  Kind kind;
  const std::string* unlockPrefix;  // followed by unlockedNumber
  TapHint tapHint = TapHint::Never;
  const std::string* tapTutorialFlag = nullptr;  // WhenFlagSet only
  const char* mainItemTutorialId = nullptr;      // sent when the main item lands; nullptr: none
  bool ownNameFirst = true;                      // the plate's own name opens the order list
  bool punch = false;                            // the first design generation also punches the contents
  Squash squash = Squash::Wide;
  Combo combo = nullptr;
  bool priceFirst = false;  // the price before the product id (no visible difference; kept as designed)
  DrawOrder drawOrder = DrawOrder::AsPlaced;       // when an add-on joins
  DrawOrder placementOrder = DrawOrder::AsPlaced;  // after every placed item, before the squash
  DishPlate::SetDown setDown{};                    // how the kind's own cooked items are set down
  DelayedStep afterServingTap{};  // scheduled by a tap that serves
  DelayedStep afterEveryItem{};   // scheduled after every placed item
  bool resetsOnFree = false;      // freeing runs the kind's own reset before the base's
  Vec3 mainItemScale = Vec3::one();
  int mainItemIndex = -1;        // where the main item goes among the contents; -1: last
  bool resetHidesHint = false;   // every reset hides the current hint first
  DelayedStep afterReset{};      // scheduled by every reset
  BinReport binReport = BinReport::SideTarget;
};

using GC = GameConstants;
using PG = ProductsGame;

// The family, once: one row per kind, naming only what differs from the defaults above.
constexpr std::array<KindRow, DishPlate::kKindCount> kKindRows = {{
    {.kind = Kind::Dosa, .unlockPrefix = &GC::unlockDosaPlates, .tapHint = TapHint::WhenFlagSet,
     .tapTutorialFlag = &GC::dosaPlateToturial, .mainItemTutorialId = "A1_1", .squash = Squash::Tall,
     .combo = &PG::dosaComboId, .drawOrder = DrawOrder::DosaSaladOnTop},
    {.kind = Kind::Ghingha, .unlockPrefix = &GC::unlockGhinghaPlates, .tapHint = TapHint::EveryTap,
     .mainItemTutorialId = "A1", .punch = true, .combo = &PG::lobsterComboId, .priceFirst = true,
     .drawOrder = DrawOrder::PrawnTags, .afterServingTap = {"ShowFishButton", 6, "FishButton"}, .resetsOnFree = true},
    {.kind = Kind::Patty, .unlockPrefix = &GC::unlockPlates, .tapHint = TapHint::WhenFlagSet,
     .tapTutorialFlag = &GC::pattyPlateToturial, .mainItemTutorialId = "A1", .punch = true, .squash = Squash::None,
     .combo = &PG::steakComboId, .priceFirst = true, .drawOrder = DrawOrder::OwnRule, .resetsOnFree = true},
    {.kind = Kind::Cake, .unlockPrefix = &GC::unlockCakePlates, .tapHint = TapHint::EveryTap, .punch = true,
     .combo = &PG::CakeComboId, .priceFirst = true, .drawOrder = DrawOrder::CakeTags, .resetsOnFree = true,
     .resetHidesHint = true, .afterReset = {"ShowCoffeeTutorial", 5, "D2"}},
    {.kind = Kind::Egg, .unlockPrefix = &GC::unlockEggPlates, .tapHint = TapHint::OnServingTap,
     .mainItemTutorialId = "A1", .punch = true, .combo = &PG::eggComboId, .priceFirst = true,
     .drawOrder = DrawOrder::ChickenOnTop,
     .afterServingTap = {"PanCakeTutorialShow", 2.5f, "PanCakeButton", &GC::BreakfastEggPlateButtonToturial},
     .resetsOnFree = true},
    {.kind = Kind::GolGappay, .unlockPrefix = &GC::unlockGolGappayPlates, .tapHint = TapHint::OnServingTap,
     .mainItemTutorialId = "A1", .punch = true, .combo = &PG::golGapppayComboId, .priceFirst = true,
     .drawOrder = DrawOrder::GolGappaTags, .afterServingTap = {"ShowNarialStove", 7, "NARIAL"}, .resetsOnFree = true,
     .mainItemScale = {1.6f, 1.6f, 0}},
    {.kind = Kind::PanCake, .unlockPrefix = &GC::unlockPanCakePlates, .tapHint = TapHint::OnServingTap,
     .mainItemTutorialId = "A1", .punch = true, .combo = &PG::panCakeComboId, .priceFirst = true,
     .drawOrder = DrawOrder::CakeTags, .afterServingTap = {"ShowDrinkTut", 6, "D3Drink"}, .resetsOnFree = true},
    {.kind = Kind::FishChinese, .unlockPrefix = &GC::unlockFishChinesePlates, .tapHint = TapHint::EveryTap,
     .mainItemTutorialId = "A1", .punch = true, .combo = &PG::fishComboId, .priceFirst = true,
     .drawOrder = DrawOrder::BreakfastFishTags, .afterServingTap = {"ShowDrinkTut", 6, "LemonDrinkD6"},
     .resetsOnFree = true},
    {.kind = Kind::Platter, .unlockPrefix = &GC::unlockPlatterPlates, .tapHint = TapHint::OnServingTap,
     .mainItemTutorialId = "A1", .punch = true, .combo = &PG::platterComboId, .priceFirst = true,
     .drawOrder = DrawOrder::PlatterTags, .afterServingTap = {"ShowNarialTutorial", 8, "NARIAL"}, .resetsOnFree = true},
    {.kind = Kind::GhulabJamin, .unlockPrefix = &GC::unlockGhulabJaminPlates, .tapHint = TapHint::OnServingTap,
     .punch = true, .combo = &PG::ghulabJaminComboId, .priceFirst = true, .resetsOnFree = true},
    {.kind = Kind::Narial, .unlockPrefix = &GC::unlockNarialPlates, .tapHint = TapHint::OnServingTap,
     .mainItemTutorialId = "A1", .punch = true, .combo = &PG::narialComboComboId, .priceFirst = true,
     .afterEveryItem = {"PlateTutorial", 0.1f, "NARIALPLATE"}, .resetsOnFree = true},
    {.kind = Kind::Fish, .unlockPrefix = &GC::unlockFishPlates, .tapHint = TapHint::WhenFlagSet,
     .tapTutorialFlag = &GC::fishPlateToturial, .mainItemTutorialId = "B1", .squash = Squash::Tall,
     .combo = &PG::fishComboId, .resetsOnFree = true, .mainItemIndex = 1},
    {.kind = Kind::Shashlik, .unlockPrefix = &GC::unlockScene2Plates, .tapHint = TapHint::WhenFlagSet,
     .tapTutorialFlag = &GC::shashlikPlateToturial, .mainItemTutorialId = "A1_0", .squash = Squash::Tall,
     .combo = &PG::shashlikComboId, .drawOrder = DrawOrder::BbqBelow},
    {.kind = Kind::ChiniesRice, .unlockPrefix = &GC::unlockScene2PlateRice, .tapHint = TapHint::WhenFlagSet,
     .tapTutorialFlag = &GC::ricePlateToturial, .mainItemTutorialId = "B1_0", .combo = &PG::chiniesRiceComboId,
     .drawOrder = DrawOrder::RiceBelow, .binReport = BinReport::BonusCountOnly},
    {.kind = Kind::Poori, .unlockPrefix = &GC::unlockPooriPlate, .tapHint = TapHint::WhenFlagSet,
     .tapTutorialFlag = &GC::pooriPlateToturial, .mainItemTutorialId = "B1_1", .combo = &PG::pooriComboId,
     .placementOrder = DrawOrder::PooriPass, .setDown = {.ownPicture = true, .movesOverlay = false}},
    {.kind = Kind::Jalaibi, .unlockPrefix = &GC::unlockJalaibiPlates, .tapHint = TapHint::WhenFlagSet,
     .tapTutorialFlag = &GC::jalaibiToturial, .mainItemTutorialId = "A1_2", .combo = &PG::jalaibiComboId,
     .priceFirst = true, .setDown = {.ownPicture = true}, .resetsOnFree = true, .mainItemIndex = 1},
    {.kind = Kind::Pratha, .unlockPrefix = &GC::unlockPrathaPlate, .tapHint = TapHint::WhenFlagSet,
     .tapTutorialFlag = &GC::prathaPlateToturial, .mainItemTutorialId = "B1_2", .combo = &PG::prathaComboId,
     .placementOrder = DrawOrder::PrathaPass, .setDown = {.movesOverlay = false}},
    {.kind = Kind::Shawarma, .unlockPrefix = &GC::unlockShawarmaPlates, .tapHint = TapHint::WhenFlagSet,
     .tapTutorialFlag = &GC::shawarmaBreadToturial, .mainItemTutorialId = "A1_3", .ownNameFirst = false,
     .combo = &PG::shawarmaComboId, .priceFirst = true, .drawOrder = DrawOrder::FriesAtTwo,
     .setDown = {.ownPicture = true}, .resetsOnFree = true, .mainItemIndex = 1},
    {.kind = Kind::Mandi, .unlockPrefix = &GC::unlockMandiPlate, .tapHint = TapHint::WhenFlagSet,
     .tapTutorialFlag = &GC::mandiPlateToturial, .mainItemTutorialId = "B1_3", .ownNameFirst = false,
     .combo = &PG::mandiComboId2, .setDown = {.movesOverlay = false}},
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

// Every item of the contents that carries T goes to the end (drawn on top) or to the front.
template <typename T>
void moveEvery(GameObject* holder, bool toTheEnd) {
  const std::vector<GameObject*> contents = holder->children();
  for (GameObject* item : contents) {
    if (!item->getComponent<T>()) continue;
    if (toTheEnd)
      item->setAsLastSibling();
    else
      item->setAsFirstSibling();
  }
}

// An add-on tagged "adon1" goes to one index, one tagged "adon2" to another.
void byFirstTwoTags(GameObject* addOn, int adon1Index, int adon2Index) {
  if (addOn->compareTag("adon1"))
    addOn->setSiblingIndex(adon1Index);
  else if (addOn->compareTag("adon2"))
    addOn->setSiblingIndex(adon2Index);
}

void applyDrawOrder(DrawOrder rule, GameObject* holder, GameObject* addOn) {
  switch (rule) {
    case DrawOrder::AsPlaced:
      return;
    case DrawOrder::DosaSaladOnTop:
      moveEvery<AdOn1_2>(holder, true);
      return;
    case DrawOrder::PrawnTags:
      byFirstTwoTags(addOn, 2, 0);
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
    case DrawOrder::CakeTags:
      if (addOn->compareTag("adon1")) sendTutorialStep("CAKE_0");
      if (addOn->compareTag("adon1") || addOn->compareTag("adon2") || addOn->compareTag("adon3"))
        addOn->setSiblingIndex(1);
      return;
    case DrawOrder::ChickenOnTop:
      moveEvery<ChickenAdOn>(holder, true);
      if (addOn->compareTag("adon1")) addOn->setSiblingIndex(1);
      return;
    case DrawOrder::GolGappaTags:
      byFirstTwoTags(addOn, 2, 1);
      return;
    case DrawOrder::RiceBelow:
      moveEvery<ChiniesRice>(holder, false);
      return;
    case DrawOrder::BbqBelow:
      moveEvery<AdOn3_1>(holder, false);
      return;
    case DrawOrder::FriesAtTwo:
      if (addOn->compareTag("adon3_4")) addOn->setSiblingIndex(2);
      return;
    case DrawOrder::PooriPass:
      for (GameObject* item : std::vector<GameObject*>(holder->children())) {
        if (item->getComponent<AdOn4_2>())
          item->setAsLastSibling();
        else if (item->getComponent<Poori>())
          item->setAsFirstSibling();
      }
      return;
    case DrawOrder::PrathaPass:
      for (GameObject* item : std::vector<GameObject*>(holder->children())) {
        if (item->getComponent<AdOn2_3>())
          item->setAsLastSibling();
        else if (item->getComponent<Kabab>() || item->getComponent<AdOn4_3>())
          item->setSiblingIndex(1);
      }
      return;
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
  if (row.afterReset.method) bindInvoke(row.afterReset.method, &DishPlate::sendAfterResetTutorialStep);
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
  // What a tap would serve, no less: a shawarma or mandi with one cooked item already fits a recipe.
  if (isOnItsWay() || !readyToServe()) return;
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
    if (rowOf(kind_).binReport == BinReport::BonusCountOnly) {
      if (plateManager)
        plateManager->checkForBunusLevelFail();
      else
        Log::error(str("DishPlate: binned '", gameObject()->name(), "' has no plate manager to count the drop."));
    }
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
  // A kind that counts only the bonus-level drop counted it when it was thrown.
  if (rowOf(kind_).binReport == BinReport::SideTarget) {
    if (!plateManager)
      Log::error(str("DishPlate: binned '", gameObject()->name(), "' has no plate manager to report to."));
    else if (!ItemsEconomy::instance)
      Log::error("DishPlate: no economy object, so no bin number; the binned plate is not reported.");
    else
      plateManager->itemIsInBin(ItemsEconomy::instance->binStatusNumber);
  }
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
  const KindRow& row = rowOf(kind_);
  if (row.resetHidesHint) offTutorial();
  if (row.afterReset.method) invoke(row.afterReset.method, row.afterReset.seconds);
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
  placeCookedItem(item, placedFlag, appendOwnName, rowOf(kind_).setDown);
}

void DishPlate::placeCookedItem(GameObject* item, bool& placedFlag, bool appendOwnName, SetDown how) {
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

  GameObject* look = item->child(0);  // the cooked overlay
  if (positionOfItems) {
    const Vec3 spot = positionOfItems->transform().position();
    item->transform().setPosition(spot);
    if (look && how.movesOverlay) look->transform().setPosition(spot);
  }
  setTapTarget(item, false);  // taps reach the plate
  Image* lookImage = look ? look->getComponent<Image>() : nullptr;
  Image* shown = how.ownPicture ? item->getComponent<Image>() : lookImage;
  if (shown) {
    shown->setSprite(food->plateCookingItemImage);
    if (how.ownPicture) shown->setNativeSize();
  }
  food->doFreeStove();
  item->setParent(holder, true);
  if (row.mainItemIndex >= 0) item->setSiblingIndex(row.mainItemIndex);
  item->transform().setLocalScale(row.mainItemScale);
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
  placementStarts();
  if (SoundManager* s = sound()) s->placePlateSound(1);
  auto* placed = item ? item->getComponent<TappingItems>() : nullptr;
  if (placed)
    orderNames.push_back(placed->nameOfItem);
  else
    Log::error(str("DishPlate: '", item ? item->name() : "nothing", "' on '", gameObject()->name(),
                   "' carries no order name or price; it counts for nothing."));
  if (row.placementOrder != DrawOrder::AsPlaced && parentOfItems)
    applyDrawOrder(row.placementOrder, parentOfItems.get(), item);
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

namespace {
void sendStep(const DelayedStep& step) {
  if (step.onlyWhenFlag && Prefs::getInt(*step.onlyWhenFlag, 0) != 1) return;
  sendTutorialStep(step.tutorialId);
}
}  // namespace

void DishPlate::sendDelayedTutorialStep() { sendStep(rowOf(kind_).afterServingTap); }
void DishPlate::sendAfterItemTutorialStep() { sendStep(rowOf(kind_).afterEveryItem); }
void DishPlate::sendAfterResetTutorialStep() { sendStep(rowOf(kind_).afterReset); }

}  // namespace zestoria
