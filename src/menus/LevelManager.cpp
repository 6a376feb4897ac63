/*
 * Runs the map screen: it refreshes the level buttons, scrolls to the current world, offers the
 * wheel and bonus, and leads from a target screen to the level load. A Level first loads its
 * record into the economy object; commonDataOfTargetScreen copies that record here and fills the
 * labels, and the play button then acts on the copied levelNumber. One-time events are remembered
 * as stored flags, so they survive the rebuilding of this object with each menu load. Delayed
 * steps run through names bound in the constructor.
 */
#include "menus/LevelManager.h"

#include <string>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/DialogTweens.h"
#include "level/Tutorial.h"
#include "menus/BuffetTables.h"
#include "menus/Level.h"
#include "menus/LocalizationManager.h"
#include "menus/LocalizedText.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuUI.h"
#include "platform/Animator.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "rewards/BoostsManager.h"
#include "rewards/NuDailyBonus.h"
#include "rewards/SetProfileValues.h"
#include "rewards/SpinWheel.h"
#include "rewards/StoveBoost.h"
#include "services/CustomAnalytics.h"
#include "services/NuAdsManager.h"
#include "services/SoundManager.h"
#include "upgrades/ExclaimationAnimationHandler.h"
#include "upgrades/UpgradeItemsManager.h"

namespace zestoria {
namespace {

const std::string kTutorialStart = "TutorialStart";
const std::string kScalingDone = "isScalingDone";
const std::string kLevelNumForSpin = "LevelNumForSpin";
// Shared with the daily bonus, which reads it.
const std::string& kDefaultSpinDone = NuDailyBonus::kDefaultSpinDone;
const std::string kWheelOffered = "LevelNumberDailyBonus";
const std::string kLevel2Objective = "isLevel2Objective";
const std::string kUpgradeHintShown = "TutorialToUpdateItem";
const std::string kBoostHintShown = "TutorialToUpdateBoostItem";
const std::string kLevelUpgradeHint = "isThisLEvelUpgradeClicked";
const std::string kArrowShown = "isArrowShow";

// The milestones are levels 7, 14, 21 and so on up to 140, twenty in all.
constexpr int kWheelEvery = 7;
constexpr int kLastWheelMilestone = 140;
constexpr double kDelaySeconds = 1.0;
constexpr double kScrollSettleSeconds = 1.0;

// The target screen's one-time hints and the upgrade button.
constexpr int kObjectiveLevel = 2;
constexpr int kFirstUpgradeLevel = 4;
constexpr int kFreeBoostLevel = 5;
constexpr int kFirstArrowLevel = 6;
constexpr int kLastUpgradeHintLevel = 8;
constexpr float kDisableArrowSeconds = 0.5f;
constexpr float kTargetContentSeconds = 2.0f;
// A bonus level asks for gems: with this many or fewer the shop opens instead.
constexpr int32_t kBonusLevelGems = 4;

// The map's buildings by star total.
constexpr int32_t kSecondBuildingStars = 22;
constexpr int32_t kThirdBuildingStars = 100;
constexpr int32_t kLastDecorationStars = 200;

// The drum plays while the current world's view is scrolled into this band; the gaps on either
// side keep it from flickering at the edges.
constexpr float kDrumOnFrom = 0.023f, kDrumOnTo = 0.1f;
constexpr float kDrumOffBelow = 0.022f, kDrumOffAbove = 0.11f;
constexpr float kDrumVolume = 0.4f;

const DialogTweens::Step kScreenOpenFirst{{0.9f, 0.9f, 1.2f}, 0.2f};
// Also the second step when a target screen is closed, so opening and closing both end at 0.75.
const DialogTweens::Step kScreenOpenSecond{Vec3::all(0.75f), 0.2f};
const DialogTweens::Step kScreenCloseFirst{Vec3::all(1.2f), 0.2f};
const DialogTweens::Step kDialogOpenFirst{Vec3::all(1.2f), 0.2f};
const DialogTweens::Step kDialogOpenSecond{Vec3::one(), 1.5f, Ease::OutElastic};
const DialogTweens::Step kDialogCloseSecond{Vec3::one(), 0.2f};
const DialogTweens::Step kShopOpenFirst{Vec3::one(), 0.2f};
const DialogTweens::Step kShopOpenSecond{{0.75f, 0.75f, 1}, 1.0f, Ease::OutElastic};

bool isOpenLevel(int n) { return Prefs::getInt(GameConstants::levelNumber + std::to_string(n)) == 1; }
bool isBuffet(int n) { return BuffetTables::isBuffetLevel(n); }

void setActive(const Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

void setLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->setText(text);
}

SoundManager* sound() { return SoundManager::instance.get(); }

// The parent is switched off too, so whoever shows such a dialog again has to switch on both.
void hideWithParent(GameObject* dialog) {
  if (!dialog) return;
  dialog->setActive(false);
  if (GameObject* parent = dialog->parent()) parent->setActive(false);
}

// Reads a one-time flag, creating it as 0 first.
int32_t createdAsZero(const std::string& key) {
  if (!Prefs::hasKey(key)) Prefs::setInt(key, 0);
  return Prefs::getInt(key);
}

}  // namespace

LevelManager::LevelManager() {
  // invoke finds a method by this text, so a delayed call works only if its name is bound here
  // with the same spelling.
  bindInvoke("Adshandler", &LevelManager::Adshandler);
  bindInvoke("ActivateBuilding", &LevelManager::ActivateBuilding);
  bindInvoke("HideTargetContent", &LevelManager::HideTargetContent);
  bindInvoke("DisableArrow", &LevelManager::DisableArrow);
  bindInvoke("ShowUnlockResturentPopup", &LevelManager::ShowUnlockResturentPopup);
}

void LevelManager::awake() {
  // A second manager destroys its own object and returns before touching instance, so the first
  // one stays in charge.
  if (instance.alive() && instance.get() != this) {
    gameObject()->engine().destroy(gameObject());
    return;
  }
  instance = this;
  // Made anew with each menu load; the record of the last target screen lives in the economy object.
  if (ItemsEconomy* economy = ItemsEconomy::instance.get()) {
    // Taken over so that playAnimationsOfLevel can reopen the right kind of target screen before
    // any new record is loaded.
    levelNumber = economy->levelNumber;
    subLevelNumber = economy->subLevelNumber;
  }
}

void LevelManager::onEnable() {
  if (setProfileValues) setProfileValues->updateNotificationText();
}

void LevelManager::start() {
  ++startUps;
  // 1, 2.
  invoke("Adshandler", kDelaySeconds);
  CustomAnalytics::logDesignEvent("map_screen");
  if (isOpenLevel(6)) CustomAnalytics::logDesignEvent("Map");
  // 3 to 6.
  buffetStartUp();
  decorations();
  offerWheel();
  offerDailyBonus();
  // 7. The very first start plays level 1 straight away.
  if (!Prefs::hasKey(kTutorialStart)) {
    // Stored before the level starts, so the next menu load does not start level 1 by itself
    // again.
    Prefs::setInt(kTutorialStart, 1);
    if (!level.empty() && level.front()) {
      // This loads the record and opens the target screen, which sets levelNumber. The play step
      // after it depends on that number to tell a buffet level from an ordinary one.
      level.front()->PlayByDefaultLevel1();
      clickOnPlayButtonOfTargetScreen();
    } else {
      Log::error("LevelManager: no level buttons; the first level cannot start.");
    }
  }
}

// The star total picks one of several states. With 21 stars Image1 shows and Image2 is hidden;
// with 22 it is the reverse. Image3 gives way to Image4 at 100, and Image5 disappears at 200.
void LevelManager::decorations() {
  const int32_t stars = Prefs::getInt(GameConstants::starValue);
  if (stars >= kSecondBuildingStars) {
    setActive(Image1, false);
    // The first time the total is reached, the building appears after a delay of 1 s through
    // ActivateBuilding. On later starts it is shown at once, at half scale.
    if (!Prefs::hasKey(kScalingDone)) {
      Prefs::setInt(kScalingDone, 1);
      invoke("ActivateBuilding", kDelaySeconds);
    } else if (Image2) {
      Image2->setActive(true);
      Image2->transform().setLocalScale({0.5f, 0.5f, 1});
    }
  } else {
    setActive(Image1, true);
    setActive(Image2, false);
  }
  setActive(Image3, stars < kThirdBuildingStars);
  setActive(Image4, stars >= kThirdBuildingStars);
  setActive(Image5, stars < kLastDecorationStars);
}

void LevelManager::ActivateBuilding() { setActive(Image2, true); }

// A milestone is used when it is offered, whether or not the wheel's own 24-hour rule lets it open.
void LevelManager::offerWheel() {
  // Takes the lowest milestone that is open and not yet offered, then stops. If 7 and 14 are both
  // due, 7 is used on this start and 14 on the next.
  for (int n = kWheelEvery; n <= kLastWheelMilestone; n += kWheelEvery) {
    const std::string offered = kWheelOffered + std::to_string(n);
    if (!isOpenLevel(n) || Prefs::getInt(offered) != 0) continue;
    Prefs::setInt(offered, 1);
    if (spinWheelObject)
      if (GameObject* first = spinWheelObject->child(0)) first->setActive(true);
    if (SpinWheel* wheel = SpinWheel::spinWheel.get())
      wheel->initializeSpin();
    else
      Log::error("LevelManager: no prize wheel in the scene; milestone " + std::to_string(n) + " is used unseen.");
    return;
  }
}

void LevelManager::offerDailyBonus() {
  // The stored number is the level of the last target screen, with levelNumber as the fallback.
  // The offer is made once, after level 3, and its flag is set even when no bonus object exists.
  if (Prefs::getInt(kLevelNumForSpin, levelNumber) != 3 || Prefs::hasKey(kDefaultSpinDone)) return;
  Prefs::setInt(kDefaultSpinDone, 1);
  if (NuDailyBonus* bonus = NuDailyBonus::spinWheel.get()) bonus->initializeSpin();
}

// Switches the drum on the crossing, not on every frame. A view moving from 0.05 to 0.105 keeps
// the drum playing; it stops at 0.11 and starts again only at 0.1 or below.
void LevelManager::update() {
  ScrollRect* bar = currentScrollBar();
  if (!bar) return;
  const float v = bar->verticalNormalizedPosition();
  if (v >= kDrumOnFrom && v <= kDrumOnTo && !isSoundRunning) {
    isSoundRunning = true;
    if (SoundManager* s = sound()) s->playDrumSound(kDrumVolume, true);
  } else if ((v <= kDrumOffBelow || v >= kDrumOffAbove) && isSoundRunning) {
    isSoundRunning = false;
    if (SoundManager* s = sound()) s->playDrumSound(0, false);
  }
}

ScrollRect* LevelManager::currentScrollBar() const {
  // worldNumber may lie outside the list; the negative test comes first because the cast would
  // turn -1 into a huge index.
  if (worldNumber < 0 || static_cast<size_t>(worldNumber) >= scrollValueBar.size()) return nullptr;
  return scrollValueBar[static_cast<size_t>(worldNumber)].get();
}

void LevelManager::playAnimationsOfLevel() {
  // The order matters: stars counted by one level are seen by the next, and the last unlocked
  // ordinary level to refresh decides which world is shown.
  for (size_t i = 0; i < level.size(); ++i) {
    if (!level[i]) continue;
    // The number comes from the place in the list, not from the scene. An empty slot still uses up
    // its number, so later levels keep theirs.
    level[i]->levelNumber = static_cast<int32_t>(i + 1);
    level[i]->playAnimations();
  }
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  // A request to reopen the target screen is cleared only when it is carried out. Without energy
  // the flag stays set for a later refresh.
  if (Prefs::getInt(GameConstants::shouldTargetScreenOn) == 1 && economy && economy->SET_GET_TOTAL_ENERGY_OF_GAME() > 0) {
    Prefs::setInt(GameConstants::shouldTargetScreenOn, 0);
    if (isBuffet(levelNumber))
      showTargetScreenBuffet();
    else
      showTargetScreen();
  }
}

void LevelManager::activeScrolView(int scrolViewNumber) {
  // Only the view with this number stays active. A number outside the list hides them all, and
  // currentScrollBar then has to find its own bar or give null.
  for (size_t i = 0; i < scrolViews.size(); ++i) setActive(scrolViews[i], static_cast<int>(i) == scrolViewNumber);
  worldNumber = scrolViewNumber;
}

void LevelManager::changeScrollValue(Level& button) {
  // Buffet levels leave the scroll position alone, just as playAnimations does not switch the view
  // for them.
  if (isBuffet(button.levelNumber)) return;
  if (ScrollRect* bar = currentScrollBar()) bar->setVerticalNormalizedPosition(button.valueOfScroll);
  // The position is set now and again after 1 s, so a change to the view in between does not last.
  // The routine is started only while the map is shown.
  if (gameObject()->activeInHierarchy()) startRoutine(setScrollValueLater(button.valueOfScroll));
}

Routine LevelManager::setScrollValueLater(float value) {
  co_await seconds(kScrollSettleSeconds);
  // The bar is looked up again after the wait, so the value goes to the world that is current by
  // then, which may not be the one at the call.
  if (ScrollRect* bar = currentScrollBar()) bar->setVerticalNormalizedPosition(value);
}

void LevelManager::LoadingScreen(int number) {
  if (isPressed) return;
  // The argument counts from 0 while levels count from 1: passing 4 opens level 5. The flag is
  // stored before the refresh, which reads it.
  Prefs::setInt(GameConstants::levelNumber + std::to_string(number + 1), 1);
  isPressed = true;
  playAnimationsOfLevel();
}

void LevelManager::Adshandler() {
  // No map advertisement is shown or hidden until a first play is done. After that the banner is
  // hidden before the native one appears.
  if (!NuAdsManager::isFirstPlayDone) return;
  NuAdsManager* ads = NuAdsManager::Instance.get();
  if (!ads) return;
  ads->HideBanner();
  ads->HideNativeAds(9);
  ads->ShowNativeAds(nativeAdObject.get(), 1);
}

// ---- Wallet bar

void LevelManager::showCoins() {
  if (mainMenu) mainMenu->showCoins();
}
void LevelManager::showGems() {
  if (mainMenu) mainMenu->showGems();
}
void LevelManager::showCoinsWithAnimation() {
  if (mainMenu) mainMenu->showCoinsWithAnimation();
}
void LevelManager::showGemsWithAnimation() {
  if (mainMenu) mainMenu->showGemsWithAnimation();
}

// ---- Target screens

void LevelManager::commonDataOfTargetScreen() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) {
    Log::error("LevelManager: no economy object; the target screen is not filled.");
    return;
  }
  // 1.
  levelNumber = economy->levelNumber;
  // Read by offerDailyBonus at a later menu start.
  Prefs::setInt(kLevelNumForSpin, levelNumber);
  subLevelNumber = economy->subLevelNumber;
  targetLTime = economy->targetTime;
  targetLDishes = economy->targetDishes;
  targetLThumbsUp = economy->targetThumbsUp;
  targetLCoins = economy->targetCoins;
  sideTargetNumber = economy->sideTarget;
  // 2. The key of the level shows in its sub-level's slot; a screen filled before for another
  // level must not keep that slot hidden.
  for (size_t i = 0; i < levelCounterStars.size(); ++i)
    if (levelCounterStars[i] && levelCounterStarSprite.size() > 1)
      levelCounterStars[i]->setSprite(levelCounterStarSprite[static_cast<int32_t>(i) < subLevelNumber ? 1 : 0]);
  // The job counts from 0 here, so the filler stands at 0, 0.5 or 1 for the three jobs.
  if (fillerOfLevelCounter) fillerOfLevelCounter->setFillAmount(subLevelNumber * 0.5f);
  for (size_t i = 0; i < keysOnLevelTarget.size(); ++i)
    if (keysOnLevelTarget[i]) keysOnLevelTarget[i]->setEnabled(static_cast<int32_t>(i) == economy->keyNumber);
  // 3.
  setLabel(textForLevelNumber, std::to_string(levelNumber) + " - " + std::to_string(subLevelNumber + 1));
  // 4.
  if (sideTargetNumber < 1) {
    if (targetImage && centerPoint) targetImage->gameObject()->transform().setPosition(centerPoint->transform().position());
    if (sideTarget) sideTarget->setEnabled(false);
  } else {
    if (sideTarget) {
      if (static_cast<size_t>(sideTargetNumber) < sideTargetImages.size())
        sideTarget->setSprite(sideTargetImages[static_cast<size_t>(sideTargetNumber)]);
      sideTarget->setEnabled(true);
      if (rightPoint) sideTarget->gameObject()->transform().setPosition(rightPoint->transform().position());
    }
    if (targetImage && leftPoint) targetImage->gameObject()->transform().setPosition(leftPoint->transform().position());
  }
  // 5. With no positive target the previous text stays.
  auto mainTarget = [&](const std::string& half, size_t icon, const std::string& count) {
    targetTextForNotification = half;
    if (targetImage && icon < targetedIcons.size()) targetImage->setSprite(targetedIcons[icon]);
    setLabel(targetText, count);
  };
  // Only one main target is shown, with coins before dishes and dishes before thumbs up. A record
  // with 120 coins and 5 dishes gives "Earn 120 coins" and "x120".
  if (targetLCoins > 0)
    mainTarget("Earn " + std::to_string(targetLCoins) + " coins", 0, "x" + std::to_string(targetLCoins));
  else if (targetLDishes > 0)
    mainTarget("Serve " + std::to_string(targetLDishes) + " dishes", 1, std::to_string(targetLDishes));
  else if (targetLThumbsUp > 0)
    mainTarget("Get " + std::to_string(targetLThumbsUp) + " thumbs up", 2, std::to_string(targetLThumbsUp));
  // 6.
  const size_t side = static_cast<size_t>(sideTargetNumber);
  const std::string sideText = side < GameConstants::sideTargetText.size() ? GameConstants::sideTargetText[side] : "";
  const bool timed = targetLTime > 0;
  if (timer) timer->setEnabled(timed);
  // Joined to the main half, a 60 s target reads "Earn 120 coins in 60 seconds, " and then the
  // side text. Without a time limit a full stop takes the place of the time.
  timerTextForNotification =
      timed ? " in " + std::to_string(targetLTime) + " seconds, " + sideText : "." + sideText;
  if (timed) setLabel(timerText, std::to_string(targetLTime) + "s");
  if (timerText) timerText->gameObject()->setActive(timed);
  setActive(timeRedStrip, timed);
  // 7.
  if (levelNumber == kObjectiveLevel && Prefs::getInt(kLevel2Objective) == 0) {
    setActive(LevelObjectivePopup, true);
    Prefs::setInt(kLevel2Objective, 1);
  }
  // 8.
  if (levelNumber >= kFirstUpgradeLevel) {
    UpgradeItemsManager* shop = upgradeItemManager.get();
    // The button appears from level 4 on, and only while the shop still has something to upgrade.
    if (shop && !shop->checkIsAllItemsUpgraded()) showUpgradeButton();
  }
  // 9.
  setLabel(notificationText, targetTextForNotification + timerTextForNotification);
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popUpSound(1);
  }
}

void LevelManager::showUpgradeButton() {
  const std::string levelHint = kLevelUpgradeHint + std::to_string(levelNumber);
  // A hint is due until the upgrade button has been pressed once, and after that once more for
  // each level that has not had its own. From level 9 on none is given.
  const bool hintDue = Prefs::getInt(GameConstants::upgradeClickedToturial) == 0 || Prefs::getInt(levelHint) == 0;
  if (hintDue && levelNumber <= kLastUpgradeHintLevel) {
    Prefs::setInt(levelHint, 1);
    UpgradeItemsManager* shop = upgradeItemManager.get();
    // Levels 4 and 5 mark their hint without the shop arrow; it is switched on for levels 6 to 8.
    if (levelNumber >= kFirstArrowLevel && shop && !shop->arrows.empty() && shop->arrows.front())
      if (Animator* arrow = shop->arrows.front()->getComponent<Animator>()) arrow->setEnabled(true);
    // The guiding hand has its own flag, so it points at the button once even if level 4 is opened
    // again.
    if (levelNumber == kFirstUpgradeLevel && !Prefs::hasKey(kArrowShown)) {
      Prefs::setInt(kArrowShown, 1);
      if (Tutorial* guide = Tutorial::instance.get()) guide->MoveHandOnPositionAndClick(upgradeButton.get());
    }
  }
  // The play button moves to its second place to make room for the upgrade button.
  if (playButton && placeOfPlayButton) playButton->transform().setPosition(placeOfPlayButton->transform().position());
  if (!upgradeButton) return;
  GameObject* mark = upgradeButton->child(0);
  if (mark) mark->setActive(true);
  upgradeButton->setActive(true);
  // Called after the mark and the button have both been made active.
  if (mark)
    if (auto* handler = mark->getComponent<ExclaimationAnimationHandler>()) handler->shouldUpgradeButtonAnimate();
}

void LevelManager::openScreen(GameObject* screen) {
  if (!screen) {
    Log::error("LevelManager: no target screen in the scene.");
    return;
  }
  ++targetScreensShown;
  DialogTweens::open(screen, kScreenOpenFirst, kScreenOpenSecond, nullptr);
}

void LevelManager::showTargetScreen() {
  // 1.
  if (BoostsManager* boosts = boostManager.get())
    for (const Ref<Boosts>& boost : boosts->boosts)
      if (boost) boost->setBoostValues();
  // 2.
  commonDataOfTargetScreen();
  openScreen(targetScreen.get());
  // 3.
  const bool upgradeHint = createdAsZero(kUpgradeHintShown) == 0 && levelNumber == kFirstUpgradeLevel;
  if (upgradeHint) Prefs::setInt(kUpgradeHintShown, 1);
  setActive(targetScreenTutorial, upgradeHint);
  // 4.
  if (createdAsZero(kBoostHintShown) == 0 && levelNumber == kFreeBoostLevel) {
    Prefs::setInt(kBoostHintShown, 1);
    setActive(targetScreenBoostTutorial, true);
    // Ends any guide still running, so that it does not overlap the boost hint.
    if (Tutorial* guide = Tutorial::instance.get()) guide->offTutorial();
    if (StoveBoost* noBurn = ItemBosst ? ItemBosst->getComponent<StoveBoost>() : nullptr) {
      noBurn->unlocked = true;
      noBurn->isFirstTry = true;
      noBurn->priceOfBoost = 0;
    }
    invoke("DisableArrow", kDisableArrowSeconds);
  } else {
    setActive(targetScreenBoostTutorial, false);
  }
}

void LevelManager::DisableArrow() { setActive(arrows, false); }

void LevelManager::showTargetScreenBuffet() {
  // The table popup makes way for the target screen; hideTargetScreenBuffet brings it back.
  setActive(BuffetPopup, false);
  commonDataOfTargetScreen();
  openScreen(targetScreenBuffet.get());
}

void LevelManager::hideTargetScreen() {
  if (!targetScreen) return;
  DialogTweens::chain(targetScreen.get(), kScreenCloseFirst, kScreenOpenSecond, nullptr);
  hideWithParent(targetScreen.get());
}

void LevelManager::hideTargetScreenBuffet() {
  if (!targetScreenBuffet) return;
  DialogTweens::chain(targetScreenBuffet.get(), kScreenCloseFirst, kScreenOpenSecond, nullptr);
  hideWithParent(targetScreenBuffet.get());
  setActive(BuffetPopup, true);
}

void LevelManager::clickOnPlayButtonOfTargetScreen() {
  // The first press sends the level on its way; until the scene changes, a second press (in the
  // same frame or while the scene loads) would spend another ticket for the same load.
  if (levelLoadStarted_ || (mainMenuUi && mainMenuUi->isSceneLoading)) return;
  // 1.
  if (UpgradeItemsManager* shop = upgradeItemManager.get()) shop->upgradeAllITemStatus();
  if (SoundManager* s = sound()) s->buttonSound(1);
  // 2.
  if (Prefs::getInt(GameConstants::bunusLevelCheck) == 1) {
    ItemsEconomy* economy = ItemsEconomy::instance.get();
    const int32_t gems = economy ? economy->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
    // With 4 gems or fewer the shop opens, with 5 the level goes on. A missing economy object
    // counts as 0 gems. The return comes before levelLoadStarted_ is set, so play can be pressed
    // again after a purchase.
    if (gems <= kBonusLevelGems && Prefs::getInt(GameConstants::gemsForBunusLevelPlay) == 1) {
      if (shopDialog) DialogTweens::open(shopDialog.get(), kShopOpenFirst, kShopOpenSecond, nullptr);
      setActive(ObjectiveScreen, false);
      return;
    }
  }
  // 3, 4.
  if (isBuffet(levelNumber)) {
    // The argument is the change to the total, so this spends one ticket.
    if (ItemsEconomy* economy = ItemsEconomy::instance.get()) economy->SET_GET_TOTAL_TICKETS_OF_GAME(-1);
    // isBuffet has just confirmed the level, so tableOf has an entry to give.
    CustomAnalytics::logDesignEvent(BuffetTables::tableOf(levelNumber)->startEvent);
  }
  // 5.
  if (!gameObject()->activeInHierarchy()) {
    Log::error("LevelManager: the map is not shown; the level is not loaded.");
    return;
  }
  // Set before the routine waits a frame: loadScene has not been called yet in that gap, so
  // isSceneLoading alone could not stop a second press.
  levelLoadStarted_ = true;
  startRoutine(loadSceneNextFrame());
}

Routine LevelManager::loadSceneNextFrame() {
  co_await nextFrame();
  if (mainMenuUi) {
    mainMenuUi->loadScene();
  } else {
    Log::error("LevelManager: no menu interface to load the level with.");
    // No load is coming, so the lock is lifted and the play button can be used again.
    levelLoadStarted_ = false;
  }
}

void LevelManager::clickOnUpgradeButton() {
  // Ends the hint that repeats until the first press; showUpgradeButton reads this flag.
  Prefs::setInt(GameConstants::upgradeClickedToturial, 1);
  if (Tutorial* guide = Tutorial::instance.get()) guide->offTutorial();
  hideWithParent(targetScreen.get());
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popUpSound(1);
  }
  UpgradeItemsManager* shop = upgradeItemManager.get();
  GameObject* window = shop && !shop->upgradeWindows.empty() ? shop->upgradeWindows.front().get() : nullptr;
  if (!window) {
    Log::error("LevelManager: no upgrade shop window in the scene.");
    return;
  }
  window->setActive(true);
  // A window inside an inactive parent stays invisible, so the parent is switched on as well.
  if (GameObject* parent = window->parent()) parent->setActive(true);
}

void LevelManager::clickOnShowTargetContent() {
  setActive(LevelObjectivePopup, false);
  if (SoundManager* s = sound()) s->buttonSound(1);
  setActive(targetContent, true);
  // The content hides itself after 2 s, through the name bound in the constructor.
  invoke("HideTargetContent", kTargetContentSeconds);
}

void LevelManager::HideTargetContent() { setActive(targetContent, false); }

void LevelManager::showObjectiveScreen(int num) {
  // Both flags must be 1 for the bonus level to be paid with gems; the same pair makes the play
  // button check the gem total.
  const bool forGems =
      Prefs::getInt(GameConstants::bunusLevelCheck) == 1 && Prefs::getInt(GameConstants::gemsForBunusLevelPlay) == 1;
  if (playButton_ObjectiveScreen) playButton_ObjectiveScreen->setSprite(forGems ? playButtonGems : playButtonEnergy);
  if (!forGems) Prefs::setInt(GameConstants::BunusPlayObjective, 1);
  if (ObjectiveScreen)
    if (GameObject* picture = ObjectiveScreen->child(1))
      if (Image* image = picture->getComponent<Image>()) image->setSprite(num == 1 ? bonusLevel1 : bonusLevel2);
  commonDataOfTargetScreen();
  // Opened directly and not through openScreen, so targetScreensShown does not count this screen.
  if (ObjectiveScreen) DialogTweens::open(ObjectiveScreen.get(), kDialogOpenFirst, kDialogOpenSecond, nullptr);
}

}  // namespace zestoria
