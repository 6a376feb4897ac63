#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class EnergyHandler;
class GameObject;
class Image;
class MainMenu;
class Text;

// The interface of the "Main Menu" scene: the wallet bar with its count-ups, the energy forwards,
// the settings fan with the sound and music toggles, the dialogs (settings, exit, game services,
// achievements, consent, language), the once-per-run splash, the free-coins video and its reward,
// the native ad slot, the links, and the load of a level's restaurant scene.
class MainMenuUI final : public Component {
  Z_COMPONENT(MainMenuUI)

 public:
  MainMenuUI();  // binds the delayed calls "DeactiveSplash" and "Adshandler"

  static inline const char* const kWatchVideoTag = "MainMenucheck";

  bool isSceneLoading = false;
  Ref<GameObject> LanguageSelectionSettingsPopup;
  Ref<MainMenu> mainMenu;
  Ref<EnergyHandler> energyHandler;
  Ref<GameObject> mainMenuScreen, levelSelectionScreen, loading;
  Ref<Text> texts;  // the loading percentage
  Ref<GameObject> store;  // the shop dialog
  Ref<GameObject> settingsButtons;  // parent of the fan; its children are the fan buttons
  Ref<GameObject> exitDialogue;
  std::vector<Ref<GameObject>> buttonsPosition;  // one target per fan button, in child order
  Ref<GameObject> settingDialogue, consentDialogue, gamecenterDialogue, achievementsDialogue;
  Ref<Image> fillLoadingImage;
  Ref<Image> sound, music;
  Ref<Image> coinsForShowOnBar, gemsForShowOnBar;
  Ref<Text> textForCoins, textForGems, gameVersion;
  std::vector<std::string> soundImages, musicImages;  // [0] on, [1] off
  std::vector<Ref<GameObject>> soundOnOf, musicOnOf;  // [0] shown while on, [1] while off
  bool toggleSettings = false;
  bool isOnLevelScreen = false;
  bool isEscapPressed = false;
  // [0], [1] the menu's panels, [2] the consent panel, [3] the language picker.
  std::vector<Ref<GameObject>> Objectsforchqange;
  Ref<GameObject> splash;
  Ref<GameObject> nativeAdObject;

  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onDestroy() override;

  // ---- Wallet bar
  void showCoins();
  void showGems();
  void showCoinsWithAnimation();
  void showGemswithAnimation();
  // The counter shows 1 to 39, one step every 0.03 s with a tick each, then the stored total.
  Routine countTotalCoins();
  Routine countTotalGems();

  // ---- Energy
  void showEnergy();
  void showEnergyOnScreen();
  void saveEnergyValues();

  // ---- Settings fan and toggles
  void clickOnSettingsButton();
  void moveButtonsBack();
  void clickOnMoreApp();
  void clickOnToggleSound();
  void clickOnToggleMusic();

  // ---- Dialogs
  void clickOnAboutUsOrShop(GameObject* dialogue);
  void clickOnCrossOfDialogues(GameObject* dialogue);
  void ClickOnCoinToPlus();
  void ClickOnGemsTopPlus();
  void clickOnPrivacyButton();
  void clickOnPlayOn();
  void clickOnQuitButton();
  void ShowWhyWorldCantOpen(int keysNeeded);

  // ---- Free coins
  void clickOnGetFreeCoins();
  void RewardedVideoComplete();

  // ---- Language
  void SetLanguge(const std::string& fileName);
  void SetLangugeSettingsPopup(const std::string& fileName);
  void btnChangeLanguage();

  // ---- Game services and achievements
  void clinkOnGameCenter();
  void signInGameCenter();
  void signOutGameCenter();
  void closeGameCenterDialogue();
  void clickOnShowLeaderBoadCoins();
  void clickOnShowLeaderBoadGems();
  void clickOnShowAchievments();
  void clickOnHideAchievments();
  void showAchievements();
  void hideAchievements();

  // ---- Home and links
  void clickOnHomeButton();
  void clickOnLinkButtons(const std::string& link);
  void ContactUsClicked();
  void OnRateUsClicked();

  // ---- Delayed calls
  void DeactiveSplash();
  void Adshandler();

  // ---- The level's restaurant scene
  void loadScene();
  Routine LoadScene();
  // The restaurant scene of a level.
  static const char* sceneForLevel(int levelNumber);

 private:
  Routine countUp(Ref<Text> label, Ref<Image> icon, bool coins);
  Routine doOffObjects(Ref<GameObject> button);
  void toggle(const std::string& key, const std::vector<Ref<GameObject>>& markers);
  void openDialog(GameObject* dialogue);
};

}  // namespace zestoria
