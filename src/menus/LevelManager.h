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
class Level;
class MainMenu;
class MainMenuUI;
class NotificationExample;
class ScrollRect;
class SetProfileValues;
class Text;

// The map controller of the "Main Menu" scene: it refreshes the 150 level buttons from the stored
// progress each time the map is shown, scrolls the map to the current restaurant, offers the prize
// wheel at every seventh level and the daily bonus after level 3, and starts level 1 itself on a
// first run. Its start-up and per-frame work run only while it is enabled: the level buttons
// enable it once "TutorialStart" is stored, and on a first run the consent screen's answer does.
//
// A new controller is made with every load of "Main Menu" (docs/content.md, the menu scene), so its
// start-up runs at every menu load; it takes the level of the last target screen from the economy
// object's record, which survives the loads.
//
// The target screens and the map's dialogs are first versions: the fill, open and play of the
// target screens, and the information, no-job and tickets dialogs.
class LevelManager final : public Component {
  Z_COMPONENT(LevelManager)

 public:
  LevelManager();  // binds the delayed calls "Adshandler" and "ActivateBuilding"

  static inline Ref<LevelManager> instance;

  // ---- Collaborators
  Ref<MainMenu> mainMenu;
  Ref<MainMenuUI> mainMenuUi;
  std::vector<Ref<Level>> level;  // index + 1 is the level number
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
  Ref<GameObject> targetScreen, targetScreenBuffet;
  Ref<Text> textForLevelNumber, targetText, notificationText, timerText;
  Ref<GameObject> timeRedStrip;
  Ref<Image> timer, targetImage, sideTarget, fillerOfLevelCounter;
  std::vector<Ref<Image>> levelCounterStars;
  std::vector<std::string> levelCounterStarSprite;  // 0 empty, 1 earned
  std::vector<std::string> targetedIcons;           // 0 coins, 1 dishes, 2 thumbs up
  std::vector<std::string> sideTargetImages;        // by side-target number
  Ref<GameObject> centerPoint, leftPoint, rightPoint;

  // ---- Dialogs
  Ref<GameObject> BuffetPopup, TicketsPopup;
  Ref<GameObject> noJobAvaiableDialogue, informationDialogue;
  Ref<Text> informationDialogueText;

  // ---- State
  int32_t levelNumber = 0;
  int32_t subLevelNumber = 0;  // 0-based
  int32_t targetLTime = 0, targetLDishes = 0, targetLThumbsUp = 0, targetLCoins = 0, sideTargetNumber = 0;
  std::string targetTextForNotification, timerTextForNotification;
  int32_t worldNumber = 0;
  int32_t levelSelectedIndex = 1;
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
  void clickOnPlayButtonOfTargetScreen();

  // ---- Dialogs
  void showInformationDialogue();
  void showEnergyLowMsg();
  void ShowWhyLevelCantOpen(int requiredKeys, bool isLevel);
  void showNoJobAvailableDialogue();
  void clickOnOkbuttonOfFindJob();
  void ShowRewardedTicketsPopup();
  void ShowBuffetPopup();
  void clickOnCrossButtonOfDialogue(GameObject* dialogue);

  // How often the start-up ran and the target screen opened in this scene; read by tests.
  int startUps = 0;
  int targetScreensShown = 0;

 private:
  void buffetStartUp();
  void decorations();
  void offerWheel();
  void offerDailyBonus();
  Routine setScrollValueLater(float value);
  Routine loadSceneNextFrame();
  ScrollRect* currentScrollBar() const;
  void openScreen(GameObject* screen);
};

}  // namespace zestoria
