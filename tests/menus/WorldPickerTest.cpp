// The main menu's world picker with its loading bar and one-time reward, and the star labels under
// the map's buildings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/ItemsEconomy.h"
#include "menus/MenuHarness.h"
#include "platform/Image.h"
#include "platform/RecordingAudioService.h"
#include "platform/Services.h"

namespace zestoria::test {
namespace {

class WorldPickerTest : public MenuTest {
 protected:
  // A returning player on the main menu, reached from the map by its home button.
  void onTheMainMenu() {
    returningPlayer();
    Prefs::setInt("firstTimeGiveAssets", 1);
    loadMenu();
    skipSplash();
    tapOnScreen("HomeButton");
    ASSERT_TRUE(isShown("MainMenuScreen"));
  }
  std::vector<std::string> worldsShown() const {
    std::vector<std::string> shown;
    for (int w = 1; w <= 5; ++w)
      if (isShown("MenuWorld" + std::to_string(w))) shown.push_back("MenuWorld" + std::to_string(w));
    return shown;
  }
  float fill() const { return object("LoadingBar")->getComponent<Image>()->fillAmount(); }
  static long sparkles() {
    const auto& effects = Services::recordedAudio()->effects;
    return std::count_if(effects.begin(), effects.end(), [](const auto& e) { return e.clip.rfind("sparckles", 0) == 0; });
  }
  static long achievements() {
    const auto& calls = Services::recordedGamesService()->calls;
    return std::count(calls.begin(), calls.end(), "achievement " + GameConstants::achievmentNewWorldUnlock);
  }
};

TEST_F(WorldPickerTest, AWorldShortOfKeysSaysHowManyItNeeds) {
  onTheMainMenu();
  tapOnScreen("MenuWorldButton2");
  stepSeconds(1);
  EXPECT_TRUE(isShown("InformationDialogue"));
  EXPECT_EQ(label("InformationText"), "You need 20 keys to play in this world. Play the previous levels.");
  EXPECT_FALSE(isShown("Loading"));
  EXPECT_EQ(worldsShown(), std::vector<std::string>{"MenuWorld1"});
}

// With the keys the loading bar fills by 0.1 every 0.5 s; after the tenth step only the chosen world
// shows, the bar is emptied and the sparkle sounds.
TEST_F(WorldPickerTest, AWorldWithItsKeysOpensAfterTenLoadingSteps) {
  Prefs::setInt(GameConstants::keyValue, 20);
  onTheMainMenu();
  tapOnScreen("MenuWorldButton2");
  EXPECT_TRUE(isShown("Loading"));
  std::vector<float> steps{fill()};
  for (int i = 1; i < 10; ++i) {
    stepSeconds(0.5);
    steps.push_back(fill());
  }
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], 0.1f * static_cast<float>(i + 1), 1e-5f) << i;
  EXPECT_TRUE(isShown("Loading"));
  EXPECT_EQ(sparkles(), 0);
  stepSeconds(0.5);
  EXPECT_FALSE(isShown("Loading"));
  EXPECT_EQ(fill(), 0.0f);
  EXPECT_EQ(worldsShown(), std::vector<std::string>{"MenuWorld2"});
  EXPECT_EQ(sparkles(), 1);
  EXPECT_FALSE(isShown("InformationDialogue"));
}

TEST_F(WorldPickerTest, TheNewWorldRewardIsGivenOnce) {
  Prefs::setInt(GameConstants::keyValue, 20);
  onTheMainMenu();
  tapOnScreen("MenuWorldButton2");
  stepSeconds(5.1);
  const int32_t gems = ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME();
  tapOnScreen("MenuWorld2Reward");
  tapOnScreen("MenuWorld2Reward");
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME(), gems + 5);
  EXPECT_EQ(label("GemsText"), std::to_string(gems + 5));
  EXPECT_EQ(achievements(), 1);
  EXPECT_EQ(Prefs::getInt(GameConstants::unlockNewWorld), 1);
  EXPECT_EQ(currencyEvents("earn_virtual_currency", "gems", 5), 1);
}

// The labels beside the map's buildings count the stars towards the next one, the first
// building's towards 22 whatever the total; each fills itself when its world's view first shows.
TEST_F(WorldPickerTest, TheBuildingLabelsShowTheStarsOverTheirGoal) {
  returningPlayer();
  Prefs::setInt("StarValueOfResturent", 30);
  for (int n = 146; n <= 149; ++n) Prefs::setInt("GotoStarOfLevelisAdded Of" + std::to_string(n) + "1", 1);
  loadMenu();
  EXPECT_EQ(label("Image1Keys"), "30/22");
  EXPECT_EQ(label("Image3Keys"), "");
  map().activeScrolView(3);
  step();
  EXPECT_EQ(label("Image3Keys"), "30/100");
  map().activeScrolView(4);
  step();
  EXPECT_EQ(label("Image5Keys"), "30/160");
}

}  // namespace
}  // namespace zestoria::test
