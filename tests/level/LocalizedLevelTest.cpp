// A level played in another language: the marked labels of the restaurant scenes translate, the
// texts code writes into them too, and the counters keep their numbers.
#include <gtest/gtest.h>

#include "data/GameConstants.h"
#include "level/LevelHarness.h"
#include "menus/LanguageAssets.h"
#include "menus/LocalizationManager.h"
#include "menus/LocalizedText.h"
#include "platform/GameObject.h"
#include "platform/Text.h"
#include "scenes/RestaurantScene.h"

namespace zestoria::test {
namespace {


class LocalizedLevelTest : public LevelTest {
 protected:
  LocalizedLevelTest() {
    LocalizationManager::instance = {};
    assets.write("localizedText_korean.json", R"({"items": [
      {"key": "Out of Time!", "value": "시간 초과!"},
      {"key": "Want 40 Seconds More?", "value": "40초 더 원하세요?"},
      {"key": "Out of Customers!", "value": "손님이 없어요!"},
      {"key": "Want 4 Customers More?", "value": "손님 4명 더 원하세요?"},
      {"key": "Paused", "value": "일시 정지"}]})");
  }
  ~LocalizedLevelTest() override {
    LocalizationManager::instance = {};
    GameConstants::selectedLanguage = 0;
  }

  // The manager as the menu leaves it: kept across loads, with a language loaded.
  LocalizationManager& language(const std::string& fileName) {
    auto* manager = engine.createObject("LocalizationManager")->addComponent<LocalizationManager>();
    manager->LoadLocalizedText(fileName);
    return *manager;
  }
  std::string text(const std::string& name) const { return componentOf<Text>(name)->text(); }

  // A time level whose clock runs out short of its coins, which offers more time.
  void missTimeLevel() {
    LevelRecord record;
    record.time = 30;
    play(record);
    seconds(30 + 5 + 1);
  }

  LanguageAssets assets;
};

TEST_F(LocalizedLevelTest, TheExtensionOfferIsShownInTheChosenLanguageEachTimeItOpens) {
  language("localizedText_korean.json");
  storeInt(GameConstants::totalGems, 100);
  missTimeLevel();
  ASSERT_TRUE(isShown("WarningDialogue"));
  EXPECT_EQ(text("WarningHeading"), "시간 초과!");
  EXPECT_EQ(text("WarningText"), "40초 더 원하세요?");
  frames(2);  // the labels start: what code translated stays
  EXPECT_EQ(text("WarningHeading"), "시간 초과!");

  // Shown again with the other offer: the labels' authored texts must not come back over it.
  object("WarningDialogue")->setActive(false);
  gm().warningNumber = 1;
  gm().showWarningDialogue();
  frames(1);
  EXPECT_EQ(text("WarningHeading"), "손님이 없어요!");
  EXPECT_EQ(text("WarningText"), "손님 4명 더 원하세요?");
}

TEST_F(LocalizedLevelTest, MarkedLabelsTranslateAndCountersKeepTheirNumbers) {
  language("localizedText_korean.json");
  LevelRecord record;
  storeInt(GameConstants::totalCoins, 1234);
  play(record);
  frames(2);
  const std::string coins = text("CoinsText");
  EXPECT_EQ(coins, "1234");
  // Hidden and shown again, as the pause does, the counter still shows its number.
  object("GamePlayUI")->setActive(false);
  object("GamePlayUI")->setActive(true);
  EXPECT_EQ(text("CoinsText"), coins);
  tap("PauseButton");
  frames(2);
  EXPECT_EQ(text("PauseTitle"), "일시 정지");
}

TEST_F(LocalizedLevelTest, EveryMarkedLabelOfEveryRestaurantSceneHasItsEnglishText) {
  LocalizationManager& manager = language("localizedText_en.json");
  ASSERT_GT(manager.localizedText.size(), 0u);
  for (const char* scene : kRestaurantScenes) {
    play(LevelRecord{}, scene);
    std::vector<LocalizedText*> labels;
    for (GameObject* root : engine.roots()) root->getComponentsInChildren(labels, true);
    EXPECT_GT(labels.size(), 10u) << scene;
    for (LocalizedText* label : labels) {
      // A label that was never shown has not taken its authored text yet.
      const std::string key = label->isstartrun ? label->Defaltkey : label->getComponent<Text>()->text();
      EXPECT_TRUE(manager.localizedText.count(key))
          << scene << ": '" << label->gameObject()->name() << "' shows '" << key << "'";
    }
  }
}

TEST_F(LocalizedLevelTest, WithoutALanguageManagerTheLevelKeepsItsAuthoredTexts) {
  storeInt(GameConstants::totalGems, 100);
  missTimeLevel();
  EXPECT_EQ(text("WarningHeading"), "Out of Time!");
  EXPECT_EQ(text("WarningText"), "Want 40 Seconds More?");
}

}  // namespace
}  // namespace zestoria::test
