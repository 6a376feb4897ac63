// The map's dialogs of LevelManager: the information, no-job, settings and exit dialogs, the
// generic close and the simple popups.
#include <string>

#include "data/GameConstants.h"
#include "level/DialogTweens.h"
#include "level/Tutorial.h"
#include "menus/LevelManager.h"
#include "menus/LocalizationManager.h"
#include "menus/LocalizedText.h"
#include "menus/MainMenuUI.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {
using Step = DialogTweens::Step;

const char* const kEnergyLowKey = "You don't have enough energy to play this level, Buy some energy";
const char* const kAssetBundleKey = "Asset Downloading Required";
const char* const kYouNeedKey = "You need";
const char* const kKeysToPlayKey = "keys to play";
const char* const kPlayPreviousKey = "Play the previous levels";
const char* const kOpenWorldKey = "openWorld";

// The information, no-job and exit dialogs open alike; the settings dialog has its own numbers.
constexpr Step kPopGrow{Vec3::all(1.2f), 0.2f};
constexpr Step kPopSettle{Vec3::all(1.0f), 1.5f, Ease::OutElastic};
constexpr Step kPopCloseSettle{Vec3::all(1.0f), 0.2f};
constexpr Step kSettingsGrow{Vec3::all(0.75f), 0.1f};
constexpr Step kSettingsSettle{Vec3::all(0.85f), 0.5f};
constexpr Vec3 kSettingsClosed = Vec3::all(0.75f);
constexpr Step kCrossGrow{Vec3::all(1.02f), 0.2f};
constexpr Step kCrossSettle{Vec3::all(1.0f), 0.2f};

// A simple popup (no parent layer): open to `grow` over `growSeconds`, then to `settle` over 0.3 s
// with an out-back ease; close to `close` over 0.2 s, then hidden.
struct PopupScales {
  float grow, growSeconds, settle, close;
};
constexpr float kPopupSettleSeconds = 0.3f;
constexpr float kPopupCloseSeconds = 0.2f;
constexpr PopupScales kRewardedPopup{0.85f, 0.5f, 0.9f, 0.85f};
constexpr PopupScales kRewardedCoinsPopup{0.9f, 0.5f, 0.9f, 0.85f};
constexpr PopupScales kWhatsnewPopup{0.95f, 0.5f, 0.85f, 0.9f};
constexpr PopupScales kLanguageSelection{0.85f, 0.5f, 0.85f, 0.75f};

SoundManager* sound() { return SoundManager::instance.get(); }

void buttonAndPopUpSounds() {
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popUpSound(1);
  }
}

void hide(GameObject* object) {
  if (object) object->setActive(false);
}

// Shows the dialog's parent layer and the dialog and runs its opening chain.
void openWithLayer(const Ref<GameObject>& dialog, Step first, Step second) {
  if (!dialog) {
    Log::error("LevelManager: a map dialog is missing from the scene.");
    return;
  }
  DialogTweens::stop(dialog.get());
  DialogTweens::open(dialog.get(), first, second, nullptr);
}

// Runs the closing chain, then hides the dialog and its parent layer.
void closeWithLayer(const Ref<GameObject>& dialog, Step first, Step second) {
  if (!dialog) return;
  DialogTweens::stop(dialog.get());
  Ref<GameObject> target = dialog;
  DialogTweens::chain(dialog.get(), first, second, [target] {
    if (!target) return;
    hide(target->parent());
    target->setActive(false);
  });
}

void openPopup(const Ref<GameObject>& popup, const PopupScales& scales) {
  if (!popup) {
    Log::error("LevelManager: a map popup is missing from the scene.");
    return;
  }
  DialogTweens::stop(popup.get());
  popup->setActive(true);
  DialogTweens::chain(popup.get(), {Vec3::all(scales.grow), scales.growSeconds},
                      {Vec3::all(scales.settle), kPopupSettleSeconds, Ease::OutBack}, nullptr);
}

void closePopup(const Ref<GameObject>& popup, const PopupScales& scales) {
  if (!popup) return;
  DialogTweens::stop(popup.get());
  Ref<GameObject> target = popup;
  Tweens::scale(popup.get(), scales.close, kPopupCloseSeconds).onComplete([target] { hide(target.get()); });
}

// Writes the message into the information dialog's label once the dialog is shown, so the label's
// own translation on showing (its authored text) comes first and does not replace it. A translated
// message is an English key that the label translates; a composed one is already in the chosen
// language, and the label's translation stays off while it shows, so it is not looked up as a key.
void writeMessage(const Ref<Text>& label, const std::string& text, bool translate) {
  if (!label) {
    Log::error("LevelManager: the information dialog has no label.");
    return;
  }
  LocalizedText* translation = label->getComponent<LocalizedText>();
  if (translation) translation->setEnabled(translate);
  label->setText(text);
  if (translate && translation) translation->updateText();
}

// The chosen language's text; without a language manager (a scene built alone) the English key.
std::string localized(const char* key) {
  if (std::optional<std::string> value = LocalizationManager::lookUp(key)) return *value;
  Log::warning(str("LevelManager: no language manager runs; '", key, "' stays in English."));
  return key;
}
}  // namespace

void LevelManager::showInformationDialogue() {
  if (SoundManager* s = sound()) s->popUpSound(1);
  openWithLayer(informationDialogue, kPopGrow, kPopSettle);
}

void LevelManager::showEnergyLowMsg() {
  showInformationDialogue();
  writeMessage(informationDialogueText, kEnergyLowKey, true);
}

void LevelManager::ShowWhyLevelCantOpenAssetBundle() {
  showInformationDialogue();
  writeMessage(informationDialogueText, kAssetBundleKey, true);
}

std::string LevelManager::lockedMessage(int requiredKeys, bool isLevel) {
  // Joined with nothing in between: each language's texts carry their own spaces and stops.
  std::string message = localized(kYouNeedKey) + std::to_string(requiredKeys) + localized(kKeysToPlayKey);
  if (!isLevel) message += localized(kOpenWorldKey) + localized(kPlayPreviousKey);
  return message;
}

void LevelManager::ShowWhyLevelCantOpen(int requiredKeys, bool isLevel) {
  showInformationDialogue();
  writeMessage(informationDialogueText, lockedMessage(requiredKeys, isLevel), false);
}

void LevelManager::showNoJobAvailableDialogue() {
  buttonAndPopUpSounds();
  openWithLayer(noJobAvaiableDialogue, kPopGrow, kPopSettle);
}

void LevelManager::clickOnOkbuttonOfFindJob() {
  buttonAndPopUpSounds();
  closeWithLayer(noJobAvaiableDialogue, kPopGrow, kPopCloseSettle);
}

void LevelManager::OnSettingsButtonClicked() {
  buttonAndPopUpSounds();
  openWithLayer(SettingsDialogue, kSettingsGrow, kSettingsSettle);
}

void LevelManager::clickOnOkbuttonOfSettings() {
  buttonAndPopUpSounds();
  if (!SettingsDialogue) return;
  DialogTweens::stop(SettingsDialogue.get());
  SettingsDialogue->transform().setLocalScale(kSettingsClosed);  // via 0.85, at once
  hide(SettingsDialogue->parent());
  SettingsDialogue->setActive(false);
}

void LevelManager::OnExitPopupOpenClicked() {
  buttonAndPopUpSounds();
  openWithLayer(ExitDialogue, kPopGrow, kPopSettle);
}

void LevelManager::clickOnOkbuttonOfExit() {
  if (mainMenuUi) mainMenuUi->isEscapPressed = false;
  buttonAndPopUpSounds();
  closeWithLayer(ExitDialogue, kPopGrow, kPopCloseSettle);
}

void LevelManager::OnExitButtonClicked() { Engine::current().quit(); }

void LevelManager::clickOnCrossButtonOfDialogue(GameObject* dialogue) {
  if (Tutorial* guide = Tutorial::instance.get()) guide->offTutorial();
  if (SoundManager* s = sound()) {
    s->buttonSound(1);
    s->popDownSound(1);
  }
  if (!dialogue) return;
  DialogTweens::stop(dialogue);
  Ref<GameObject> target(dialogue);
  Ref<GameObject> content = targetContent;
  DialogTweens::chain(dialogue, kCrossGrow, kCrossSettle, [target, content] {
    hide(content.get());
    if (!target) return;
    hide(target->parent());
    target->setActive(false);
  });
}

void LevelManager::ShowRewardedPopup() { openPopup(RewardedPopup, kRewardedPopup); }
void LevelManager::ShowRewardedPopupCross() { closePopup(RewardedPopup, kRewardedPopup); }
void LevelManager::ShowRewardedCoinsPopup() { openPopup(RewardedCoinsPopup, kRewardedCoinsPopup); }
void LevelManager::ShowRewardedCoinsPopupCross() { closePopup(RewardedCoinsPopup, kRewardedCoinsPopup); }
void LevelManager::ShowWhatsnewPopupPopup() { openPopup(WhatsnewPopup, kWhatsnewPopup); }
void LevelManager::ShowWhatsnewPopupCross() { closePopup(WhatsnewPopup, kWhatsnewPopup); }
void LevelManager::ShowLanguageSelectionPopup() { openPopup(LanguageSelection, kLanguageSelection); }
void LevelManager::ShowLanguageSelectionCross() { closePopup(LanguageSelection, kLanguageSelection); }

void LevelManager::ShowWhatsnewNextPopupClicked(int i) {
  if (i < 1 || i > 3) return;
  for (int page = 0; page < i; ++page)
    if (static_cast<size_t>(page) < WhatsNewSubParts.size()) hide(WhatsNewSubParts[page].get());
  if (static_cast<size_t>(i) < WhatsNewSubParts.size() && WhatsNewSubParts[i]) WhatsNewSubParts[i]->setActive(true);
}

void LevelManager::ShowingPopup() {
  if (Prefs::getInt(GameConstants::coldDrinkToturial, 0) == 1 && OldUsersPopups) OldUsersPopups->setActive(true);
}

void LevelManager::OnOldUsersPopupsClicekd() { hide(OldUsersPopups.get()); }

}  // namespace zestoria
