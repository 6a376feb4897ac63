/*
 * Runs one level from set-up to verdict: it copies the level record from ItemsEconomy, dresses the
 * scene for the restaurant, sends customers, keeps the score and decides between win, offer and
 * failure. playGame does the set-up in a fixed order, because unlock keys must be stored before
 * the stations refresh. After that routines drive the flow: a normal send starts a delayed end
 * check, and sendNextCustomer turns a leaving customer into the next send. customerCounter,
 * customersInOut, isTimeOut, sideTargetStatus and isGameCompleted are shared by these routines, so
 * the order in which they change decides which branch runs. The verdict goes to GameComplete,
 * sometimes after the gem offer or the rate dialog. The remaining methods pass taps and events
 * between stations, holders and managers and skip those the scene lacks.
 */
#include "level/GameManager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "cooking/CookingItemManager.h"
#include "cooking/StoveManager.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/CupCakes.h"
#include "level/CustomerManager.h"
#include "level/DialogTweens.h"
#include "level/GameComplete.h"
#include "level/PowerUp.h"
#include "level/Tutorial.h"
#include "level/UiMAnager.h"
#include "menus/LocalizedText.h"
#include "platform/Engine.h"
#include "platform/FrameAnimation.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "serving/GolGapppayWater.h"
#include "serving/PattyBun.h"
#include "serving/PlateManager.h"
#include "serving/SauceManager.h"
#include "serving/SweetManager.h"
#include "serving/SausagesBun.h"
#include "serving/VegitableManager.h"
#include "services/AdsManager.h"
#include "services/AdsUtility.h"
#include "services/CustomAnalytics.h"
#include "services/SoundManager.h"
#include "stations/BreakFastCoffee.h"
#include "stations/BreakFastJuicer.h"
#include "stations/CakeMaker.h"
#include "stations/Chatti_Lassi.h"
#include "stations/CoffeHolderManager.h"
#include "stations/CoffeeJuicer.h"
#include "stations/CoffeeMachine.h"
#include "stations/DessertHolderManager.h"
#include "stations/GlassHolderManager.h"
#include "stations/HummusMaking.h"
#include "stations/IndianDishesHolderManager.h"
#include "stations/Jicer_Soda_Manager.h"
#include "stations/Juicer.h"
#include "stations/LemonDrinkJuicer.h"
#include "stations/PieMaker.h"
#include "stations/SoupBreakFastJuicer.h"
#include "stations/SugerCaneMachine.h"
#include "stations/WafleHolderManager.h"
#include "stations/WafleJuicer.h"

namespace zestoria {
namespace {

// ---- Restaurant bands, in level order: the table layout and the delayed tutorial call of each. A
// level is in the first band whose last level it does not pass (so the first band also takes levels
// below 1) or in the band of its buffet table; levels above 150 are in none.
struct Band {
  int lastLevel;
  int buffetLevel;  // the buffet table of the same restaurant
  // With two layouts, 0 and 1, bandStep switches on the entry that equals this value and switches
  // the other one off.
  size_t layout;    // entry of gplays and bg switched on
  // Must be spelled exactly like a name the constructor binds, since the delayed call is looked up
  // by this string.
  const char* tutorialCall;
  float tutorialDelay;
};
constexpr std::array<Band, 5> kBands = {{
    {20, 146, 1, "tutorialCallbackEventIndian", 8.0f},
    {40, 147, 1, "tutorialCallbackEventChineseTable", 9.0f},
    {60, 148, 0, "tutorialCallbackEventBurger", 8.0f},
    {100, 149, 1, "tutorialCallbackEventBakery", 8.0f},
    {145, 150, 0, "tutorialCallbackEventBreakfastTable", 5.0f},
}};
// Takes the first matching row, so rows must stay sorted by lastLevel. With kBands, level 45
// passes 20 and 40 and lands in row 2, while level 147 passes 20, misses 146 and then matches row
// 1 by its buffet level. The result is also the number of the row, which callers compare with the
// band constants or use as a clip number.
template <typename Row, size_t N>
std::optional<size_t> bandIndexOf(const std::array<Row, N>& bands, int level) {
  for (size_t i = 0; i < N; ++i)
    if (level <= bands[i].lastLevel || level == bands[i].buffetLevel) return i;
  return std::nullopt;
}
// These two are row numbers of kBands and have to move along if a row is inserted or reordered.
constexpr size_t kIndianBand = 0;
constexpr size_t kBreakfastBand = 4;

// ---- Music bands, the same way: clip k of the sound manager's level tracks; every other level
// plays the clip after the last band's.
struct MusicBand {
  int lastLevel, buffetLevel;
};
// Levels 1 to 10 get clip 0, 11 to 40 clip 1 and 41 to 80 clip 2. Level 90 or level 149 matches no
// row, so playGame falls back to the row count, clip 3.
constexpr std::array<MusicBand, 3> kMusicBands = {{{10, 146}, {40, 147}, {80, 148}}};

constexpr int kFirstBuffetLevel = 146;
constexpr int kLastBuffetLevel = 150;

// ---- Fixed positions of unlockItemsbyLevel on first-band levels.
constexpr size_t kGolGappayButton = 4;
constexpr size_t kGhulabJaminButton = 5;
constexpr size_t kGolGappayWater = 6;
// Positions in the scene's list, not level numbers. They are switched on together with the button
// at position 5.
constexpr std::array<size_t, 4> kGhulabJaminBandItems = {7, 8, 9, 10};
constexpr int kGolGappayLevel = 3;
constexpr int kGhulabJaminLevel = 10;
constexpr float kBandHintDelay = 5.0f;

// The breakfast table's tutorial lock: level 101, its first sub-level, entries 0, 2 and 4.
constexpr int kBreakfastTutorialLevel = 101;
constexpr std::array<size_t, 3> kBreakfastTutorialEntries = {0, 2, 4};
// Literal stored keys of this class.
constexpr const char* kBreakfastTutorialKey = "isTutorialDone";
constexpr const char* kRateDialoguePressedKey = "callRateDialogue";

// ---- Customer sending (seconds of game time).
constexpr std::array<double, 4> kOpeningWaits = {3, 5, 7, 9};  // sends at 3, 8, 15 and 24 s
constexpr double kTutorialOpeningWait = 3;
constexpr double kBuffetSendSeconds = 3;
// Pause between a customer send and its check whether the level is over. The time-out path skips
// it by passing 0 after its own longer wait.
constexpr int kLevelEndCheckSeconds = 2;
constexpr double kTimeOutSeconds = 5;
constexpr double kSideTargetFailSeconds = 4;
// The same number is sent for a missed main target, a broken side target and a declined or used-up
// offer; the dialog receives no finer distinction.
constexpr int kFailReasonTargetOrSideTarget = 3;

// ---- The offer.
constexpr int kOfferMaxShown = 2;
constexpr int kOfferMinGems = 30;
constexpr int kOfferMaxGemsExclusive = 40;  // 30 to 39 gems, evenly
// Moving the customer counter back this far gives the last four order rows again, on a level that
// opened with the four-send schedule (four opening sends plus one per leaving customer).
constexpr int32_t kCustomerOfferMoveBack = 8;
constexpr int kShopClosePlacement = 10;  // the interstitial when the in-level shop closes

// One row of wording and analytics names for the offer. The event for showing it depends on
// whether the player can pay at that moment, and the bought event is sent once the gems are taken.
struct OfferTexts {
  size_t icon;
  const char* heading;
  const char* question;
  const char* shownEvent;
  const char* shownNoGemsEvent;
  const char* boughtEvent;
};
// By warningNumber: 0 time level, 1 customer level.
constexpr std::array<OfferTexts, 2> kOffers = {{
    {0, "Out of Time!", "Want 40 Seconds More?", "more_time_offer_shown", "more_time_offer_shown_nogems",
     "get_more_time_offer_purchased"},
    {1, "Out of Customers!", "Want 4 Customers More?", "more_customer_offer_shown", "more_customer_offer_shown_nogems",
     "get_more_customers_offer_purchased"},
}};
// These values do double duty: they are stored in warningNumber and also passed to the UI manager
// to choose the limit's icon and text.
constexpr int kTimeLevel = 0;
constexpr int kCustomerLevel = 1;

// Writes an English text into a label, which its language component then translates.
void showTranslated(Text* label, const char* english) {
  // The English text has to be set first, because updateText works from what the label holds. A
  // label without the language component simply keeps the English wording.
  if (!label) return;
  label->setText(english);
  if (LocalizedText* localized = label->getComponent<LocalizedText>()) localized->updateText();
}

// ---- Dialog tweens.
const DialogTweens::Step kOfferOpenFirst{Vec3::one(), 0.3f};
const DialogTweens::Step kOfferOpenSecond{{0.75f, 0.75f, 1.0f}, 1.5f, Ease::OutElastic};
const DialogTweens::Step kPressFirst{Vec3::all(1.1f), 0.3f};  // buttons of the offer and the shop
const DialogTweens::Step kPressSecond{Vec3::one(), 0.3f};
const DialogTweens::Step kRateOpenFirst{Vec3::all(1.1f), 0.3f};
const DialogTweens::Step kRateOpenSecond{{1.15f, 1.15f, 1.1f}, 0.3f};

// ---- Power-ups: the stored use counter of each number.
const std::array<const std::string*, PowerUp::kPowerUpCount>& powerUpCounters() {
  // The order must follow PowerUpNumber, since activePowerUp uses the power-up number directly as
  // the index into this array.
  static const std::array<const std::string*, PowerUp::kPowerUpCount> keys = {
      &GameConstants::noAngryBoostCounter, &GameConstants::noBurnBoostCounter,
      &GameConstants::instantCookingBoostCounter, &GameConstants::doubleCoinsBoostCounter};
  return keys;
}
enum PowerUpNumber { kNoAngryCustomers = 0, kNoBurn = 1, kInstantCooking = 2, kDoubleCoins = 3 };

// May return null when the scene runs without a sound manager, so callers test the result before
// they use it.
SoundManager* sound() { return SoundManager::instance.get(); }

void setActive(const Ref<GameObject>& object, bool on) {
  if (object) object->setActive(on);
}

// A dialog and the overlay it sits under go off together.
void hideWithParent(GameObject* dialog) {
  // The parent goes off as well because it is the overlay behind the dialog; left on, it would
  // remain on screen over the level. The rate dialog does not use this helper, as its overlay is
  // needed by the next dialog.
  if (!dialog) return;
  dialog->setActive(false);
  if (GameObject* parent = dialog->parent()) parent->setActive(false);
}

bool isTutorialLevel(int level) {
  const auto& levels = GameConstants::levelNumberForTutorial;
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace

// Registers the delayed calls by name. The strings must match those in kBands and the two literals
// in bandStep, because invoke receives nothing but the string.
GameManager::GameManager() {
  bindInvoke("tutorialCallbackEventIndian", &GameManager::tutorialCallbackEventIndian);
  bindInvoke("tutorialCallbackEventChineseTable", &GameManager::tutorialCallbackEventChineseTable);
  bindInvoke("tutorialCallbackEventBurger", &GameManager::tutorialCallbackEventBurger);
  bindInvoke("tutorialCallbackEventBakery", &GameManager::tutorialCallbackEventBakery);
  bindInvoke("tutorialCallbackEventBreakfastTable", &GameManager::tutorialCallbackEventBreakfastTable);
  bindInvoke("tutorialCallbackEventBreakfast", &GameManager::tutorialCallbackEventBreakfast);
  bindInvoke("tutorialCallbackGolGappay", &GameManager::tutorialCallbackGolGappay);
  bindInvoke("tutorialCallbackGhulabJamin", &GameManager::tutorialCallbackGhulabJamin);
}

// =====================================================================================================
// Set-up

void GameManager::start() {
  // If there is no economy object this returns early with the level not set up, and the two calls
  // after it then leave the coin and gem labels as they are.
  playGame();
  showCoins();
  showGems();
  // Re-arms the level-complete dialog for this level.
  Prefs::setInt(GameConstants::isLevelCompleted, 0);
}

// Sets the level up in numbered steps that depend on each other. The record comes first because
// the later steps read the copied fields; the layout is chosen before the drink machines start, as
// they start only on a visible layout; the unlocks are stored before the stations refresh; and
// currentTask is set before the first customer is sent, since each send passes it on.
void GameManager::playGame() {
  // 1.
  isGameCompleted = false;

  // 2. The level record.
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  // Without the record there is no target, limit or order row to work with, so nothing after this
  // point may run, including the customer routines.
  if (!economy) {
    Log::error("GameManager: no economy object, so no level record; the level is not set up.");
    return;
  }
  levelNumber = economy->levelNumber;
  subLevelNumber = economy->subLevelNumber;
  targetLTime = economy->targetTime;
  targetLDishes = economy->targetDishes;
  targetLThumbsUp = economy->targetThumbsUp;
  targetLCoins = economy->targetCoins;
  targetLKeys = economy->targetKeys;
  gpNumber = economy->gpNumber;
  targetLCustomerTime = economy->targetCustomerTime;
  totalCustomersOfLevel = economy->totalCustomerOfLevel;
  sideTarget = economy->sideTarget;

  // 3. Music.
  if (SoundManager* s = sound()) {
    // An empty result means the level lies beyond the bands, and the band count then serves as the
    // clip number. The size check below keeps a shorter track list from being read past its end.
    const size_t clip = bandIndexOf(kMusicBands, levelNumber).value_or(kMusicBands.size());
    if (clip < s->gamePlayMusic.size())
      s->changeTrack(s->gamePlayMusic[clip]);
    else
      Log::error(str("GameManager: the sound manager has no level track ", clip, "; the music is not changed."));
  }

  // 4.
  unlockItemNumber.assign(economy->unlockItemNumbers.size(), 0);

  // 5.
  doOffClicksOfObjectsForTutorial();

  // 6. Game mode.
  AdsManager::CURRMODE = levelNumber >= kFirstBuffetLevel && levelNumber <= kLastBuffetLevel
                             ? AdsManager::MODE_BUFFET_TABLE1
                             : AdsManager::MODE_NONE;

  // 7.
  bandStep();

  // 8, 9. Unlocks: the stored key stays 1 for good; the stations' upgrade step reads it.
  Log::info(str("Unlock Size", unlockItemNumber.size()));
  // Each listed position is a place in the scene's unlock list. A negative position means no item
  // and is passed over quietly, while one past the end is logged by unlockItemAt and skipped. The
  // key is built from the object's name, so renaming a scene object would lose the player's stored
  // unlock.
  for (size_t i = 0; i < economy->unlockItemNumbers.size(); ++i) {
    const int32_t position = economy->unlockItemNumbers[i];
    unlockItemNumber[i] = position;
    GameObject* item = position >= 0 ? unlockItemAt(static_cast<size_t>(position)) : nullptr;
    if (!item) continue;
    Prefs::setInt(GameConstants::unlockItemsStatus + item->name(), 1);
    item->setActive(true);
  }

  // 10.
  if (customerManager) customerManager->setTotalTimeOfCustomer(targetLCustomerTime);

  // 11. Main target: the first of coins, dishes, thumbs up that is set.
  int32_t targetTotal = 0;
  // The order of these tests is the priority. With coins 0, dishes 12 and thumbs up 5 the level
  // counts dishes, currentTask becomes 1 and the bar total 12; the thumbs-up figure is then
  // ignored. The same number later selects the counter in getAndSetTargetesThing and the
  // comparison at the level end.
  if (targetLCoins >= 1) {
    currentTask = 0;
    targetTotal = targetLCoins;
  } else if (targetLDishes >= 1) {
    currentTask = 1;
    targetTotal = targetLDishes;
  } else if (targetLThumbsUp >= 1) {
    currentTask = 2;
    targetTotal = targetLThumbsUp;
  }
  if (targetTotal >= 1 && uiManager) uiManager->setTotalTarget(currentTask, targetTotal, sideTarget);

  // 12. Limit: a clock, or a customer count.
  if (targetLTime >= 1) {
    // A time of 1 or more makes it a clock level. warningNumber remembers the choice, so that the
    // offer later sells seconds here and customers in the other branch.
    warningNumber = kTimeLevel;
    if (uiManager) uiManager->setTargetIconAndTextForCustomerOrTime(kTimeLevel, targetLTime);
  } else {
    warningNumber = kCustomerLevel;
    if (uiManager) uiManager->setTargetIconAndTextForCustomerOrTime(kCustomerLevel, totalCustomersOfLevel);
  }

  // 13. Customer sending, whatever the game mode.
  if (isTutorialLevel(levelNumber) && subLevelNumber == 0)
    startRoutine(startTutorial());
  else
    startRoutine(startSendingCustomer());

  // 14, 15.
  if (powerUps) powerUps->activeAnyPowerUpAvailable();
  // Has to come after the unlock loop: the stations decide by the stored keys, so refreshing
  // earlier would leave an item unlocked on this very level out of play until the next one.
  UpgradeItemsAllItems();
  // The cupcake station, like the stations above, reads its unlock key after the unlocks of step 9.
  if (cupCakes) cupCakes->DoActiveItems();

  // 16.
  if (targetLTime != 0 && !topBarBaseClock.empty() && TopBarBase)
    if (auto* image = TopBarBase->getComponent<Image>()) image->setSprite(topBarBaseClock);

  // 17.
  CustomAnalytics::logLevelStarted(std::to_string(levelNumber), std::to_string(subLevelNumber));
}

// Switches the scene to the restaurant of the level and schedules its tutorial hint. The first
// band needs more work, because two of its dishes become available at levels 3 and 10 and each has
// its own lesson.
void GameManager::bandStep() {
  const std::optional<size_t> index = bandIndexOf(kBands, levelNumber);
  if (!index) return;  // above 150: no layout, no hint
  const size_t bandIndex = *index;
  const Band* band = &kBands[bandIndex];

  // Both entries are visited so that the layout not wanted is switched off explicitly, whatever
  // state the scene was saved in. The size checks allow a scene with fewer entries.
  for (size_t k = 0; k < 2; ++k) {
    if (k < gplays.size()) setActive(gplays[k], k == band->layout);
    if (k < bg.size() && bg[k]) bg[k]->gameObject()->setActive(k == band->layout);
  }

  // Runs after doOffClicksOfObjectsForTutorial in playGame, so on a later visit it can switch its
  // three entries on again even if that step has just switched them off.
  if (bandIndex == kBreakfastBand) doClickOffOnBreakFastTable();
  invoke(band->tutorialCall, band->tutorialDelay);
  if (bandIndex != kIndianBand) return;

  const bool golGappayTaught = Prefs::getInt(GameConstants::GoalGapppayReadyToturial, 0) == 1;
  const bool ghulabJaminTaught = Prefs::getInt(GameConstants::GhulabJaminReadyToturial, 0) == 1;
  // On the buffet table both buttons can be tapped from the start, whether or not their lessons
  // were taken. Level 146 also passes the two level tests below, so an outstanding lesson still
  // shows its hint there.
  if (levelNumber == band->buffetLevel) {
    setUnlockItemTapTarget(kGolGappayButton, true);
    setUnlockItemTapTarget(kGhulabJaminButton, true);
  }
  if (golGappayTaught) setUnlockItemTapTarget(kGolGappayButton, true);
  if (ghulabJaminTaught) setUnlockItemTapTarget(kGhulabJaminButton, true);

  // On level 5, for example, the button and the water appear but nothing for the second dish,
  // which waits for level 10. On levels 1 and 2 this whole block is skipped.
  if (levelNumber >= kGolGappayLevel) {
    setUnlockItemActive(kGolGappayButton, true);
    setUnlockItemActive(kGolGappayWater, true);
    if (GameObject* water = unlockItemAt(kGolGappayWater)) {
      if (auto* source = water->getComponent<GolGapppayWater>())
        source->byDefaultUnlock = true;
      else
        Log::error(str("GameManager: unlock item '", water->name(), "' carries no GolGapppayWater."));
    }
    // If the lesson is still open, this block does not enable the tap; tutorialCallbackGolGappay
    // does so five seconds later, together with the hint. That keeps the button from being used
    // before it is explained.
    if (golGappayTaught)
      setUnlockItemTapTarget(kGolGappayButton, true);
    else
      invoke("tutorialCallbackGolGappay", kBandHintDelay);
  }
  if (levelNumber >= kGhulabJaminLevel) {
    setUnlockItemActive(kGhulabJaminButton, true);
    for (size_t position : kGhulabJaminBandItems) setUnlockItemActive(position, true);
    if (ghulabJaminTaught)
      setUnlockItemTapTarget(kGhulabJaminButton, true);
    else
      invoke("tutorialCallbackGhulabJamin", kBandHintDelay);
  }
}

// Refreshes the bar from the stored wallet total, not from the coins earned in this level. The
// animation plays on each call, even if the amount has not changed.
void GameManager::showCoins() {
  if (coinsForShowOnBar)
    if (auto* animation = coinsForShowOnBar->getComponent<FrameAnimation>()) animation->play();
  if (textForCoins && ItemsEconomy::instance)
    textForCoins->setText(std::to_string(ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME()));
}

void GameManager::showGems() {
  if (gemsForShowOnBar)
    if (auto* animation = gemsForShowOnBar->getComponent<FrameAnimation>()) animation->play();
  if (textForGems && ItemsEconomy::instance)
    textForGems->setText(std::to_string(ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME()));
}

// Locks the tutorial objects on the first visit to a tutorial level's first sub-level. The key
// carries the level number, so each tutorial level has its own first visit. It is stored right
// away, before the player finishes anything, so a replay starts with the objects left tappable.
void GameManager::doOffClicksOfObjectsForTutorial() {
  for (int tutorialLevel : GameConstants::levelNumberForTutorial) {
    if (levelNumber != tutorialLevel || subLevelNumber != 0) continue;
    const std::string key = GameConstants::tutorialLevel1Status + std::to_string(levelNumber);
    if (Prefs::getInt(key, 0) != 0) continue;
    Prefs::setInt(key, 1);
    for (const auto& object : objectsForTutorial) setTapTarget(object.get(), false);
  }
}

// Locks three entries on the first visit and unlocks the same three on later ones. Whether the key
// exists is what counts, not its value, and it is written during the first visit itself.
void GameManager::doClickOffOnBreakFastTable() {
  if (levelNumber != kBreakfastTutorialLevel || subLevelNumber != 0) return;
  const bool firstTime = !Prefs::hasKey(kBreakfastTutorialKey);
  if (firstTime) Prefs::setInt(kBreakfastTutorialKey, 1);
  for (size_t entry : kBreakfastTutorialEntries) {
    if (entry >= objectsForTutorial.size()) {
      Log::error(str("GameManager: no tutorial object ", entry, " for the breakfast table."));
      continue;
    }
    setTapTarget(objectsForTutorial[entry].get(), !firstTime);
  }
}

// Lifts the lock of doOffClicksOfObjectsForTutorial for the whole list at once. The stored key is
// left alone, so the lock does not return on a replay.
void GameManager::EnableCLickEvents() {
  for (const auto& object : objectsForTutorial) setTapTarget(object.get(), true);
}

void GameManager::tutorialCallbackEventIndian() { sendTutorialStep("PL1"); }

// Unlike the first and the bakery hint, this one clears whatever the tutorial is showing before it
// sends the new step; the burger and breakfast hints do the same.
void GameManager::tutorialCallbackEventChineseTable() {
  offTutorial();
  sendTutorialStep("LobsterButton");
}

void GameManager::tutorialCallbackEventBurger() {
  offTutorial();
  sendTutorialStep("BURGER");
}

void GameManager::tutorialCallbackEventBakery() { sendTutorialStep("CAKE_BOWL"); }

void GameManager::tutorialCallbackEventBreakfastTable() {
  offTutorial();
  sendTutorialStep("EggButton");
}

void GameManager::tutorialCallbackEventBreakfast() { tutorialCallbackEventBreakfastTable(); }

// The level is tested again before the tap is enabled, so calling this below level 3 sends the
// hint without opening a button that the level does not offer yet.
void GameManager::tutorialCallbackGolGappay() {
  if (levelNumber >= kGolGappayLevel) setUnlockItemTapTarget(kGolGappayButton, true);
  sendTutorialStep("GG1");
}

void GameManager::tutorialCallbackGhulabJamin() {
  if (levelNumber >= kGhulabJaminLevel) setUnlockItemTapTarget(kGhulabJaminButton, true);
  sendTutorialStep("GJ");
}

// Refreshes the stations from the stored unlocks and upgrades. gpNumber picks the machines that
// belong to one table type, with 1 for the lemon drink and 0 for juice, waffles, coffee and cakes.
// The managers below that are shared and refresh for any value. The drink machines come last,
// because they need the refreshed glass holders.
void GameManager::UpgradeItemsAllItems() {
  if (gpNumber == 1) {
    if (lemonDrinkJuicer) lemonDrinkJuicer->upgradeItem();
  } else if (gpNumber == 0) {
    if (juicer) juicer->upgradeItem();
    for (const Ref<WafleJuicer>* iron : {&waflejuicer1, &waflejuicer2, &waflejuicer3})
      if (*iron) (*iron)->upgradeItem();
    if (coffeejuicer) coffeejuicer->upgradeItem();
    if (cakeMaker) cakeMaker->upgradeItem();
  }
  if (stoveManager) stoveManager->upgradeStoves();
  if (cookingItemManager) cookingItemManager->upgradeMeat();
  if (plateManager) plateManager->upgradePlates();
  if (vegitableManager) vegitableManager->upgradeVegitable();
  if (glassHolderManager) glassHolderManager->upgradeGlassHolders();
  if (wafleHolderManager) wafleHolderManager->upgradeGlassHolders();
  if (coffeeHolderManager) coffeeHolderManager->upgradeGlassHolders();
  if (sauceManager) sauceManager->upgradSauce();
  // The sweets show by their keys and take the tiers and prices their upgrade cards sell.
  if (sweetManager) sweetManager->upgradItems();
  if (dessertHolderManager) dessertHolderManager->upgradeCakeHolder();
  // The oven stands on layout 1, so it is refreshed on every layout.
  if (pieMaker) pieMaker->upgradeItem();
  startDrinkMachines();
}

// After the glass hub has opened the soda holders. A routine on an inactive layout is refused, so
// only the machines of the shown layout start.
void GameManager::startDrinkMachines() {
  // Looks at the whole chain of parents, so a machine that is itself switched on but sits under
  // the layout bandStep switched off counts as not shown.
  auto shown = [](const Component* c) { return c && c->gameObject()->activeInHierarchy(); };
  IndianDishesHolderManager* hub = indianDishesHolderManager.get();
  if (hub) hub->upgradeItems();
  // The hub's refresh leaves the hummus maker out: it shows by its unlock key and takes its tier,
  // frames and count here.
  if (HummusMaking* hummus = hub ? hub->hummus.get() : nullptr) {
    hummus->DoActiveItems();
    hummus->upgradeItem();
  }
  if (shown(jicerSodaManager.get())) jicerSodaManager->upgradeItem();
  // The soda machine above hangs on this class directly and can start without the hub; the three
  // machines below are reached through the hub.
  if (!hub) return;
  if (shown(hub->sugerCaneMachine.get())) hub->sugerCaneMachine->startJuicer();
  if (shown(hub->sugerCoffeeMachine.get())) hub->sugerCoffeeMachine->startJuicer();
  if (shown(hub->chatti_Lassi.get())) hub->chatti_Lassi->startJuicer();
}

// Applies one power-up and then adds one to its stored use counter. An unknown number returns
// before the counter is touched, which also keeps the array index below within range. The use is
// counted even if a manager it would act on is absent from the scene.
void GameManager::activePowerUp(int number) {
  switch (number) {
    case kNoAngryCustomers:
      if (customerManager) customerManager->activeHappyCustomerPowerUp();
      break;
    case kNoBurn:
      if (stoveManager) stoveManager->saveBurntPowerUp();
      break;
    case kInstantCooking:
      if (stoveManager) stoveManager->activeInstantCooking();
      if (sauceManager) sauceManager->instantCookPowerUp();
      if (vegitableManager) vegitableManager->activeInstantCooking();
      if (pieMaker) pieMaker->activeInstantCooking();
      if (indianDishesHolderManager) indianDishesHolderManager->activeInstantCooking();
      break;
    case kDoubleCoins:
      // Takes effect in getAndSetTargetesThing, from the next payment on; coins already earned are
      // not raised.
      doubleCoinsOn = true;
      break;
    default:
      return;
  }
  const std::string& key = *powerUpCounters()[static_cast<size_t>(number)];
  Prefs::setInt(key, saturatingAdd(Prefs::getInt(key, 0), 1));
}

// =====================================================================================================
// Customers and the level end

Routine GameManager::startSendingCustomer() {
  // The waits add up because the routine sleeps again after each send. It also runs after a bought
  // offer, so the extra customers arrive at the same pace as the opening ones.
  for (double wait : kOpeningWaits) {
    co_await seconds(wait);
    commonThingsOnCustomerSend();
  }
}

// Sends a single customer, so the player learns with one guest at the counter. Later ones follow
// one at a time through sendNextCustomer as each guest leaves.
Routine GameManager::startTutorial() {
  co_await seconds(kTutorialOpeningWait);
  commonThingsOnCustomerSend();
}

// Forms a loop with commonThingsOnCustomerSendBuffetSystem: that method starts this routine, and
// this one calls it back three seconds later.
Routine GameManager::startSendingCustomerForBuffet() {
  co_await seconds(kBuffetSendSeconds);
  commonThingsOnCustomerSendBuffetSystem();
}

// One normal send. customerCounter goes up even when the last order row has been used, since
// departures keep calling this after the final guest was seated. In that case no customer comes,
// but the end check still starts, and that is how the last departure gets the level decided.
void GameManager::commonThingsOnCustomerSend() {
  // Once the clock has run out nobody new comes: the opening schedule outlasts a short clock, and its
  // later steps would otherwise seat customers after (or while) the level is decided.
  if (isTimeOut) return;
  customerCounter = saturatingAdd(customerCounter, 1);
  if (customerCounter <= totalCustomersOfLevel) {
    if (uiManager) uiManager->descreaseCustomerCounter();
    prePareOrder();
    if (customerManager) customerManager->sendCustomerWithOrder(idsOfOrders, currentTask);
  }
  startRoutine(commonThingsOnGameComplete(kLevelEndCheckSeconds));
}

// Keeps sending by itself once started, one customer every three seconds, until customerCounter
// has passed the level's total. Orders are drawn at random here instead of being read row by row.
void GameManager::commonThingsOnCustomerSendBuffetSystem() {
  if (customerCounter > totalCustomersOfLevel) return;
  prePareOrderForBuffet();
  startRoutine(startSendingCustomerForBuffet());
  if (customerManager) customerManager->sendCustomerWithOrder(idsOfOrders, currentTask);
}

void GameManager::prePareOrder() {
  const ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) return;
  // Row customerCounter, counted from 1; without such a row the previous one is sent again.
  if (customerCounter >= 1 && static_cast<size_t>(customerCounter) <= economy->levelDataList.size())
    idsOfOrders = economy->levelDataList[static_cast<size_t>(customerCounter) - 1];
}

// Draws a random order row. With 10 rows, last is 8 and the draw covers indexes 1 to 8, leaving
// out 0 and 9. The lower limit of 1 for last matters with two rows, where size minus 2 would give
// 0 and an empty range. If the table has fewer rows than customerCounter, the previous order stays
// in place.
void GameManager::prePareOrderForBuffet() {
  const ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) return;
  const auto& rows = economy->levelDataList;
  if (customerCounter > 0 && rows.size() < static_cast<size_t>(customerCounter)) return;
  // The first and the last row are never chosen; with two rows always the second.
  if (rows.size() < 2) {
    Log::error(str("GameManager: buffet level ", levelNumber, " has ", rows.size(),
                   " order rows, needs 2; the last row is sent again."));
    if (!rows.empty()) idsOfOrders = rows.back();
    return;
  }
  const int last = std::max(1, static_cast<int>(rows.size()) - 2);
  idsOfOrders = rows[static_cast<size_t>(Services::random().intInRange(1, last + 1))];
}

// Called for a customer's departure; it decides whether another one comes. The flags are tested
// first because a time-out or a broken side target sends the guests away, and those departures
// must neither be counted nor refilled. On a buffet table the departure is not added to
// customersInOut.
void GameManager::sendNextCustomer() {
  if (isTimeOut) return;
  if (AdsManager::CURRMODE == AdsManager::MODE_BUFFET_TABLE1 && !sideTargetStatus) {
    commonThingsOnCustomerSendBuffetSystem();
    return;
  }
  if (sideTargetStatus) return;
  customersInOut = saturatingAdd(customersInOut, 1);
  commonThingsOnCustomerSend();
}

// Books one payment and moves the progress bar. The coins go to the level's own count and to the
// wallet, while the bar follows only the counter chosen by currentTask. On a thumbs-up level an
// angry customer may still pay but adds nothing to the progress.
void GameManager::getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery) {
  // The product is formed in 64 bits and then brought back into range, so doubling a very large
  // reward cannot overflow. With double coins on, a reward of 50 books 100, which also brings a
  // coin target closer twice as fast.
  const int32_t reward = clampToInt32(static_cast<int64_t>(rewardOfItems) * (doubleCoinsOn ? 2 : 1));
  currentCoins = saturatingAdd(currentCoins, reward);
  if (ItemsEconomy::instance) ItemsEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(reward);
  showCoins();
  showGems();

  int32_t progress = 0;
  switch (currentTask) {
    case 0:
      progress = currentCoins;
      break;
    case 1:
      serveDishes = saturatingAdd(serveDishes, dishesServed);
      progress = serveDishes;
      break;
    case 2:
      if (!isAngery) thumbsUp = saturatingAdd(thumbsUp, 1);
      progress = thumbsUp;
      break;
    default:
      return;
  }
  if (uiManager) uiManager->updateTargetedBar(progress);
}

// The delayed end check; its overload without a parameter carries out the decision. Several of
// these can be waiting at once, one per send, and the test of isGameCompleted lets just the first
// one that finds the level over decide it.
Routine GameManager::commonThingsOnGameComplete(int time) {
  co_await seconds(time);
  // A timed-out level is decided by the time-out's own check, 5 s after the clock ran out; the check
  // of an earlier send step that wakes in between leaves the customers time to walk out.
  const bool timeOutDecisionDue = isTimeOut && timeOutWaitOver_;
  // With 10 customers the level ends at the first check after the tenth counted departure. The
  // customer that was sent last does not matter, because departures are what is compared.
  if ((customersInOut >= totalCustomersOfLevel || timeOutDecisionDue) && !isGameCompleted) {
    if (uiManager) uiManager->stopTimer();
    commonThingsOnGameComplete();
  }
}

// The second half of the time-out. The flag is set before the check starts, since the check would
// otherwise see a time-out that is not yet due and do nothing.
Routine GameManager::doGameComplete() {
  co_await seconds(kTimeOutSeconds);
  timeOutWaitOver_ = true;
  startRoutine(commonThingsOnGameComplete(0));
}

// Starts the time-out: no more sends, guests leave, and five seconds later the level is judged.
// Clearing timeOutWaitOver_ matters after bought extra time, because it is still true from the
// first time-out and an older check could then decide at once.
void GameManager::timeEndOfLevel() {
  isTimeOut = true;
  timeOutWaitOver_ = false;
  // The flag is set first, so the customers leaving now bring and count nobody.
  if (customerManager) customerManager->resetCustomer();
  startRoutine(doGameComplete());
}

// Tidies the playing screen, compares progress with the target and hands over the verdict.
// isGameCompleted is set after the decision and before the customers are reset. It stays set while
// an offer is open, which holds back further checks, and a purchase clears it so that the level
// can be judged again.
void GameManager::commonThingsOnGameComplete() {
  // 1.
  showGems();
  showCoins();
  setActive(gamePlayUI, false);
  if (uiManager) uiManager->stopTimer();
  offTutorial();
  isWarningDialogueClicked = false;
  // 2.
  if (isGameCompleted) return;
  // 3.
  int32_t progress = 0, total = 0;
  // Reads the same counters that getAndSetTargetesThing fills. Reaching the target exactly is
  // enough: 12 dishes of 12 win, 11 of 12 lead to the offer. A coin level uses the default branch.
  switch (currentTask) {
    case 1:
      progress = serveDishes;
      total = targetLDishes;
      break;
    case 2:
      progress = thumbsUp;
      total = targetLThumbsUp;
      break;
    default:
      progress = currentCoins;
      total = targetLCoins;
      break;
  }
  if (progress >= total)
    levelCompleted();
  else
    doLevelFailOrShowWarningdialogue();
  // 4.
  if (powerUps) powerUps->resetPowerUps();
  isGameCompleted = true;
  if (customerManager) customerManager->resetCustomer();
}

// =====================================================================================================
// Side target, offer, shop and rate dialog

void GameManager::setSideTargetStatus(int sideTargetNumber) {
  // A level that is already decided cannot lose its side target any more. This covers the time
  // during which the win is being shown.
  if (isGameCompleted || isSucceeded) return;
  // A rule event of another kind leaves a broken side target broken: the failure below is already
  // on its way, and the level-end decision must not offer more time instead.
  if (sideTarget == 0 || sideTargetNumber != sideTarget || sideTargetStatus) return;
  sideTargetStatus = true;
  // The flag is set first, so the customers leaving now bring and count nobody.
  if (customerManager) customerManager->resetCustomer();
  startRoutine(waitForCustomerGone());
}

// Leaves the guests four seconds to walk out before the fail dialog appears. It calls levelFailed
// directly, so no offer is made for a broken side target.
Routine GameManager::waitForCustomerGone() {
  co_await seconds(kSideTargetFailSeconds);
  if (powerUps) powerUps->resetPowerUps();
  setActive(gamePlayUI, false);
  levelFailed(kFailReasonTargetOrSideTarget);
}

// More time or more customers could not repair a broken side target, so the offer is made only
// when the main target alone was missed.
void GameManager::doLevelFailOrShowWarningdialogue() {
  if (sideTargetStatus)
    levelFailed(kFailReasonTargetOrSideTarget);
  else
    showWarningDialogue();
}

// Shows the paid second chance, at most twice per level. Coming back from the shop counts as a
// showing: offer, shop, offer again, shop again, and closing that shop fails the level. Each
// showing draws a new price, so the amount can differ after the visit to the shop.
void GameManager::showWarningDialogue() {
  // 1.
  if (warningDialogueCounter >= kOfferMaxShown) {
    levelFailed(kFailReasonTargetOrSideTarget);
    return;
  }
  // 2 to 5.
  warningDialogueCounter = saturatingAdd(warningDialogueCounter, 1);
  randomGemNumber = Services::random().intInRange(kOfferMinGems, kOfferMaxGemsExclusive);
  // Holding exactly the price is enough. With 35 gems and a price of 36 shopStatus becomes 1 and
  // the buy button leads to the shop; at a price of 35 it is 0 and the button buys.
  const bool gemsShort = Prefs::getInt(GameConstants::totalGems, 0) < randomGemNumber;
  shopStatus = gemsShort ? 1 : 0;
  if (priceOfWarningDialogue) priceOfWarningDialogue->setText(std::to_string(randomGemNumber));

  // 6 to 8.
  const OfferTexts& offer = kOffers[warningNumber == kCustomerLevel ? 1 : 0];
  if (imageOfAlertDialogue) {
    if (offer.icon < iconOfAlertDialogue.size())
      imageOfAlertDialogue->setSprite(iconOfAlertDialogue[offer.icon]);
    else
      Log::error(str("GameManager: no offer icon ", offer.icon, "; the icon is not changed."));
  }
  CustomAnalytics::logDesignEvent(gemsShort ? offer.shownNoGemsEvent : offer.shownEvent);

  // 9.
  if (!warningDialogue) {
    // Without the dialog the offer could never be answered and the level would stand still.
    Log::error("GameManager: the scene has no offer dialog; the level fails instead.");
    levelFailed(kFailReasonTargetOrSideTarget);
    return;
  }
  if (SoundManager* s = sound()) s->popUpSound(1);
  DialogTweens::open(warningDialogue.get(), kOfferOpenFirst, kOfferOpenSecond, nullptr);
  // Step 7's texts, once the dialog is shown: showing it again puts the labels' authored texts back.
  showTranslated(warningHeading.get(), offer.heading);
  showTranslated(warningdialogueText.get(), offer.question);
}

// Buys the offer or, when gems are short, opens the shop. The work is done in the callback after
// the press animation, so the dialog stays visible until then.
void GameManager::clickOnBuyButtonOfWarningDialogue() {
  // A second tap during the animation would otherwise take the gems twice. The latch is released
  // by openShopDialogue and by the next level-end decision, so a later offer can be answered
  // again.
  if (isWarningDialogueClicked) return;
  isWarningDialogueClicked = true;
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popUpSound(1);
  }
  GameObject* dialog = warningDialogue.get();
  DialogTweens::stop(dialog);
  DialogTweens::chain(dialog, kPressFirst, kPressSecond, [self = Ref<GameManager>(this)] {
    // The scene may be gone by the time the animation ends, so the callback holds a Ref and asks
    // whether the object still lives before touching any member.
    if (!self.alive()) return;
    GameManager& gm = *self;
    hideWithParent(gm.warningDialogue.get());
    if (gm.shopStatus == 1) {
      gm.openShopDialogue();
      CustomAnalytics::logDesignEvent("open_shop_levelfail_warning");
      return;
    }
    setActive(gm.gamePlayUI, true);
    if (ItemsEconomy::instance) ItemsEconomy::instance->SUBTRACT_TOTAL_GEMS_OF_GAME(gm.randomGemNumber);
    gm.showGems();
    // On a level of 10 that opened with four sends, customerCounter stands at 14 when the tenth
    // guest has left. Moving back 8 gives 6, so four customers are still to come, and the sending
    // routine started below takes rows 7 to 10 for them.
    if (gm.warningNumber == kCustomerLevel) {
      // The counter never goes below the first order row, and the customers to wait for are never
      // more than the moved-back counter can still send, so a short level ends again.
      gm.customerCounter = std::max(0, gm.customerCounter - kCustomerOfferMoveBack);
      const int32_t stillToSend = std::max(0, gm.totalCustomersOfLevel - gm.customerCounter);
      // Lowers the departures by no more than can still be sent. On a level of 3, customerCounter
      // goes from 7 to 0 and three are left to send, so customersInOut drops by at most 3; a
      // larger drop would make the level wait for guests that never come.
      gm.customersInOut = saturatingSub(gm.customersInOut, std::min(kMoreCustomers, stillToSend));
      if (gm.uiManager) gm.uiManager->decreaseCustomer();
    } else {
      // Must be cleared before customers are sent again, because a send returns at once while it
      // is set. timeOutWaitOver_ can stay as it is, since the end check asks for both flags.
      gm.isTimeOut = false;
      if (gm.uiManager) gm.uiManager->addSecondsTime();
      // The extra time replays the order rows from the first one. Dishes, thumbs up and coins are
      // kept, so the player goes on from the progress already made.
      gm.customerCounter = 0;
      gm.customersInOut = 0;
    }
    gm.startRoutine(gm.startSendingCustomer());
    CustomAnalytics::logDesignEvent(kOffers[gm.warningNumber == kCustomerLevel ? 1 : 0].boughtEvent);
    CustomAnalytics::spent_virtual_currency("gems", gm.randomGemNumber);
    // Opens the level to the end check again; while this stays true, no later check would decide
    // anything and the bought round would not end.
    gm.isGameCompleted = false;
  });
}

// Declining is final: the level fails even if a second offer would still be possible.
void GameManager::clickOnNoButtonOdWarningDialogue() {
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popUpSound(1);
  }
  GameObject* dialog = warningDialogue.get();
  DialogTweens::stop(dialog);
  DialogTweens::chain(dialog, kPressFirst, kPressSecond, [self = Ref<GameManager>(this)] {
    if (!self.alive()) return;
    hideWithParent(self->warningDialogue.get());
    self->levelFailed(kFailReasonTargetOrSideTarget);
  });
}

// Opened from the offer when gems are short. Releasing the latch here lets the buy button work
// when the offer returns. Without a shop the offer is shown again directly, and its limit of two
// showings keeps this from going round endlessly.
void GameManager::openShopDialogue() {
  isWarningDialogueClicked = false;
  if (!shopDialogue) {
    Log::error("GameManager: the scene has no in-level shop; the offer comes again instead.");
    showWarningDialogue();
    return;
  }
  if (SoundManager* s = sound()) s->popUpSound(1);
  DialogTweens::open(shopDialogue.get(), kPressFirst, kPressSecond, nullptr);
}

// Closing the shop brings the offer back with a fresh look at the gem total, so gems bought in
// between turn the buy button from a way to the shop into a purchase.
void GameManager::clickOnCrossButtonOfShop() {
  AdsUtility::showAd(kShopClosePlacement);
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popUpSound(1);
  }
  Log::info("working");
  GameObject* dialog = shopDialogue.get();
  DialogTweens::stop(dialog);
  DialogTweens::chain(dialog, kPressFirst, kPressSecond, [self = Ref<GameManager>(this)] {
    if (!self.alive()) return;
    hideWithParent(self->shopDialogue.get());
    // The offer comes back only to a decided level: the auto-serve boost opens the same panel while
    // the level runs, and an offer then would fail a level still in play.
    if (self->isGameCompleted) self->showWarningDialogue();
  });
}

// Shows the rate dialog before the win dialog on every second win until the player has answered it
// with like or don't like. Starting at 0, the first win asks and stores 1, the second goes
// straight on and stores 2, and the third asks again and stores 1.
void GameManager::levelCompleted() {
  isSucceeded = true;
  const int32_t counter = Prefs::getInt(GameConstants::dialogueCounter, 0);
  if (counter % 2 != 0 || Prefs::getInt(kRateDialoguePressedKey, 0) != 0) {
    if (gameComplete) gameComplete->levelCompleted();
    Prefs::setInt(GameConstants::dialogueCounter, saturatingAdd(counter, 1));
  } else {
    callRateDialogue();
    Prefs::setInt(GameConstants::dialogueCounter, 1);
  }
}

// Time stops only once the opening animation has finished. The win dialog is not opened here but
// by the button handlers, which also let time run again.
void GameManager::callRateDialogue() {
  if (!rateDialogue) {
    Log::error("GameManager: the scene has no rate dialog; straight to the level-complete dialog.");
    if (gameComplete) gameComplete->levelCompleted();
    return;
  }
  DialogTweens::open(rateDialogue.get(), kRateOpenFirst, kRateOpenSecond, [] { Time::setTimeScale(0); });
}

// Like and don't like both store the pressed key, which ends the asking for good. Not now leaves
// it unset, so the dialog returns on a later win.
void GameManager::clickOnLikeButton() {
  Prefs::setInt(kRateDialoguePressedKey, 1);
  AdsUtility::openRateApp();
  commonThingsOnRateDialogue("Like Button Pressed from Rate Dialogue");
}

void GameManager::clickOnDontLikeButton() {
  Prefs::setInt(kRateDialoguePressedKey, 1);
  AdsUtility::sendFeedbackEmail(Services::application().setting("supportEmail"));
  commonThingsOnRateDialogue("Don't Like Button Pressed from Rate Dialogue");
}

void GameManager::clickOnNotNow() { commonThingsOnRateDialogue("Not Now Button Pressed from Rate Dialogue"); }

// Shared ending of the three buttons. Time has to run again before the win dialog opens, because
// its timed steps would stand still at a time scale of 0.
void GameManager::commonThingsOnRateDialogue(const std::string& text) {
  // A press during the opening would otherwise let the opening finish later and pause the game
  // again with no dialog left to resume it.
  DialogTweens::stop(rateDialogue.get());
  Time::setTimeScale(1);
  CustomAnalytics::logDesignEvent(text + "_gameplay");
  if (SoundManager* s = sound()) s->buttonSound(1);
  setActive(rateDialogue, false);  // its parent overlay stays for the level-complete dialog
  if (gameComplete) gameComplete->levelCompleted();
}

// =====================================================================================================
// Forwarders

void GameManager::assignMeatToStove(GameObject* item) {
  if (stoveManager) {
    stoveManager->placeItemOnStove(item);
  } else if (item) {
    // A raw clone that no stove can take would lie on the counter for good.
    Log::error(str("GameManager: no stove manager; the raw '", item->name(), "' is dropped."));
    item->engine().destroy(item);
  }
}

void GameManager::placeMeatInPLate(GameObject* item) {
  if (plateManager) plateManager->placeCookingItemInPlate(item);
}

void GameManager::clickeOnVegitable(GameObject* vegi) {
  if (plateManager) plateManager->adAdOn(vegi);
}

// Sauces and sweets share one entry point of the plate manager, whereas vegetables use a different
// one.
void GameManager::clickeOnSauce(GameObject* sauce) {
  if (plateManager) plateManager->adAdOn3(sauce);
}

void GameManager::clickeOnSweet(GameObject* sweet) {
  if (plateManager) plateManager->adAdOn3(sweet);
}

// The component on the bun decides where it goes, with the patty bun tested first. An object that
// carries neither component is ignored.
void GameManager::clickOnBun(GameObject* buns) {
  if (!buns || !plateManager) return;
  if (buns->getComponent<PattyBun>())
    plateManager->placePattyBun(buns);
  else if (buns->getComponent<SausagesBun>())
    plateManager->placeSausageBun(buns);
}

void GameManager::changePLateImage() {
  if (plateManager) plateManager->changePLateImage();
}

void GameManager::jugFillGlass(GameObject* glass) {
  if (juicer) juicer->jugFillGlass(glass);
}

void GameManager::lemonDrinkFillGlass(GameObject* glass) {
  if (lemonDrinkJuicer) lemonDrinkJuicer->LemonDrinkJugFillGlass(glass);
}

void GameManager::breakfastFillGlass(GameObject* glass) {
  if (juicerBreakfast) juicerBreakfast->breakFastCoffeeJugFillGlass(glass);
}

void GameManager::breakfastCoffeeFillGlass(GameObject* glass) {
  if (coffeeBreakfast) coffeeBreakfast->jugCoffeeFillGlass(glass);
}

void GameManager::breakfastSoupFillGlass(GameObject* glass) {
  if (soupBreakfast) soupBreakfast->jugSoupFillGlass(glass);
}

void GameManager::coffeFillGlass(GameObject* glass) {
  if (coffeejuicer) coffeejuicer->jugFillGlass(glass);
}

// The glass's tag names the iron it belongs to, so a glass tagged wafle2 is filled by
// waflejuicer2. The search stops at the matching tag even if that iron is absent, and an unknown
// tag does nothing.
void GameManager::wafleFillGlass(GameObject* glass) {
  if (!glass) return;
  const std::array<std::pair<const char*, const Ref<WafleJuicer>*>, 3> irons = {
      {{"wafle1", &waflejuicer1}, {"wafle2", &waflejuicer2}, {"wafle3", &waflejuicer3}}};
  for (const auto& [tag, iron] : irons) {
    if (!glass->compareTag(tag)) continue;
    if (*iron) (*iron)->jugFillGlass(glass);
    return;
  }
}

void GameManager::glassFilled() {
  if (glassHolderManager) glassHolderManager->glassFilled();
}

void GameManager::glassLemonDrinkFilled() {
  if (glassHolderManager) glassHolderManager->glassLemonDrinkFilled();
}

void GameManager::glassBreakfastsFilled() {
  if (glassHolderManager) glassHolderManager->glassBreakfastFilled();
}

void GameManager::glassBreakfastsCoffeeFilled() {
  if (glassHolderManager) glassHolderManager->glassBreakfastCoffeeFilled();
}

void GameManager::glassBreakfastsSoupFilled() {
  if (glassHolderManager) glassHolderManager->glassBreakfastSoupFilled();
}

void GameManager::coffeeFilled() {
  if (coffeeHolderManager) coffeeHolderManager->glassFilled();
}

void GameManager::wafleFilled(GameObject* waflesObj) {
  if (wafleHolderManager) wafleHolderManager->glassFilled(waflesObj);
}

void GameManager::placeJugOnOriginalPlace() {
  if (juicer) juicer->placeJugOnOriginalPlace();
}

void GameManager::placeJugOnOriginalPlaceLemonDrinkMode() {
  if (lemonDrinkJuicer) lemonDrinkJuicer->placeJugOnOriginalPlace();
}

void GameManager::placeJugOnOriginalPlaceBreakfastMode() {
  if (juicerBreakfast) juicerBreakfast->placeJugOnOriginalPlace();
}

void GameManager::placeJugOnOriginalPlaceBreakfastCoffeeMode() {
  if (coffeeBreakfast) coffeeBreakfast->placeJugOnOriginalPlace();
}

void GameManager::placeJugOnOriginalPlaceBreakfastSoupMode() {
  if (soupBreakfast) soupBreakfast->placeJugOnOriginalPlace();
}

void GameManager::placeWafleJugOnOriginalPlace1() {
  if (waflejuicer1) waflejuicer1->placeJugOnOriginalPlace();
}

void GameManager::placeWafleJugOnOriginalPlace2() {
  if (waflejuicer2) waflejuicer2->placeJugOnOriginalPlace();
}

void GameManager::placeWafleJugOnOriginalPlace3() {
  if (waflejuicer3) waflejuicer3->placeJugOnOriginalPlace();
}

void GameManager::sendCakeOnPositions(GameObject* cake) {
  if (dessertHolderManager) dessertHolderManager->placeCakesOnTable(cake);
}

void GameManager::sendPieOnPositions(GameObject* pie) {
  if (dessertHolderManager) dessertHolderManager->sendPieOnPositions(pie);
}

void GameManager::sendSodaGlassOnPositions(GameObject* glass) {
  if (glassHolderManager) glassHolderManager->placeSodaGlassOnTable(glass);
}

void GameManager::sendSodaWafleOnPositions(GameObject* glass) {
  if (wafleHolderManager) wafleHolderManager->placeSodaGlassOnTable(glass);
}

void GameManager::upgradeJuicer() {
  if (juicer) juicer->upgradeItem();
}

void GameManager::clickedOnItemForServing(GameObject* plateClicked) {
  if (customerManager) customerManager->clickedOnItem(plateClicked);
}

void GameManager::adComboCoins(int coins, GameObject* pos) {
  if (uiManager) uiManager->adComboCoins(coins, pos);
}

int GameManager::getComboCoins() { return uiManager ? uiManager->getComboCoins() : 0; }

// Without a customer manager the answer is the manager's own constant for nobody waiting, so
// callers need to handle just one such value.
int GameManager::isAnyCustomerWaiting() {
  return customerManager ? customerManager->isAnyCustomerWaiting() : CustomerManager::kNoWaitingCustomer;
}

void GameManager::giveCupCakeToCustomer(GameObject* cupCake, int waitingCustomerNumber) {
  if (customerManager) customerManager->giveCupCakeToCustomer(cupCake, waitingCustomerNumber);
}

void GameManager::sendIDForTutorial(const std::string& id) { sendTutorialStep(id); }

void GameManager::resetBoosts() {
  if (powerUps) powerUps->resetPowerUps();
}

void GameManager::changeScene(int number) {
  if (uiManager) uiManager->loadScene(number);
}

void GameManager::clickOnAdsButton() {
  if (SoundManager* s = sound()) s->buttonSound(1);
  CustomAnalytics::logDesignEvent("ad_button_gameplay_clicked");
}

// Each holder and the customer manager learn of the boost first, and serving starts afterwards.
// Dishes that were ready before the boost are therefore handed out too, not just those finished
// later.
void GameManager::autoServePowerUpisActive() {
  if (plateManager) plateManager->autoServePowerUpisActive();
  if (glassHolderManager) glassHolderManager->autoServePowerUpisActive();
  if (wafleHolderManager) wafleHolderManager->autoServePowerUpisActive();
  if (dessertHolderManager) dessertHolderManager->autoServePowerUpisActive();
  if (indianDishesHolderManager) indianDishesHolderManager->autoServePowerUpisActive();
  if (customerManager) customerManager->autoServePowerUpisActive();
  serveReadyItems();
}

// The order is also the order of serving: plates go first, then glasses, waffles, desserts and the
// Indian dishes.
void GameManager::serveReadyItems() {
  if (plateManager) plateManager->serveReadyItems();
  if (glassHolderManager) glassHolderManager->serveReadyItems();
  if (wafleHolderManager) wafleHolderManager->serveReadyItems();
  if (dessertHolderManager) dessertHolderManager->serveReadyItems();
  if (indianDishesHolderManager) indianDishesHolderManager->serveReadyItems();
}

// =====================================================================================================
// Helpers

GameObject* GameManager::unlockItemAt(size_t position) const {
  // Covers both a list that is too short and an empty slot. The result is null after the log
  // entry, and the helpers below accept that, so a scene with gaps still loads.
  if (position < unlockItemsbyLevel.size() && unlockItemsbyLevel[position]) return unlockItemsbyLevel[position].get();
  Log::error(str("GameManager: the scene has no unlockable object at position ", position, " (level ", levelNumber,
                 "); skipped."));
  return nullptr;
}

// Changes whether the object reacts to taps, not whether it is visible. An object without an Image
// is left as it is.
void GameManager::setTapTarget(GameObject* object, bool on) const {
  if (!object) return;
  if (auto* image = object->getComponent<Image>()) image->setTapTarget(on);
}

void GameManager::setUnlockItemTapTarget(size_t position, bool on) const { setTapTarget(unlockItemAt(position), on); }

void GameManager::setUnlockItemActive(size_t position, bool on) const {
  if (GameObject* item = unlockItemAt(position)) item->setActive(on);
}

void GameManager::sendTutorialStep(const std::string& id) const {
  // The tutorial object can be absent or already destroyed, so it is checked at each use and the
  // step is then dropped.
  if (Tutorial::instance.alive()) Tutorial::instance->sendIDForTutorial(id);
}

void GameManager::offTutorial() const {
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
}

void GameManager::levelFailed(int reason) const {
  // Each failure in this class ends here. Without the dialogs the reason is at least written to
  // the log, as nothing else would show why the level stopped.
  if (gameComplete)
    gameComplete->levelFailed(reason);
  else
    Log::error(str("GameManager: no level-end dialogs; level ", levelNumber, " failed with reason ", reason, "."));
}

}  // namespace zestoria
