#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class MainMenuUI;
class Text;

// The map controller of the "Main Menu" scene. For now only the component itself: on a first run it
// waits disabled until the consent screen's answer enables it.
class LevelManager final : public Component {
  Z_COMPONENT(LevelManager)

 public:
  // ---- The map's dialogs (LevelManagerDialogs.cpp). Each opens and closes with two short scale
  // tweens and hides itself when the closing tween ends.
  Ref<GameObject> informationDialogue;
  Ref<Text> informationDialogueText;  // carries a LocalizedText
  Ref<GameObject> noJobAvaiableDialogue, SettingsDialogue, ExitDialogue;
  Ref<GameObject> targetContent;  // hidden by the generic close
  Ref<GameObject> RewardedPopup, RewardedCoinsPopup, WhatsnewPopup, LanguageSelection, OldUsersPopups;
  std::vector<Ref<GameObject>> WhatsNewSubParts;  // the what's-new pages 0 to 3
  Ref<MainMenuUI> mainMenuUi;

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
};

}  // namespace zestoria
