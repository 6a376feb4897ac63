// The language picker of the menu scene: the first run shows it alone, a pick loads and stores the
// language and opens the menu with the consent screen, a later run loads the stored language.
#include <gtest/gtest.h>

#include "menus/LanguageAssets.h"
#include "menus/LocalizationManager.h"
#include "menus/MenuHarness.h"

namespace zestoria::test {
namespace {

class LanguagePickerTest : public MenuTest {
 protected:
  LanguagePickerTest() {
    LocalizationManager::instance = {};
    assets.write("localizedText_korean.json", R"({"items": [{"key": "Accept", "value": "동의"},
                                                             {"key": "Decline", "value": "거절"}]})");
  }
  ~LanguagePickerTest() override {
    LocalizationManager::instance = {};
    GameConstants::selectedLanguage = 0;
  }
  LanguageAssets assets;
};

TEST_F(LanguagePickerTest, AFirstRunShowsOnlyThePickerAndAPickOpensTheMenuInThatLanguage) {
  loadMenu();
  skipSplash();
  EXPECT_TRUE(isShown("LanguagePicker"));
  for (const char* panel : {"MenuPanel", "BarPanel", "ConsentDialogue"}) EXPECT_FALSE(isShown(panel)) << panel;
  EXPECT_EQ(label("Language2"), "한국어");

  tapOnScreen("Language2");
  step(3);  // the consent screen starts and shows its buttons, which start in turn
  EXPECT_EQ(Prefs::getString("isSelectedSelected"), "localizedText_korean.json");
  EXPECT_EQ(Prefs::getInt("isLanguageSelected"), 1);
  EXPECT_EQ(GameConstants::selectedLanguage, 2);
  EXPECT_FALSE(isShown("LanguagePicker"));
  for (const char* panel : {"MenuPanel", "BarPanel", "ConsentDialogue"}) EXPECT_TRUE(isShown(panel)) << panel;
  EXPECT_EQ(label("AcceptButton"), "동의");
  EXPECT_EQ(label("DeclineButton"), "거절");
}

TEST_F(LanguagePickerTest, ALaterRunLoadsTheStoredLanguageAndShowsNoPicker) {
  returningPlayer();
  Prefs::setString("isSelectedSelected", "localizedText_korean.json");
  loadMenu();
  EXPECT_FALSE(isShown("LanguagePicker"));
  EXPECT_TRUE(isShown("MenuPanel"));
  EXPECT_EQ(GameConstants::selectedLanguage, 2);
}

}  // namespace
}  // namespace zestoria::test
