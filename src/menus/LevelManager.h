#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;
class Image;
class BoostsManager;
class Level;
class MainMenu;
class MainMenuUI;
class NotificationExample;
class ScrollRect;
class SetProfileValues;
class Text;
class UpgradeItemsManager;

// The map controller of the "Main Menu" scene: it refreshes the 150 level buttons from the stored
// progress each time the map is shown, scrolls the map to the current restaurant, offers the prize
// wheel at every seventh level and the daily bonus after level 3, and starts level 1 itself on a
// first run. Its start-up and per-frame work run only while it is enabled: the level buttons
// enable it once "TutorialStart" is stored, and on a first run the consent screen's answer does.
//
// A new controller is made with every load of "Main Menu" (docs/content.md, the menu scene), so its
// start-up runs at every menu load; it takes the level of the last target screen from the economy
// object's record, which survives the loads.
class LevelManager final : public Component {
  Z_COMPONENT(LevelManager)

 public:
  // Binds the delayed calls "Adshandler", "ActivateBuilding", "HideTargetContent" and "DisableArrow".
  LevelManager();

  static inline Ref<LevelManager> instance;

  // ---- Collaborators
  Ref<MainMenu> mainMenu;
  Ref<MainMenuUI> mainMenuUi;
  std::vector<Ref<Level>> level;  // index + 1 is the level number
  Ref<UpgradeItemsManager> upgradeItemManager;
  Ref<BoostsManager> boostManager;
  Ref<NotificationExample> notification;
  Ref<SetProfileValues> setProfileValues;

  // ---- Map views
  std::vector<Ref<GameObject>> scrolViews;     // one per world
  std::vector<Ref<ScrollRect>> scrollValueBar;  // the scroll position of each world's view
  Ref<GameObject> Image1, Image2, Image3, Image4, Image5;
  Ref<GameObject> BuffetButton, PointingArrowBuffetButton;
  Ref<Text> ticketsText;
  Ref<GameObject> nativeAdObject;
  Ref<GameObject> spinWheelObject;  // the scene's wheel; its first child is shown with the offer

  // ---- Target screens
  Ref<GameObject> targetScreen, targetScreenBuffet, ObjectiveScreen;
  Ref<GameObject> targetScreenTutorial, targetScreenBoostTutorial, arrows, ItemBosst, LevelObjectivePopup;
  Ref<GameObject> upgradeButton, playButton, placeOfPlayButton;  // the upgrade button's first child: its mark
  Ref<GameObject> shopDialog;
  Ref<Image> playButton_ObjectiveScreen;
  std::string playButtonEnergy, playButtonGems, bonusLevel1, bonusLevel2;  // sprites
  std::vector<Ref<Image>> keysOnLevelTarget;  // one key per sub-level
  Ref<Text> textForLevelNumber, targetText, notificationText, timerText;
  Ref<GameObject> timeRedStrip;
  Ref<Image> timer, targetImage, sideTarget, fillerOfLevelCounter;
  std::vector<Ref<Image>> levelCounterStars;
  std::vector<std::string> levelCounterStarSprite;  // 0 empty, 1 earned
  std::vector<std::string> targetedIcons;           // 0 coins, 1 dishes, 2 thumbs up
  std::vector<std::string> sideTargetImages;        // by side-target number
  Ref<GameObject> centerPoint, leftPoint, rightPoint;

  // ---- Worlds
  Ref<GameObject> MapScrollButtonsPopup, UnlockedLevelPopup;
  Ref<Text> starsText, starsInText;
  std::vector<Ref<GameObject>> levelsImages;  // one picture per world, index world - 1

  // ---- Dialogs
  Ref<GameObject> BuffetPopup, TicketsPopup;
  Ref<GameObject> noJobAvaiableDialogue, informationDialogue;
  Ref<Text> informationDialogueText;  // carries a LocalizedText
  Ref<GameObject> SettingsDialogue, ExitDialogue;
  Ref<GameObject> targetContent;  // the objective's detail panel; hidden by the generic close
  Ref<GameObject> BonusLevel3OonEachSubLevel;  // the gift box popup; its first child is the panel
  Ref<GameObject> RewardedPopup, RewardedCoinsPopup, WhatsnewPopup, LanguageSelection, OldUsersPopups;
  std::vector<Ref<GameObject>> WhatsNewSubParts;  // the what's-new pages 0 to 3

  // ---- State
  int32_t levelNumber = 0;
  int32_t subLevelNumber = 0;  // 0-based
  int32_t targetLTime = 0, targetLDishes = 0, targetLThumbsUp = 0, targetLCoins = 0, sideTargetNumber = 0;
  std::string targetTextForNotification, timerTextForNotification;
  int32_t worldNumber = 0;
  int32_t levelSelectedIndex = 1;
  float endPointScroll = 0;
  bool isSoundRunning = false;
  bool isPressed = false;

  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;

  // The refresh of the whole map.
  void playAnimationsOfLevel();
  void activeScrolView(int scrolViewNumber);
  void changeScrollValue(Level& button);
  // Once per controller: opens level levelNumber + 1 and refreshes the map.
  void LoadingScreen(int levelNumber);
  void Adshandler();
  void ActivateBuilding();

  // ---- Wallet bar, through the menu
  void showCoins();
  void showGems();
  void showCoinsWithAnimation();
  void showGemsWithAnimation();

  // ---- Target screens
  void showTargetScreen();
  void showTargetScreenBuffet();
  void hideTargetScreen();
  void hideTargetScreenBuffet();
  void commonDataOfTargetScreen();
  // Play on any of the three screens. A press while a level is already on its way does nothing: it
  // spends no second ticket and loads nothing twice.
  void clickOnPlayButtonOfTargetScreen();
  void clickOnUpgradeButton();
  void clickOnShowTargetContent();
  void HideTargetContent();
  void DisableArrow();
  // The bonus objective screen; num 1 or 2 picks its picture.
  void showObjectiveScreen(int num);

  // ---- Dialogs (the map's own in LevelManagerDialogs.cpp). Each opens and closes with two short
  // scale tweens and hides itself when the closing tween ends.
  // Why a level cannot be played: the information dialog with its text.
  void showInformationDialogue();
  void showEnergyLowMsg();
  // isLevel: a level short of stars; else a world short of keys.
  void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel);
  void ShowWhyLevelCantOpenAssetBundle();
  // The one-line sentence of a locked level or world, in the chosen language.
  static std::string lockedMessage(int requiredKeys, bool isLevel);
  void showNoJobAvailableDialogue();
  void clickOnOkbuttonOfFindJob();
  void OnSettingsButtonClicked();
  void clickOnOkbuttonOfSettings();
  void OnExitPopupOpenClicked();
  // Closes the exit dialog; the back key may open it again.
  void clickOnOkbuttonOfExit();
  // Quits the game; the saves are committed on the way out.
  void OnExitButtonClicked();
  // The close button of any map dialog: also hides the target screen's content.
  void clickOnCrossButtonOfDialogue(GameObject* dialogue);
  void ShowRewardedPopup();
  void ShowRewardedPopupCross();
  void ShowRewardedCoinsPopup();
  void ShowRewardedCoinsPopupCross();
  void ShowWhatsnewPopupPopup();
  // Page i (1 to 3) of the what's-new popup, the pages before it hidden; other numbers do nothing.
  void ShowWhatsnewNextPopupClicked(int i);
  void ShowWhatsnewPopupCross();
  void ShowLanguageSelectionPopup();
  void ShowLanguageSelectionCross();
  // The returning-player popup, for players who met the cold-drink tutorial.
  void ShowingPopup();
  void OnOldUsersPopupsClicekd();

  // ---- Worlds (LevelManagerWorlds.cpp)
  void ShowMapScrollbuttonsPopup();
  void ShowMapScrollbuttonsPopupCross();
  // Picks world i (1 to 5): the map scrolls to it and its popup follows; world 5 is only recorded.
  void ShowScrollPointFoodFactory(int i);
  void MoveScrollView();
  void ShowUnlockResturentPopup();
  void ShowUnlockResturentPopupMachineUnderConstruction(int index);
  void UnlockedLevelPopupCrossClicked();
  // Starts the picked world's first unfinished level; in a world finished up to its last level,
  // every level with a job left, each in turn.
  void ClickOnPlayLevelScrollableCallback();

  // ---- Buffet tables (LevelManagerBuffet.cpp)
  void ShowBuffetPopup();
  void ShowBuffetPopupCross();
  // The popup a buffet table offers when no ticket is left.
  void ShowRewardedTicketsPopup();
  void ShowRewardedTicketsPopupCross();

  // How often the start-up ran and the target screen opened in this scene; read by tests.
  int startUps = 0;
  int targetScreensShown = 0;

 private:
  void buffetStartUp();
  void decorations();
  void offerWheel();
  void offerDailyBonus();
  Routine setScrollValueLater(float value);
  Routine scrollToWorld(int i);
  Routine scrollAnimation(float waitSeconds);
  RoutineHandle scrollRoutine_;
  Routine loadSceneNextFrame();
  void showUpgradeButton();
  bool levelLoadStarted_ = false;
  ScrollRect* currentScrollBar() const;
  void openScreen(GameObject* screen);
};

}  // namespace zestoria
