#include "menus/LevelManager.h"

#include <string>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/DialogTweens.h"
#include "menus/Level.h"
#include "menus/LocalizationManager.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuUI.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "rewards/NuDailyBonus.h"
#include "rewards/SetProfileValues.h"
#include "rewards/SpinWheel.h"
#include "services/CustomAnalytics.h"
#include "services/NuAdsManager.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

const std::string kTutorialStart = "TutorialStart";
const std::string kScalingDone = "isScalingDone";
const std::string kLevelNumForSpin = "LevelNumForSpin";
const std::string kDefaultSpinDone = "DefaultSPinDoneX";
const std::string kWheelOffered = "LevelNumberDailyBonus";
const std::string kBuffetOpen = "isLevel8BuffetOpen";
const std::string kTicketsGifted = "isTicket3Gifted";

constexpr int kFirstBuffetLevel = 146;
constexpr int kLastBuffetLevel = 150;
constexpr int kWheelEvery = 7;
constexpr int kLastWheelMilestone = 140;
constexpr int kBuffetOpensAtLevel = 11;
constexpr int kGiftedTickets = 3;
constexpr double kDelaySeconds = 1.0;
constexpr double kScrollSettleSeconds = 1.0;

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
const DialogTweens::Step kScreenOpenSecond{Vec3::all(0.75f), 0.2f};
const DialogTweens::Step kScreenCloseFirst{Vec3::all(1.2f), 0.2f};
const DialogTweens::Step kDialogOpenFirst{Vec3::all(1.2f), 0.2f};
const DialogTweens::Step kDialogOpenSecond{Vec3::one(), 1.5f, Ease::OutElastic};
const DialogTweens::Step kDialogCloseSecond{Vec3::one(), 0.2f};
const DialogTweens::Step kBuffetOpenFirst{Vec3::all(0.8f), 0.5f};
const DialogTweens::Step kBuffetOpenSecond{Vec3::all(0.75f), 0.3f, Ease::OutBack};

bool isOpenLevel(int n) { return Prefs::getInt(GameConstants::levelNumber + std::to_string(n)) == 1; }
bool isBuffet(int n) { return n >= kFirstBuffetLevel && n <= kLastBuffetLevel; }

void setActive(const Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

void setLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->setText(text);
}

SoundManager* sound() { return SoundManager::instance.get(); }

void hideWithParent(GameObject* dialog) {
  if (!dialog) return;
  dialog->setActive(false);
  if (GameObject* parent = dialog->parent()) parent->setActive(false);
}

}  // namespace

LevelManager::LevelManager() {
  bindInvoke("Adshandler", &LevelManager::Adshandler);
  bindInvoke("ActivateBuilding", &LevelManager::ActivateBuilding);
}

void LevelManager::awake() {
  if (instance.alive() && instance.get() != this) {
    gameObject()->engine().destroy(gameObject());
    return;
  }
  instance = this;
  // Made anew with each menu load; the record of the last target screen lives in the economy object.
  if (ItemsEconomy* economy = ItemsEconomy::instance.get()) {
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
    Prefs::setInt(kTutorialStart, 1);
    if (!level.empty() && level.front()) {
      level.front()->PlayByDefaultLevel1();
      clickOnPlayButtonOfTargetScreen();
    } else {
      Log::error("LevelManager: no level buttons; the first level cannot start.");
    }
  }
}

void LevelManager::buffetStartUp() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  const bool buffetOpen = isOpenLevel(kBuffetOpensAtLevel);
  if (buffetOpen) {
    if (Prefs::hasKey(kBuffetOpen)) {
      setActive(PointingArrowBuffetButton, false);
    } else {
      setActive(PointingArrowBuffetButton, true);
      if (!Prefs::hasKey(kTicketsGifted) && economy) {
        economy->SET_GET_TOTAL_TICKETS_OF_GAME(kGiftedTickets);
        Prefs::setInt(kTicketsGifted, 1);
      }
    }
  }
  setLabel(ticketsText, "x" + std::to_string(economy ? economy->SET_GET_TOTAL_TICKETS_OF_GAME() : 0));
  setActive(BuffetButton, buffetOpen);
}

void LevelManager::decorations() {
  const int32_t stars = Prefs::getInt(GameConstants::starValue);
  if (stars >= kSecondBuildingStars) {
    setActive(Image1, false);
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
  if (Prefs::getInt(kLevelNumForSpin, levelNumber) != 3 || Prefs::hasKey(kDefaultSpinDone)) return;
  Prefs::setInt(kDefaultSpinDone, 1);
  if (NuDailyBonus* bonus = NuDailyBonus::spinWheel.get()) bonus->initializeSpin();
}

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
  if (worldNumber < 0 || static_cast<size_t>(worldNumber) >= scrollValueBar.size()) return nullptr;
  return scrollValueBar[static_cast<size_t>(worldNumber)].get();
}

void LevelManager::playAnimationsOfLevel() {
  for (size_t i = 0; i < level.size(); ++i) {
    if (!level[i]) continue;
    level[i]->levelNumber = static_cast<int32_t>(i + 1);
    level[i]->playAnimations();
  }
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (Prefs::getInt(GameConstants::shouldTargetScreenOn) == 1 && economy && economy->SET_GET_TOTAL_ENERGY_OF_GAME() > 0) {
    Prefs::setInt(GameConstants::shouldTargetScreenOn, 0);
    if (isBuffet(levelNumber))
      showTargetScreenBuffet();
    else
      showTargetScreen();
  }
}

void LevelManager::activeScrolView(int scrolViewNumber) {
  for (size_t i = 0; i < scrolViews.size(); ++i) setActive(scrolViews[i], static_cast<int>(i) == scrolViewNumber);
  worldNumber = scrolViewNumber;
}

void LevelManager::changeScrollValue(Level& button) {
  if (isBuffet(button.levelNumber)) return;
  if (ScrollRect* bar = currentScrollBar()) bar->setVerticalNormalizedPosition(button.valueOfScroll);
  if (gameObject()->activeInHierarchy()) startRoutine(setScrollValueLater(button.valueOfScroll));
}

Routine LevelManager::setScrollValueLater(float value) {
  co_await seconds(kScrollSettleSeconds);
  if (ScrollRect* bar = currentScrollBar()) bar->setVerticalNormalizedPosition(value);
}

void LevelManager::LoadingScreen(int number) {
  if (isPressed) return;
  Prefs::setInt(GameConstants::levelNumber + std::to_string(number + 1), 1);
  isPressed = true;
  playAnimationsOfLevel();
}

void LevelManager::Adshandler() {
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
  Prefs::setInt(kLevelNumForSpin, levelNumber);
  subLevelNumber = economy->subLevelNumber;
  targetLTime = economy->targetTime;
  targetLDishes = economy->targetDishes;
  targetLThumbsUp = economy->targetThumbsUp;
  targetLCoins = economy->targetCoins;
  sideTargetNumber = economy->sideTarget;
  // 2.
  for (size_t i = 0; i < levelCounterStars.size(); ++i)
    if (levelCounterStars[i] && levelCounterStarSprite.size() > 1)
      levelCounterStars[i]->setSprite(levelCounterStarSprite[static_cast<int32_t>(i) < subLevelNumber ? 1 : 0]);
  if (fillerOfLevelCounter) fillerOfLevelCounter->setFillAmount(subLevelNumber * 0.5f);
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
  // 5.
  auto mainTarget = [&](const std::string& half, size_t icon, const std::string& count) {
    targetTextForNotification = half;
    if (targetImage && icon < targetedIcons.size()) targetImage->setSprite(targetedIcons[icon]);
    setLabel(targetText, count);
  };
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
  timerTextForNotification =
      timed ? " in " + std::to_string(targetLTime) + " seconds, " + sideText : "." + sideText;
  if (timed) setLabel(timerText, std::to_string(targetLTime) + "s");
  if (timerText) timerText->gameObject()->setActive(timed);
  setActive(timeRedStrip, timed);
  // 9.
  setLabel(notificationText, targetTextForNotification + timerTextForNotification);
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popUpSound(1);
  }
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
  commonDataOfTargetScreen();
  openScreen(targetScreen.get());
}

void LevelManager::showTargetScreenBuffet() {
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
  if (SoundManager* s = sound()) s->buttonSound(1);
  if (isBuffet(levelNumber)) {
    if (ItemsEconomy* economy = ItemsEconomy::instance.get()) economy->SET_GET_TOTAL_TICKETS_OF_GAME(-1);
    CustomAnalytics::logDesignEvent("Endless_Start_Table" + std::to_string(levelNumber - 145));
  }
  if (gameObject()->activeInHierarchy())
    startRoutine(loadSceneNextFrame());
  else
    Log::error("LevelManager: the map is not shown; the level is not loaded.");
}

Routine LevelManager::loadSceneNextFrame() {
  co_await nextFrame();
  if (mainMenuUi)
    mainMenuUi->loadScene();
  else
    Log::error("LevelManager: no menu interface to load the level with.");
}

// ---- Dialogs

void LevelManager::showInformationDialogue() {
  if (SoundManager* s = sound()) s->popUpSound(1);
  if (informationDialogue) DialogTweens::open(informationDialogue.get(), kDialogOpenFirst, kDialogOpenSecond, nullptr);
}

void LevelManager::showEnergyLowMsg() {
  setLabel(informationDialogueText, "You don't have enough energy to play this level, Buy some energy");
  showInformationDialogue();
}

void LevelManager::ShowWhyLevelCantOpen(int requiredKeys, bool isLevel) {
  const LocalizationManager* language = LocalizationManager::instance.get();
  auto localized = [&](const std::string& key) { return language ? language->GetLocalizedValue(key) : key; };
  const std::string text = isLevel ? localized("You need") + std::to_string(requiredKeys) + localized("keys to play")
                                   : localized("You need") + std::to_string(requiredKeys) + localized("keys to play") +
                                         " " + localized("openWorld");
  setLabel(informationDialogueText, text);
  showInformationDialogue();
}

void LevelManager::showNoJobAvailableDialogue() {
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popUpSound(1);
  }
  if (noJobAvaiableDialogue)
    DialogTweens::open(noJobAvaiableDialogue.get(), kDialogOpenFirst, kDialogOpenSecond, nullptr);
}

void LevelManager::clickOnOkbuttonOfFindJob() {
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popUpSound(1);
  }
  if (GameObject* dialog = noJobAvaiableDialogue.get())
    DialogTweens::chain(dialog, kDialogOpenFirst, kDialogCloseSecond,
                        [d = Ref<GameObject>(dialog)] { hideWithParent(d.get()); });
}

void LevelManager::ShowRewardedTicketsPopup() {
  if (SoundManager* s = sound()) s->popUpSound(1);
  if (TicketsPopup) DialogTweens::open(TicketsPopup.get(), kDialogOpenFirst, kDialogOpenSecond, nullptr);
}

void LevelManager::ShowBuffetPopup() {
  setActive(PointingArrowBuffetButton, false);
  if (BuffetPopup) DialogTweens::open(BuffetPopup.get(), kBuffetOpenFirst, kBuffetOpenSecond, nullptr);
}

void LevelManager::clickOnCrossButtonOfDialogue(GameObject* dialogue) {
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popUpSound(1);
  }
  if (dialogue)
    DialogTweens::chain(dialogue, kDialogOpenFirst, kDialogCloseSecond,
                        [d = Ref<GameObject>(dialogue)] { hideWithParent(d.get()); });
}

}  // namespace zestoria
