// The language manager: the language table, loading and its failures, the stored choice, and the
// menu panels it switches between the first-run picker and the menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/GameConstants.h"
#include "menus/LanguageAssets.h"
#include "menus/LocalizationManager.h"
#include "menus/LocalizedText.h"
#include "menus/MainMenuUI.h"
#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/RecordingApplicationServices.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "services/Consent.h"

namespace zestoria::test {
namespace {

const std::string kEnglish = R"({"items": [{"key": "Play", "value": "Play"}, {"key": "Shop", "value": "Shop"}]})";
const std::string kKorean = R"({"items": [{"key": "Play", "value": "플레이"}, {"key": "Shop", "value": "상점"}]})";
const std::string kJapanese = R"({"items": [{"key": "Play", "value": "プレイ"}, {"key": "Shop", "value": "ショップ"}]})";

// The panels of one menu scene and its manager, made the way the scene builder makes them: every
// reference set before the objects wake.
struct Menu {
  LocalizationManager* manager = nullptr;
  GameObject* panels[4] = {};
  Text* playLabel = nullptr;  // a marked label on the first content panel
};

class LocalizationManagerTest : public EngineTest {
 protected:
  LocalizationManagerTest() {
    Services::useRecorders();
    LocalizationManager::instance = {};
    GameConstants::selectedLanguage = 0;
    Consent::firstRunOnly = true;
    assets.write("localizedText_en.json", kEnglish);
    assets.write("localizedText_korean.json", kKorean);
    assets.write("localizedText_japanes.json", kJapanese);
  }
  ~LocalizationManagerTest() override {
    LocalizationManager::instance = {};
    GameConstants::selectedLanguage = 0;
    Consent::firstRunOnly = true;
  }

  Menu makeMenu() {
    Menu menu;
    Engine::BuildScope scope(engine);
    const char* names[4] = {"MenuContent", "MenuButtons", "ConsentPanel", "LanguagePicker"};
    for (size_t i = 0; i < 4; ++i) menu.panels[i] = engine.createObject(names[i]);
    GameObject* play = engine.createObject("PlayText", menu.panels[0]);
    menu.playLabel = play->addComponent<Text>("Play");
    play->addComponent<LocalizedText>();
    auto* ui = engine.createObject("MainMenuUI")->addComponent<MainMenuUI>();
    for (GameObject* panel : menu.panels) ui->Objectsforchqange.emplace_back(panel);
    menu.manager = engine.createObject("LocalizationManager")->addComponent<LocalizationManager>();
    return menu;
  }
  static std::vector<bool> shown(const Menu& menu) {
    std::vector<bool> out;
    for (GameObject* p : menu.panels) out.push_back(p->activeSelf());
    return out;
  }
  static std::string storedFile() { return Prefs::getString(GameConstants::isSeletedLanguage, "(absent)"); }
  static int storedChoice() { return Prefs::getInt(GameConstants::isLanguageSelected, -1); }
  static RecordingApplicationServices& app() { return *Services::recordedApplication(); }

  LanguageAssets assets;
};

using Panels = std::vector<bool>;
const Panels kPickerOnly = {false, false, false, true};
const Panels kMenuAndConsent = {true, true, true, false};
const Panels kMenuOnly = {true, true, false, false};

TEST_F(LocalizationManagerTest, EachLanguageFileSelectsItsResourceAndIndex) {
  Menu menu = makeMenu();
  step();
  for (const auto& language : LocalizationManager::languages()) {
    assets.write(std::string(language.fileName), R"({"items": [{"key": "Play", "value": ")" +
                                                     std::string(language.resource) + R"("}]})");
    menu.manager->LoadLocalizedText(std::string(language.fileName));
    EXPECT_EQ(GameConstants::selectedLanguage, language.index) << language.fileName;
    EXPECT_EQ(menu.manager->GetLocalizedValue("Play"), language.resource);
    EXPECT_EQ(storedFile(), language.fileName);
  }
}

// Texts code writes itself (a prize, a price) are never the missing-text line: English until a
// file is loaded and for a key the file lacks.
TEST_F(LocalizationManagerTest, CodeWrittenTextsFallBackToTheirEnglishKey) {
  EXPECT_EQ(LocalizationManager::textFor("Shop"), "Shop");  // no manager runs
  Menu menu = makeMenu();
  step();
  EXPECT_EQ(LocalizationManager::textFor("Shop"), "Shop");  // nothing loaded yet
  menu.manager->LoadLocalizedText("localizedText_korean.json");
  EXPECT_EQ(LocalizationManager::textFor("Shop"), "상점");
  EXPECT_EQ(LocalizationManager::textFor("300 Coins"), "300 Coins");
}

TEST_F(LocalizationManagerTest, KoreanLoadsItsResourceStoresItsNameAndTranslatesTheMenu) {
  Menu menu = makeMenu();
  step();
  menu.manager->LoadLocalizedText("localizedText_korean.json");
  step();  // the menu's labels start now that their panel is shown
  EXPECT_EQ(GameConstants::selectedLanguage, 2);
  EXPECT_EQ(storedFile(), "localizedText_korean.json");
  EXPECT_EQ(storedChoice(), 1);
  EXPECT_EQ(menu.manager->GetLocalizedValue("Shop"), "상점");
  ASSERT_EQ(menu.manager->LData.items.size(), 2u);
  EXPECT_EQ(menu.manager->LData.items[1].value, "상점");
  EXPECT_TRUE(menu.manager->GetIsReady());
  EXPECT_TRUE(menu.manager->isLoad);
  EXPECT_EQ(menu.playLabel->text(), "플레이");
  // The busy indicator of the load is stopped when the load ends.
  EXPECT_EQ(app().calls, (std::vector<std::string>{"busy 1", "busy 0"}));
  EXPECT_FALSE(app().busyIndicatorShown);
}

TEST_F(LocalizationManagerTest, AFirstRunShowsOnlyThePickerAndLabelsKeepTheirTexts) {
  Menu menu = makeMenu();
  step();
  EXPECT_EQ(shown(menu), kPickerOnly);
  EXPECT_FALSE(menu.manager->isLoad);
  EXPECT_FALSE(menu.manager->GetIsReady());
  EXPECT_EQ(menu.playLabel->text(), "Play");
  // A lookup before any load answers the missing-text string.
  EXPECT_EQ(menu.manager->GetLocalizedValue("Play"), "Localized text not found");
}

TEST_F(LocalizationManagerTest, APickStoresTheChoiceAndShowsTheMenuWithConsentWhileItIsOpen) {
  struct Case {
    int consent;
    bool firstRunOnly;
    Panels expected;
  };
  for (const Case& c : {Case{0, true, kMenuAndConsent}, Case{1, true, kMenuAndConsent}, Case{2, true, kMenuOnly},
                        Case{0, false, kMenuOnly}}) {
    Prefs::deleteAll();
    LocalizationManager::instance = {};
    Prefs::setInt("ConsentValue", c.consent);
    Consent::firstRunOnly = c.firstRunOnly;
    Menu menu = makeMenu();
    step();
    menu.manager->LoadLocalizedText("localizedText_japanes.json");
    step();
    EXPECT_EQ(shown(menu), c.expected) << "consent " << c.consent << ", first run only " << c.firstRunOnly;
    EXPECT_EQ(storedChoice(), 1);
    EXPECT_EQ(storedFile(), "localizedText_japanes.json");
    EXPECT_EQ(menu.playLabel->text(), "プレイ");
    engine.destroy(menu.manager->gameObject());
    engine.destroy(menu.manager->mmu->gameObject());
    for (GameObject* p : menu.panels) engine.destroy(p);
    step();
  }
}

TEST_F(LocalizationManagerTest, ALaterRunLoadsTheStoredFileAtStartAndShowsNoPicker) {
  Prefs::setInt(GameConstants::isLanguageSelected, 1);
  Prefs::setString(GameConstants::isSeletedLanguage, "localizedText_korean.json");
  Prefs::setInt("ConsentValue", 2);
  Menu menu = makeMenu();
  EXPECT_FALSE(menu.panels[3]->activeSelf());  // hidden at creation, before any start
  step();
  EXPECT_EQ(shown(menu), kMenuOnly);
  EXPECT_EQ(GameConstants::selectedLanguage, 2);
  EXPECT_EQ(menu.playLabel->text(), "플레이");
  EXPECT_FALSE(app().busyIndicatorShown);
}

TEST_F(LocalizationManagerTest, TwoChangesInOneRunLeaveTheLastFileStoredAndItsIndexSet) {
  Menu menu = makeMenu();
  step();
  menu.manager->LoadLocalizedText("localizedText_korean.json");
  step();
  EXPECT_EQ(menu.playLabel->text(), "플레이");
  // The label has started: the second load translates it again at once.
  menu.manager->LoadLocalizedText("localizedText_japanes.json");
  EXPECT_EQ(storedFile(), "localizedText_japanes.json");
  EXPECT_EQ(GameConstants::selectedLanguage, 1);
  EXPECT_EQ(menu.manager->GetLocalizedValue("Shop"), "ショップ");
  EXPECT_EQ(menu.playLabel->text(), "プレイ");
}

TEST_F(LocalizationManagerTest, ChangingTheLanguageReopensThePickerAndTheNextPickTranslatesAgain) {
  Menu menu = makeMenu();
  step();
  menu.manager->LoadLocalizedText("localizedText_korean.json");
  step();
  Prefs::setInt(GameConstants::isLanguageSelected, 0);  // as the change-language button does
  menu.manager->chandobject();
  EXPECT_EQ(shown(menu), kPickerOnly);
  menu.manager->LoadLocalizedText("localizedText_japanes.json");
  EXPECT_EQ(shown(menu), kMenuAndConsent);
  EXPECT_EQ(menu.playLabel->text(), "プレイ");
}

// A repeated key used to stop the load: no panels switched, the choice stored anyway, and every
// later run showed the missing-text string.
TEST_F(LocalizationManagerTest, ARepeatedKeyIsLoggedAndItsFirstValueKept) {
  assets.write("localizedText_korean.json",
               R"({"items": [{"key": "Play", "value": "플레이"}, {"key": "Play", "value": "again"},
                             {"key": "Shop", "value": "상점"}]})");
  Menu menu = makeMenu();
  step();
  LogCapture log;
  menu.manager->LoadLocalizedText("localizedText_korean.json");
  EXPECT_TRUE(log.contains("repeats the key 'Play'"));
  EXPECT_EQ(menu.manager->GetLocalizedValue("Play"), "플레이");
  EXPECT_EQ(menu.manager->GetLocalizedValue("Shop"), "상점");
  EXPECT_EQ(shown(menu), kMenuAndConsent);
  EXPECT_EQ(storedFile(), "localizedText_korean.json");
  EXPECT_TRUE(menu.manager->GetIsReady());
}

// The choice used to be stored before the load, so a missing or unreadable file left every later
// run without texts and without the picker. Now such a file loads English and only a load that
// worked is stored.
TEST_F(LocalizationManagerTest, AFileThatCannotBeUsedLoadsEnglishAndStoresEnglish) {
  struct Case {
    const char* what;
    std::string fileName;
    std::string text;  // written as the Korean file; empty: no such resource
  };
  const std::vector<Case> cases = {
      {"not in the table", "localizedText_klingon.json", ""},
      {"missing", "localizedText_thai.json", ""},
      {"not JSON", "localizedText_korean.json", "{\"items\": ["},
      {"no items list", "localizedText_korean.json", R"({"item": []})"},
      {"a value that is no string", "localizedText_korean.json", R"({"items": [{"key": "Play", "value": 3}]})"},
      {"an item without a key", "localizedText_korean.json", R"({"items": [{"value": "x"}]})"},
  };
  assets.remove("localizedText_thai.json");  // a language the table knows whose file is gone
  for (const Case& c : cases) {
    Prefs::deleteAll();
    LocalizationManager::instance = {};
    if (!c.text.empty()) assets.write("localizedText_korean.json", c.text);
    Menu menu = makeMenu();
    step();
    LogCapture log;
    menu.manager->LoadLocalizedText(c.fileName);
    EXPECT_FALSE(log.lines().empty()) << c.what;
    EXPECT_EQ(storedFile(), "localizedText_en.json") << c.what;
    EXPECT_EQ(storedChoice(), 1) << c.what;
    EXPECT_EQ(GameConstants::selectedLanguage, 0) << c.what;
    EXPECT_EQ(shown(menu), kMenuAndConsent) << c.what;
    EXPECT_EQ(menu.playLabel->text(), "Play") << c.what;
    engine.destroy(menu.manager->gameObject());
    engine.destroy(menu.manager->mmu->gameObject());
    for (GameObject* p : menu.panels) engine.destroy(p);
    step();
  }
}

TEST_F(LocalizationManagerTest, AStoredFileThatIsGoneLoadsEnglishAtStart) {
  assets.remove("localizedText_russia.json");
  Prefs::setInt(GameConstants::isLanguageSelected, 1);
  Prefs::setString(GameConstants::isSeletedLanguage, "localizedText_russia.json");
  Menu menu = makeMenu();
  step();
  EXPECT_EQ(storedFile(), "localizedText_en.json");
  EXPECT_EQ(menu.manager->GetLocalizedValue("Shop"), "Shop");
  EXPECT_EQ(shown(menu), kMenuAndConsent);
}

TEST_F(LocalizationManagerTest, WithNoUsableFileNothingIsStoredAndThePickerStays) {
  assets.remove("localizedText_en.json");
  assets.remove("localizedText_thai.json");
  Menu menu = makeMenu();
  step();
  menu.manager->LoadLocalizedText("localizedText_thai.json");
  EXPECT_EQ(storedChoice(), -1);
  EXPECT_EQ(storedFile(), "(absent)");
  EXPECT_EQ(shown(menu), kPickerOnly);
  EXPECT_TRUE(menu.manager->GetIsReady());
  EXPECT_FALSE(app().busyIndicatorShown);
}

TEST_F(LocalizationManagerTest, TheFirstManagerOutlivesSceneLoadsAndALaterCopySwitchesItsOwnPanels) {
  Prefs::setInt(GameConstants::isLanguageSelected, 1);
  Prefs::setString(GameConstants::isSeletedLanguage, "localizedText_korean.json");
  Prefs::setInt("ConsentValue", 2);
  Menu latest;
  engine.scenes().registerScene("Menu", [&](Engine&) { latest = makeMenu(); });
  engine.scenes().registerScene("Level", [](Engine&) {});
  engine.scenes().loadScene("Menu");
  step(2);
  LocalizationManager* first = LocalizationManager::instance.get();
  ASSERT_TRUE(first);
  engine.scenes().loadScene("Level");
  step(2);
  EXPECT_EQ(LocalizationManager::instance.get(), first);
  engine.scenes().loadScene("Menu");
  step();
  EXPECT_FALSE(latest.panels[3]->activeSelf());  // switched by the copy at its creation
  step(2);
  EXPECT_EQ(LocalizationManager::instance.get(), first);
  EXPECT_EQ(engine.findObjectsOfType<LocalizationManager>().size(), 1u);
  // The copy only hides the picker; the menu interface decides about the consent panel.
  EXPECT_EQ(shown(latest), kMenuAndConsent);
  // The registered manager kept its table, so the new menu's labels translated at start.
  EXPECT_EQ(latest.playLabel->text(), "플레이");
}

}  // namespace
}  // namespace zestoria::test
