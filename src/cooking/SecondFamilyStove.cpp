/*
 * Runs twelve stoves through one load, cook and burn sequence, with a constant table supplying
 * what differs between them. Loading places the item and chains two scale tweens; when the second
 * ends, the timer, the fades and the cook routine start together. The cook routine marks the food
 * cooked and may start the burn routine, which marks it burnt and changes its picture. The stages
 * share the item on the stove and the cook time, so both are set before anything waits on them.
 */
#include "cooking/SecondFamilyStove.h"

#include <algorithm>
#include <array>

#include "cooking/CookingItem.h"
#include "cooking/StoveManager.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/GameManager.h"
#include "level/Tutorial.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

using Member = SecondFamilyStove::Member;
using TimeProperty = ItemsEconomy::Property;
using Sound = void (SoundManager::*)(float);

// Chooses which image takes the burnt sprite: the item's first child, or the item itself. With
// None the item is still marked burnt and reported, but its picture stays.
enum class BurntLook { Overlay, OwnImage, None };

struct StoveRow {
  Member member;
  const std::string* unlockKey;  // followed by unlockedNumber
  Sound loadSound;
  TimeProperty cookTime, burnTime;
  // The timer grows to the first scale and settles at the second, such as 1.7 and then 1.5 for the
  // shashlik row.
  float timerPop, timerRest;
  bool noBurnOnLevel21;     // the six that never burn on the second restaurant's tutorial level
  const char* tutorialId;   // sent when cooking ends (no step of the guide uses these)
  bool overlayFollowsItem;  // the cooked overlay is moved onto the stove with the item
  BurntLook burntLook;
  bool nativeSizeAtLoad;    // the item's image takes its sprite's native size
  bool itemUnderTopParts;   // the item goes under the stove's last two children (the cooker's lid)
};

using P = TimeProperty;
constexpr BurntLook kOverlay = BurntLook::Overlay;
constexpr BurntLook kOwn = BurntLook::OwnImage;

// The family, once.
constexpr std::array<StoveRow, SecondFamilyStove::kMemberCount> kStoveRows = {{
    {Member::Shashlik, &GameConstants::unlockShashlikStoves, &SoundManager::grillingSound,
     P::TIMER_OF_COOKING_SHASHLIK_STOVE, P::TIMER_OF_BURNING_SHASHLIK_STOVE, 1.7f, 1.5f, true, "A1_0", false, kOverlay,
     false, false},
    {Member::ChiniesRice, &GameConstants::unlock_Chinies_Rice_Stoves, &SoundManager::fryingSound,
     P::TIMER_OF_COOKING_CHINIES_RICE_STOVE, P::TIMER_OF_BURNING_CHINIES_RICE_STOVE, 1.5f, 1.3f, true, "B1_0", true,
     kOverlay, false, false},
    {Member::Kabab, &GameConstants::unlockKababStoves, &SoundManager::grillingSound, P::TIMER_OF_COOKING_KABAB_STOVE,
     P::TIMER_OF_BURNING_KABAB_STOVE, 1.7f, 1.5f, true, "B1_2", false, kOverlay, false, false},
    {Member::Pratha, &GameConstants::unlockPrathaStove, &SoundManager::grillingSound, P::TIMER_OF_COOKING_PRATHA_STOVE,
     P::TIMER_OF_BURNING_PRATHA_STOVE, 1.7f, 1.5f, true, "B1_2", false, kOverlay, false, false},
    {Member::MandiMeat, &GameConstants::unlockMandiMeatStoves, &SoundManager::grillingSound,
     P::TIMER_OF_COOKING_MANDI_MEAT_STOVE, P::TIMER_OF_BURNING_MANDI_MEAT_STOVE, 1.7f, 1.5f, true, "B1_3", false,
     kOverlay, false, false},
    {Member::RiceCooker, &GameConstants::unlockRiceCookerStove, &SoundManager::grillingSound,
     P::TIMER_OF_COOKING_RICE_STOVE, P::TIMER_OF_BURNIG_RICE_STOVE, 1.7f, 1.5f, true, "B1_3", false, kOverlay, false,
     true},
    {Member::Bhaji, &GameConstants::unlockBhajiStoves, &SoundManager::boilingSound, P::TIMER_OF_COOKING_BHAJI_STOVE,
     P::TIMER_OF_BURNING_BHAJI_STOVE, 2.5f, 2.0f, false, "B1_1", false, kOverlay, false, false},
    {Member::Dosa, &GameConstants::unlockDosaStoves, &SoundManager::dosaMakingSound, P::TIMER_OF_COOKING_DOSA_STOVE,
     P::TIMER_OF_BURNING_DOSA_STOVE, 2.5f, 2.0f, false, "A1_1", false, kOverlay, false, false},
    {Member::Poori, &GameConstants::unlockPooriStove, &SoundManager::fryingSound, P::TIMER_OF_COOKING_POORI_STOVE,
     P::TIMER_OF_BURNING_POORI_STOVE, 2.5f, 2.0f, false, "B1_1", true, kOwn, false, false},
    {Member::Jalaibi, &GameConstants::unlockJalaibiStove, &SoundManager::fryingSound, P::TIMER_OF_COOKING_JALAIBI_STOVE,
     P::TIMER_OF_BURNING_JALAIBI_STOVE, 2.5f, 2.0f, false, "A1_2", true, kOwn, false, false},
    {Member::Shawarma, &GameConstants::unlockShawarmaStove, &SoundManager::fryingSound,
     P::TIMER_OF_COOKING_SHAWARMA_STOVE, P::TIMER_OF_BURNING_SHAWARMA_STOVE, 2.5f, 2.0f, false, "A1_3", true,
     BurntLook::None, false, false},
    {Member::ShawarmaMachine, &GameConstants::unlockShawarmaMeatStove, &SoundManager::fryingSound,
     P::TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE, P::TIMER_OF_BURNING_SHAWARMA_MEAT_STOVE, 2.5f, 2.0f, false, "A1_3", true,
     kOwn, true, false},
}};
// Lookup goes by index without a search, so a row out of place would give one stove another's key,
// sound and times. Checking the order at compile time turns such a slip into a build error.
constexpr bool rowsFollowTheMembers() {
  for (size_t i = 0; i < kStoveRows.size(); ++i)
    if (static_cast<size_t>(kStoveRows[i].member) != i) return false;
  return true;
}
static_assert(rowsFollowTheMembers(), "one row per stove class, in the order of SecondFamilyStove::Member");

const StoveRow& rowOf(Member member) { return kStoveRows[static_cast<size_t>(member)]; }

constexpr int kNoBurnLevel = 21;
constexpr float kLoadPop = 1.1f;
constexpr float kLoadPopSeconds = 0.1f;
// These two are entries of the smoke list; the burnt sprite below is an entry of the food's own
// picture list, which therefore needs at least three pictures.
constexpr size_t kCooking = 0;
constexpr size_t kBurning = 1;
constexpr size_t kBurntSprite = 2;
constexpr int kTopPartsAboveItem = 3;  // the item goes under the stove's last two children

// A fade of no length shows its end at once.
void fadeTo(Image* image, float alpha, float duration) {
  if (!image) return;
  if (duration > 0) {
    Tweens::fade(image, alpha, duration);
    return;
  }
  // A fade still running would overwrite the alpha set on the next line, so it is ended first.
  Tweens::kill(image);
  image->setAlpha(alpha);
}

}  // namespace

// =====================================================================================================
// Loading

void SecondFamilyStove::getItem(GameObject* item) {
  if (!item) return;
  const StoveRow& row = rowOf(member_);
  // Comes before the tweens because the fades, the ring and the cook wait all read this time
  // later. It stays fixed for this item even if the stored time changes meanwhile.
  setCookingTime();
  if (SoundManager* sound = SoundManager::instance.get()) (sound->*row.loadSound)(1);

  placeItem(item, row.overlayFollowsItem);
  // Relies on placeItem having made the item a child already, so the count includes it. With six
  // children the index is 6 - 3 = 3, leaving 4 and 5 for the two parts on top; max keeps the index
  // from going negative when there are fewer than three.
  if (row.itemUnderTopParts)
    item->setSiblingIndex(std::max(0, static_cast<int>(gameObject()->childCount()) - kTopPartsAboveItem));
  putTimerAboveItem();
  if (row.nativeSizeAtLoad)
    if (Image* body = item->getComponent<Image>()) body->setNativeSize();

  const Ref<SecondFamilyStove> self(this);
  const Ref<GameObject> loaded(item);
  Tweens::scale(item, Vec3::all(kLoadPop), kLoadPopSeconds).onComplete([self, loaded] {
    // If the stove or the item goes during the 0.2 s of popping, the chain ends here and no cook
    // routine starts.
    if (!self.alive() || !loaded.alive()) return;
    // Empties the ring before the timer is shown, so the fill left by an earlier item is not seen.
    if (Image* ring = self->ringImage()) ring->setFillAmount(0);
    Tweens::scale(loaded.get(), Vec3::all(self->scaleOfItem), kLoadPopSeconds).onComplete([self, loaded] {
      if (!self.alive() || !loaded.alive()) return;
      const StoveRow& r = rowOf(self->member_);
      self->popTimer(r.timerPop, r.timerRest);
      self->startLook(loaded.get());
    });
  });
}

void SecondFamilyStove::startLook(GameObject* item) {
  // Fades and wait begin in the same step and use the same cook time, so the raw body is gone
  // about when the food counts as cooked.
  startFades(item);
  startCookRoutine();
}

void SecondFamilyStove::startFades(GameObject* item) const {
  if (!item) return;
  fadeTo(item->getComponent<Image>(), 0, timeOfStoveForCook);
  // A cook time of 5 s fades the overlay in over 4 s. At 1 s or 0 s the length is 0 or -1, and
  // fadeTo then shows the overlay at once.
  if (GameObject* overlay = item->child(0)) fadeTo(overlay->getComponent<Image>(), 1, timeOfStoveForCook - 1);
}

void SecondFamilyStove::setCookingTime() {
  timeOfStoveForCook = isInstantCook ? 0 : storedSeconds(rowOf(member_).cookTime);
}

// =====================================================================================================
// Cooking and burning

Routine SecondFamilyStove::waitTillItemCooked() {
  const StoveRow& row = rowOf(member_);
  showSmoke(kCooking);
  fillRingWhileCooking();
  // This wait decides when the food is cooked. The ring is a separate tween of the same length,
  // and its end only hides the timer.
  co_await seconds(timeOfStoveForCook);

  hasDoneCook = true;
  if (Tutorial::instance.alive()) Tutorial::instance->sendIDForTutorial(row.tutorialId);
  if (SoundManager* sound = SoundManager::instance.get()) sound->itemCookSound(1);
  // The item is looked up again after the wait, since the stove may have been emptied meanwhile;
  // the same holds after the burn wait.
  if (GameObject* item = itemOnStove.get())
    if (auto* food = item->getComponent<CookingItem>()) food->isCooked = true;
  // The cooked item stays until it is taken.
  if (isAutoOn || (row.noBurnOnLevel21 && isTutorialLevel)) co_return;
  // The handle is about to be overwritten, so a burn routine still held there is stopped first;
  // otherwise it would run on with nothing left to stop it by.
  stopRoutine(burnCorutine);
  burnCorutine = startRoutine(waitTillItemBurnt());
}

Routine SecondFamilyStove::waitTillItemBurnt() {
  const StoveRow& row = rowOf(member_);
  // The ring and the wait both take the stored burn time, so a stored 8 fills the ring over the
  // same 8 s that the item has left.
  fillRingWhileBurning(storedSeconds(row.burnTime));
  co_await seconds(storedSeconds(row.burnTime));
  if (GameObject* item = itemOnStove.get()) itemBurnt(item);
}

void SecondFamilyStove::itemBurnt(GameObject* item) {
  showSmoke(kBurning);
  // Null when the item carries no CookingItem; the sprite step then does nothing.
  const CookingItem* food = markBurnt(item);
  // The report may end the level; the item still shows that it burnt.
  putBurntSprite(item, food);
}

void SecondFamilyStove::putBurntSprite(GameObject* item, const CookingItem* food) const {
  const BurntLook where = rowOf(member_).burntLook;
  if (!item || !food || where == BurntLook::None) return;
  // The burnt picture is entry 2, so a list of two or fewer has none. The item keeps its picture
  // but remains burnt.
  if (food->imagesTransforamtion.size() <= kBurntSprite) {
    Log::error(str(typeName(), ": '", item->name(), "' has no burnt look; it keeps its picture."));
    return;
  }
  GameObject* onto = where == BurntLook::Overlay ? item->child(0) : item;
  if (Image* look = onto ? onto->getComponent<Image>() : nullptr) look->setSprite(food->imagesTransforamtion[kBurntSprite]);
}

// =====================================================================================================
// The other operations

void SecondFamilyStove::disableSmoke() { hideSmoke(); }

// Ends the wait alone, so the item does not burn. The ring's fill is a tween of its own, which
// doFreeStoves ends separately.
void SecondFamilyStove::stopBurnCoroutine() { stopRoutine(burnCorutine); }

void SecondFamilyStove::upgradeItems() {
  // The number follows the key text directly, so stove 2 reads the text with 2 appended. A key
  // that was never stored reads as 0 and opens nothing.
  const StoveRow& row = rowOf(member_);
  // A key of 1 opens the stove; anything else leaves it as the scene set it.
  if (Prefs::getInt(*row.unlockKey + std::to_string(unlockedNumber), 0) == 1) {
    isLocked = false;
    isFree = true;
    if (lockOfStove) lockOfStove->setActive(false);
    onUnlocked();
  }
  // Stoves without this flag skip the level test; their cook routine checks the row's flag first,
  // so isTutorialLevel does not matter to them.
  if (!row.noBurnOnLevel21) return;
  const GameManager* gm = stoveManager ? stoveManager->gameManager.get() : nullptr;
  if (!gm)
    Log::error(str(typeName(), " '", gameObject()->name(), "': no stove manager or controller; not a tutorial level."));
  // Assigned either way, so a flag left from an earlier call is cleared on other levels or when no
  // game manager is found.
  isTutorialLevel = gm && gm->levelNumber == kNoBurnLevel;
}

}  // namespace zestoria
