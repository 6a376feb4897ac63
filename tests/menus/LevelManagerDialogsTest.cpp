// The map's dialogs: the information dialog's messages, the dialogs with a parent layer, the
// generic close, the simple popups and the information pages.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/GameConstants.h"
#include "level/Tutorial.h"
#include "menus/ComingUpThings.h"
#include "menus/LanguageAssets.h"
#include "menus/LevelManager.h"
#include "menus/LocalizationManager.h"
#include "menus/LocalizedText.h"
#include "menus/MainMenuUI.h"
#include "platform/Animator.h"
#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Text.h"

namespace zestoria::test {
namespace {

// The text expected on screen when the loaded language file has no entry for a key. It stands in
// for the message itself, so a dialog in an incomplete language still opens.
const char* kMissing = "Localized text not found";
const char* kEnergyLow = "You don't have enough energy to play this level, Buy some energy";

// Wires a LevelManager by hand to bare objects instead of loading the menu scene, so each test
// sees only the dialogs built here. Dialogs made by dialog() have a parent layer that must open
// and close with them; the popups created in the loop have none and are hidden through their own
// flag.
class LevelManagerDialogsTest : public EngineTest {
 protected:
  LevelManagerDialogsTest() {
    Services::useRecorders();
    // The instance is static and outlives a test. It is cleared here and again in the destructor,
    // because load() creates a manager only when none is set and would otherwise use one left by
    // an earlier test.
    LocalizationManager::instance = {};
    GameConstants::selectedLanguage = 0;
    // A language with its own spaces, and without the energy message.
    assets.write("localizedText_korean.json", R"({"items": [
        {"key": "You need", "value": "필요:"}, {"key": "keys to play", "value": "개 열쇠"},
        {"key": "Information", "value": "정보"}, {"key": "Asset Downloading Required", "value": "다운로드 필요"}]})");
    GameObject* map = engine.createObject("Map");
    levels = map->addComponent<LevelManager>();
    levels->mainMenuUi = map->addComponent<MainMenuUI>();
    levels->informationDialogue = dialog("InformationDialog");
    // The label is created under a layer that is already off, so its LocalizedText does not start
    // until a test opens the dialog, by which time the message has been written.
    GameObject* text = engine.createObject("InformationText", levels->informationDialogue.get());
    levels->informationDialogueText = text->addComponent<Text>("Information");
    text->addComponent<LocalizedText>();
    levels->noJobAvaiableDialogue = dialog("NoJobDialog");
    levels->SettingsDialogue = dialog("SettingsDialog");
    levels->ExitDialogue = dialog("ExitDialog");
    levels->targetContent = engine.createObject("TargetContent");
    for (Ref<GameObject>* popup : {&levels->RewardedPopup, &levels->RewardedCoinsPopup, &levels->WhatsnewPopup,
                                   &levels->LanguageSelection, &levels->OldUsersPopups}) {
      *popup = engine.createObject("Popup");
      (*popup)->setActive(false);
    }
    // Four pages give the valid indices 0 to 3. Their popup is hidden, so tests must read a page's
    // own activeSelf; activeInHierarchy would be false for each of them.
    for (int page = 0; page < 4; ++page)
      levels->WhatsNewSubParts.push_back(engine.createObject("Page", levels->WhatsnewPopup.get()));
    step();
  }
  ~LevelManagerDialogsTest() override {
    LocalizationManager::instance = {};
    GameConstants::selectedLanguage = 0;
  }

  // A hidden dialog in a hidden layer of its own.
  GameObject* dialog(const std::string& name) {
    // Only the layer is switched off; the dialog's own flag is left alone. Opening therefore has
    // to turn the layer on, or the dialog stays invisible although it counts as active.
    GameObject* layer = engine.createObject(name + "Layer");
    GameObject* d = engine.createObject(name, layer);
    layer->setActive(false);
    return d;
  }
  void load(const char* file) {
    // A second call within one test keeps the same manager and only changes its texts, as when a
    // player switches language while the map is open.
    if (!LocalizationManager::instance) engine.createObject("Languages")->addComponent<LocalizationManager>();
    LocalizationManager::instance->LoadLocalizedText(file);
  }
  // Checks the two flags separately, so a dialog switched on inside a layer that is still off does
  // not pass as shown.
  static bool shownWithLayer(const Ref<GameObject>& d) { return d->activeSelf() && d->parent()->activeSelf(); }
  std::string message() const { return levels->informationDialogueText->text(); }

  LanguageAssets assets;
  LevelManager* levels = nullptr;
};

// The spaces around the number belong to the language's texts. The Korean entries carry none, so
// "필요:", 12 and "개 열쇠" must join directly; a space added by the code would break the expected
// text.
TEST_F(LevelManagerDialogsTest, ALockedLevelNamesTheStarsBetweenTheTwoTextsWithNothingAdded) {
  load("localizedText_korean.json");
  levels->ShowWhyLevelCantOpen(12, true);
  EXPECT_EQ(message(), "필요:12개 열쇠");
  EXPECT_TRUE(shownWithLayer(levels->informationDialogue));
  stepSeconds(2);  // the label starts: the sentence is no key, and is not looked up as one
  EXPECT_EQ(message(), "필요:12개 열쇠");
}

// Passing false selects the sentence for a whole world, with its advice to play earlier levels;
// true gives the one for a single level.
TEST_F(LevelManagerDialogsTest, ALockedWorldSaysHowManyKeysAndWhereToGetThem) {
  load("localizedText_en.json");
  levels->ShowWhyLevelCantOpen(30, false);
  EXPECT_EQ(message(), "You need 30 keys to play in this world. Play the previous levels.");
}

// The dialog's label wakes when the dialog first shows, as it does in the menu scene.
TEST_F(LevelManagerDialogsTest, EachMessageIsTranslatedEveryTimeTheDialogOpens) {
  struct Case {
    const char* file;
    const char* download;
    const char* energy;
  };
  const Case cases[] = {
      {"localizedText_en.json", "Asset Downloading Required", kEnergyLow},
      {"localizedText_korean.json", "다운로드 필요", kMissing},  // the file lacks the energy message
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    load(c.file);
    // The energy message comes twice with the locked sentence between them. That sentence is built
    // text and no key, so the last round proves that showing it does not stop the next message
    // from being translated.
    const std::function<void()> messages[] = {[&] { levels->ShowWhyLevelCantOpenAssetBundle(); },
                                              [&] { levels->showEnergyLowMsg(); },
                                              [&] { levels->ShowWhyLevelCantOpen(3, true); },
                                              [&] { levels->showEnergyLowMsg(); }};
    // Built after load(), since lockedMessage() must give its sentence in the language of this
    // round.
    const std::string shown[] = {c.download, c.energy, LevelManager::lockedMessage(3, true), c.energy};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      messages[i]();
      stepSeconds(2);
      EXPECT_EQ(message(), shown[i]);
      levels->clickOnCrossButtonOfDialogue(levels->informationDialogue.get());
      // The close has to finish before the next message, so that each round tests a real
      // reopening.
      stepSeconds(1);
      EXPECT_FALSE(levels->informationDialogue->activeInHierarchy());
    }
  }
}

TEST_F(LevelManagerDialogsTest, DialogsWithALayerOpenAndCloseWithTheirNumbers) {
  struct Case {
    const char* what;
    Ref<GameObject> dialog;
    std::function<void()> open, close;
    float openScale;
    // True when the dialog's own flag goes off inside the close call. Otherwise it stays on while
    // the closing animation runs, and goes off within half a second.
    bool closedAtOnce;
  };
  const Case cases[] = {
      {"no job", levels->noJobAvaiableDialogue, [&] { levels->showNoJobAvailableDialogue(); },
       [&] { levels->clickOnOkbuttonOfFindJob(); }, 1.0f, false},
      {"settings", levels->SettingsDialogue, [&] { levels->OnSettingsButtonClicked(); },
       [&] { levels->clickOnOkbuttonOfSettings(); }, 0.85f, true},
      {"exit", levels->ExitDialogue, [&] { levels->OnExitPopupOpenClicked(); },
       [&] { levels->clickOnOkbuttonOfExit(); }, 1.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    EXPECT_TRUE(shownWithLayer(c.dialog));
    stepSeconds(2);
    EXPECT_FLOAT_EQ(c.dialog->transform().localScale().x, c.openScale);
    c.close();
    // No frame runs between the close and this check: settings must already be off, while no job
    // and exit must still be on.
    EXPECT_EQ(c.dialog->activeSelf(), !c.closedAtOnce);
    stepSeconds(0.5);
    EXPECT_FALSE(c.dialog->activeSelf());
    EXPECT_FALSE(c.dialog->parent()->activeSelf());
  }
}

// The flag is set by hand, as if the back key had been used. If OK left it set, the key would stay
// blocked after the dialog closed.
TEST_F(LevelManagerDialogsTest, TheExitDialogsOkLetsTheBackKeyOpenItAgain) {
  levels->mainMenuUi->isEscapPressed = true;
  levels->OnExitPopupOpenClicked();
  levels->clickOnOkbuttonOfExit();
  EXPECT_FALSE(levels->mainMenuUi->isEscapPressed);
}

// No frame follows the click, so the pending value must be committed within the call that requests
// the quit.
TEST_F(LevelManagerDialogsTest, TheExitButtonQuitsWithTheSavesCommitted) {
  Prefs::setInt("unsaved", 1);
  levels->OnExitButtonClicked();
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_FALSE(engine.prefs().hasPendingChanges());
}

TEST_F(LevelManagerDialogsTest, TheGenericCloseAlsoHidesTheTargetContentAndTheHint) {
  auto* guide = engine.createObject("Guide")->addComponent<Tutorial>();
  // Gives the new Tutorial a frame to start before the close has to find it.
  step();
  levels->showNoJobAvailableDialogue();
  stepSeconds(2);
  levels->clickOnCrossButtonOfDialogue(levels->noJobAvaiableDialogue.get());
  // The hint is dismissed in the call itself, exactly once; the dialog, its layer and the target
  // content are checked after the closing time.
  EXPECT_EQ(guide->offTutorialCalls, 1);
  stepSeconds(0.5);
  EXPECT_FALSE(levels->noJobAvaiableDialogue->activeSelf());
  EXPECT_FALSE(levels->noJobAvaiableDialogue->parent()->activeSelf());
  EXPECT_FALSE(levels->targetContent->activeSelf());
}

TEST_F(LevelManagerDialogsTest, SimplePopupsGrowSettleAndShrinkByTheirNumbers) {
  struct Case {
    const char* what;
    Ref<GameObject> popup;
    std::function<void()> open, close;
    // Scales after the opening growth, after settling and at the end of the close. What's new goes
    // 0.95, 0.85, 0.9, so its close ends larger than it settled. The underscore keeps the number
    // apart from the close callback.
    float grow, settle, close_;
  };
  const Case cases[] = {
      {"rewarded", levels->RewardedPopup, [&] { levels->ShowRewardedPopup(); }, [&] { levels->ShowRewardedPopupCross(); },
       0.85f, 0.9f, 0.85f},
      {"rewarded coins", levels->RewardedCoinsPopup, [&] { levels->ShowRewardedCoinsPopup(); },
       [&] { levels->ShowRewardedCoinsPopupCross(); }, 0.9f, 0.9f, 0.85f},
      {"what's new", levels->WhatsnewPopup, [&] { levels->ShowWhatsnewPopupPopup(); },
       [&] { levels->ShowWhatsnewPopupCross(); }, 0.95f, 0.85f, 0.9f},
      {"language", levels->LanguageSelection, [&] { levels->ShowLanguageSelectionPopup(); },
       [&] { levels->ShowLanguageSelectionCross(); }, 0.85f, 0.85f, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    EXPECT_TRUE(c.popup->activeSelf());
    stepSeconds(0.5);  // the grow takes 0.5 s
    EXPECT_FLOAT_EQ(c.popup->transform().localScale().x, c.grow);
    stepSeconds(0.35);  // the settle 0.3 s, from the next frame
    EXPECT_FLOAT_EQ(c.popup->transform().localScale().x, c.settle);
    c.close();
    // The popup must still be active 0.1 s into the close and gone by 0.25 s; its last scale
    // remains readable once it is hidden.
    stepSeconds(0.1);
    EXPECT_TRUE(c.popup->activeSelf());
    stepSeconds(0.15);
    EXPECT_FLOAT_EQ(c.popup->transform().localScale().x, c.close_);
    EXPECT_FALSE(c.popup->activeSelf());
  }
}

TEST_F(LevelManagerDialogsTest, AWhatsNewPageChosenDirectlyHidesThePagesBeforeIt) {
  levels->ShowWhatsnewNextPopupClicked(3);
  for (int page = 0; page < 3; ++page) EXPECT_FALSE(levels->WhatsNewSubParts[page]->activeSelf()) << page;
  EXPECT_TRUE(levels->WhatsNewSubParts[3]->activeSelf());
  // Page 0 is switched back on as a marker. Index 4 lies past the last page and -1 before the
  // first; these and 0 must be ignored, or page 0 would be hidden again.
  levels->WhatsNewSubParts[0]->setActive(true);
  for (int other : {0, 4, -1}) levels->ShowWhatsnewNextPopupClicked(other);
  EXPECT_TRUE(levels->WhatsNewSubParts[0]->activeSelf());
}

// The stored tutorial value is read on each call, so the same map shows nothing at first and the
// popup once the value is 1.
TEST_F(LevelManagerDialogsTest, ReturningPlayersAreThoseWhoMetTheColdDrinkTutorial) {
  levels->ShowingPopup();
  EXPECT_FALSE(levels->OldUsersPopups->activeSelf());
  Prefs::setInt(GameConstants::coldDrinkToturial, 1);
  levels->ShowingPopup();
  EXPECT_TRUE(levels->OldUsersPopups->activeSelf());
  levels->OnOldUsersPopupsClicekd();
  EXPECT_FALSE(levels->OldUsersPopups->activeSelf());
}

TEST_F(LevelManagerDialogsTest, AnInformationPageOpensStopsItsCallAndClosesWithItsLayer) {
  GameObject* layer = engine.createObject("PageLayer");
  GameObject* page = engine.createObject("Page", layer);
  // With the layer off, the activeInHierarchy check after the tap passes only if opening also
  // turns the layer on.
  layer->setActive(false);
  GameObject* button = engine.createObject("ComingUp");
  auto* coming = button->addComponent<ComingUpThings>();
  coming->pageToOpen = page;
  coming->animatorToOFF = button->addComponent<Animator>();
  coming->tapOnOpenPage();
  EXPECT_TRUE(page->activeInHierarchy());
  EXPECT_FALSE(coming->animatorToOFF->enabled());
  stepSeconds(0.5);
  EXPECT_FLOAT_EQ(page->transform().localScale().x, 1.0f);
  coming->clickOnCrossButtonOfPage();
  stepSeconds(0.5);
  // The page shrinks to 0.3 before it and its layer go off, so a later opening starts from that
  // scale unless it sets its own.
  EXPECT_FLOAT_EQ(page->transform().localScale().x, 0.3f);
  EXPECT_FALSE(page->activeSelf());
  EXPECT_FALSE(layer->activeSelf());
}

}  // namespace
}  // namespace zestoria::test
