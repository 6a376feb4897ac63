#include "cooking/FirstFamilyStove.h"

#include <algorithm>
#include <array>

#include "cooking/CookingItem.h"
#include "cooking/StoveManager.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/GameManager.h"
#include "level/Tutorial.h"
#include "platform/FrameAnimation.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

using Member = FirstFamilyStove::Member;
using TimeProperty = ItemsEconomy::Property;
using Sound = void (SoundManager::*)(float);

struct StoveRow {
  Member member;
  const std::string* unlockKey;  // followed by unlockedNumber
  Sound loadSound;
  float loadVolume;
  TimeProperty cookTime;
  int cookTimeDivisor;  // the coconut is cut in a quarter of the patty time, in whole seconds
  bool burns;
  TimeProperty burnTime;  // read only where the stove burns
  float timerPop, timerRest;
  bool fadesFollowCookTime;  // the fryer: the raw body over the cook time, the overlay 1 s sooner
  const char* tutorialId;    // sent when cooking ends; nullptr: none
  bool touchesSmoke = true;
  bool hiddenWhileCut = false;  // the coconut: invisible on the board, whose own pieces show the cut
  bool platesItself = false;    // the cooked item goes to a plate without a tap
};

constexpr float kFade = 7.5f;
constexpr TimeProperty kPattyCook = TimeProperty::TIMER_OF_COOKING_PATTY_STOVE;
constexpr TimeProperty kPattyBurn = TimeProperty::TIMER_OF_BURNING_PATTY_STOVE;

// The family, once. Eight of the eleven cook on the patty stove's stored times.
constexpr std::array<StoveRow, FirstFamilyStove::kMemberCount> kStoveRows = {{
    {Member::Patty, &GameConstants::unlockPattyStoves, &SoundManager::grillingSound, 1, kPattyCook, 1, true, kPattyBurn,
     2.7f, 2.5f, false, "PATTYCOOKED"},
    {Member::Egg, &GameConstants::unlockEggStoves, &SoundManager::grillingSound, 1, kPattyCook, 1, true, kPattyBurn,
     2.7f, 2.5f, false, "EggCooked"},
    {Member::Ghingha, &GameConstants::unlockGhingaStoves, &SoundManager::boilingLobsterSound, 1, kPattyCook, 1, true,
     kPattyBurn, 2.7f, 2.5f, false, "LobsterStove"},
    {Member::PanCake, &GameConstants::unlockPanCakeStoves, &SoundManager::grillingSound, 1, kPattyCook, 1, true,
     kPattyBurn, 2.7f, 2.5f, false, "PanCakeStove"},
    {Member::FishChinese, &GameConstants::unlockFishChineseStoves, &SoundManager::fishgrillingSound, 1, kPattyCook, 1,
     true, kPattyBurn, 2.7f, 2.5f, false, "FishStove"},
    {Member::Platter, &GameConstants::unlockPlatterStoves, &SoundManager::fishgrillingSound, 1, kPattyCook, 1, true,
     kPattyBurn, 2.7f, 2.5f, false, "PL1STOVE"},
    {Member::GhulabJamin, &GameConstants::unlockGhulabJaminStoves, &SoundManager::fishgrillingSound, 1, kPattyCook, 1,
     true, kPattyBurn, 2.7f, 2.5f, false, "GJSTOVE", true, false, true},
    {Member::Cake, &GameConstants::unlockCakeStoves, &SoundManager::microWaveMachineSound, 1,
     TimeProperty::TIMER_OF_COOKING_CAKE_STOVE, 1, true, TimeProperty::TIMER_OF_BURNING_CAKE_STOVE, 2.7f, 2.5f, false,
     "Oven"},
    {Member::Fish, &GameConstants::unlockFishStoves, &SoundManager::fryingSound, 0.7f,
     TimeProperty::TIMER_OF_COOKING_FISH_STOVE, 1, true, TimeProperty::TIMER_OF_BURNING_FISH_STOVE, 1.5f, 1.3f, true,
     "B1"},
    {Member::GolGapppay, &GameConstants::unlockGolGapppayStoves, &SoundManager::boilingLobsterSound, 1, kPattyCook, 1,
     false, kPattyBurn, 2.7f, 2.5f, false, nullptr, false},
    {Member::Narial, &GameConstants::unlockNarialStoves, &SoundManager::fishgrillingSound, 1, kPattyCook, 4, false,
     kPattyBurn, 2.7f, 2.5f, false, nullptr, false, true, true},
}};
constexpr bool rowsFollowTheMembers() {
  for (size_t i = 0; i < kStoveRows.size(); ++i)
    if (static_cast<size_t>(kStoveRows[i].member) != i) return false;
  return true;
}
static_assert(rowsFollowTheMembers(), "one row per stove class, in the order of FirstFamilyStove::Member");

const StoveRow& rowOf(Member member) { return kStoveRows[static_cast<size_t>(member)]; }

constexpr int kTutorialLevel = 1;  // items of this family do not burn on level 1
constexpr float kLoadPop = 1.1f;
constexpr float kLoadPopSeconds = 0.1f;
constexpr size_t kCooking = 0;
constexpr size_t kBurning = 1;
constexpr size_t kBurntLook = 2;

}  // namespace

// =====================================================================================================
// Loading

void FirstFamilyStove::getItem(GameObject* item) {
  if (!item) return;
  const StoveRow& row = rowOf(member_);
  setCookingTime();
  if (SoundManager* sound = SoundManager::instance.get()) (sound->*row.loadSound)(row.loadVolume);

  placeItem(item, false);
  putTimerAboveItem();

  // A coconut pops on the z axis only, so it never shows on the board.
  if (row.hiddenWhileCut) item->transform().setLocalScale(Vec3{});
  const Vec3 pop = row.hiddenWhileCut ? Vec3{0, 0, kLoadPop} : Vec3::all(kLoadPop);
  const Ref<FirstFamilyStove> self(this);
  const Ref<GameObject> loaded(item);
  Tweens::scale(item, pop, kLoadPopSeconds).onComplete([self, loaded] {
    if (!self.alive() || !loaded.alive()) return;
    if (Image* ring = self->ringImage()) ring->setFillAmount(0);
    const Vec3 rest = rowOf(self->member_).hiddenWhileCut ? Vec3{} : Vec3::all(self->scaleOfItem);
    Tweens::scale(loaded.get(), rest, kLoadPopSeconds).onComplete([self, loaded] {
      if (self.alive() && loaded.alive()) self->startCooking(loaded.get());
    });
  });
}

void FirstFamilyStove::startCooking(GameObject* item) {
  const StoveRow& row = rowOf(member_);
  if (timer) {
    timer->setActive(true);
    onTimerShown();
    popTimer(row.timerPop, row.timerRest);
  }
  if (!row.hiddenWhileCut) {
    // The raw body gives way to the cooked overlay; on most stoves in 7.5 s whatever the cook time.
    const float rawFade = row.fadesFollowCookTime ? timeOfStoveForCook : kFade;
    const float cookedFade = row.fadesFollowCookTime ? std::max(0.0f, timeOfStoveForCook - 1) : kFade;
    if (Image* body = item->getComponent<Image>()) Tweens::fade(body, 0, rawFade);
    afterRawFadeStarted(item);
    if (GameObject* overlay = item->child(0))
      if (Image* cooked = overlay->getComponent<Image>()) Tweens::fade(cooked, 1, cookedFade);
  }

  stopRoutine(cookCorutine);
  beforeCookRoutine(item);
  cookCorutine = startRoutine(waitTillItemCooked());
}

void FirstFamilyStove::setCookingTime() {
  const StoveRow& row = rowOf(member_);
  if (isInstantCook) {
    timeOfStoveForCook = 0;
    return;
  }
  // Whole seconds, rounding down.
  const auto whole = static_cast<int32_t>(storedSeconds(row.cookTime));
  timeOfStoveForCook = static_cast<float>(whole / row.cookTimeDivisor);
}

// =====================================================================================================
// Cooking and burning

Routine FirstFamilyStove::waitTillItemCooked() {
  const StoveRow& row = rowOf(member_);
  if (row.touchesSmoke) showSmoke(kCooking);
  fillRingWhileCooking();
  co_await seconds(timeOfStoveForCook);

  hasDoneCook = true;
  onCookDone();
  if (row.tutorialId && Tutorial::instance.alive()) Tutorial::instance->sendIDForTutorial(row.tutorialId);
  if (SoundManager* sound = SoundManager::instance.get()) sound->itemCookSound(1);
  if (GameObject* item = itemOnStove.get()) {
    auto* food = item->getComponent<CookingItem>();
    if (food) food->isCooked = true;
    if (auto* animation = item->getComponent<FrameAnimation>()) animation->play();
    // A plate that takes it frees the stove at once.
    if (food && row.platesItself) food->PlaceMeat();
  }
  // The cooked item stays until it is taken; one that went to a plate never burns.
  if (!row.burns || isTutorialLevel || isAutoOn || !itemOnStove) co_return;
  stopRoutine(burnCorutine);
  burnCorutine = startRoutine(waitTillItemBurnt());
}

Routine FirstFamilyStove::waitTillItemBurnt() {
  const StoveRow& row = rowOf(member_);
  fillRingWhileBurning(storedSeconds(row.burnTime));
  co_await seconds(storedSeconds(row.burnTime));

  showSmoke(kBurning);
  GameObject* item = itemOnStove.get();
  if (!item) co_return;
  const CookingItem* food = markBurnt(item);
  // The report may end the level; the item still shows that it burnt.
  if (food && item->child(0) && food->imagesTransforamtion.size() > kBurntLook)
    if (Image* look = item->child(0)->getComponent<Image>()) look->setSprite(food->imagesTransforamtion[kBurntLook]);
}

// =====================================================================================================
// The other operations

void FirstFamilyStove::disableSmoke() { hideSmoke(); }

void FirstFamilyStove::stopBurnCoroutine() { stopRoutine(burnCorutine); }

void FirstFamilyStove::stopCookCoroutine() {
  stopRoutine(cookCorutine);
  Stove::stopCookCoroutine();
}

void FirstFamilyStove::upgradeItems() {
  const StoveRow& row = rowOf(member_);
  // A key of 1 opens the stove; anything else leaves it as the scene set it.
  if (Prefs::getInt(*row.unlockKey + std::to_string(unlockedNumber), 0) == 1) {
    isLocked = false;
    isFree = true;
    if (lockOfStove) lockOfStove->setActive(false);
    onUnlocked();
  }
  const GameManager* gm = stoveManager ? stoveManager->gameManager.get() : nullptr;
  if (!gm)
    Log::error(str(typeName(), " '", gameObject()->name(), "': no stove manager or controller; not a tutorial level."));
  isTutorialLevel = gm && gm->levelNumber == kTutorialLevel;
}

}  // namespace zestoria
