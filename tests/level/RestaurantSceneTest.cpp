/*
 * Starts one level in each of six restaurant scenes and checks the game manager that results: its
 * lists, its references and the listeners of the dialogue buttons, then the sprites of the whole
 * object tree. LevelTest does the playing and finds objects by name; each parameter pair at the
 * end gives a scene and the level to play in it. The log capture is made before the level is
 * played, so that messages from the build are caught.
 */
#include <gtest/gtest.h>

#include <utility>

#include "cooking/StoveManager.h"
#include "level/LevelHarness.h"
#include "level/PowerUp.h"
#include "level/UiMAnager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/SpriteRegistry.h"

namespace zestoria::test {
namespace {

// Appends to out without clearing it, so the caller can gather several roots into one list.
void collectImages(GameObject* o, std::vector<Image*>& out) {
  for (auto* image : o->getComponents<Image>()) out.push_back(image);
  for (GameObject* child : o->children()) collectImages(child, out);
}

// A scene and a level of the restaurants it serves.
class RestaurantSceneTest : public LevelTest, public ::testing::WithParamInterface<std::pair<const char*, int>> {};

// Every restaurant scene builds from its data without a complaint and wires what the level needs.
TEST_P(RestaurantSceneTest, BuildsAndWiresFromItsData) {
  LogCapture log;
  LevelRecord record;
  record.level = GetParam().second;
  play(record, GetParam().first);
  for (const std::string& line : log.lines())
    if (line.find("Restaurant scene") != std::string::npos || line.find("GameManager:") != std::string::npos)
      ADD_FAILURE() << line;

  GameManager& c = gm();
  // The first band's set-up addresses positions up to 10, so it needs at least the 11 entries 0 to
  // 10.
  EXPECT_GE(c.unlockItemsbyLevel.size(), 11u);
  for (const auto& item : c.unlockItemsbyLevel) EXPECT_TRUE(item);
  EXPECT_EQ(c.objectsForTutorial.size(), 17u);
  for (const auto& item : c.objectsForTutorial) EXPECT_TRUE(item);
  EXPECT_EQ(c.gplays.size(), 2u);
  EXPECT_EQ(c.bg.size(), 2u);
  EXPECT_TRUE(c.rateDialogue && c.shopDialogue && c.warningDialogue && c.gamePlayUI && c.TopBarBase);
  EXPECT_TRUE(c.uiManager && c.powerUps && c.gameComplete && c.customerManager && c.stoveManager);
  for (const char* name : {"PauseButton", "BuyButton", "NoThanksButton", "ShopCrossButton", "LikeButton",
                           "DontLikeButton", "NotNowButton", "ContinueButton", "YesButton", "NoButton"}) {
    auto* button = componentOf<Button>(name);
    // Ends the test when the button is absent, since the next check dereferences it.
    ASSERT_NE(button, nullptr) << name;
    EXPECT_EQ(button->listenerCount(), 1u) << name;
  }

  std::vector<Image*> images;
  for (GameObject* root : engine.roots()) collectImages(root, images);
  for (Image* image : images) {
    // An image without a sprite name has nothing to look up.
    if (image->sprite().empty()) continue;
    EXPECT_TRUE(SpriteRegistry::contains(image->sprite())) << image->gameObject()->name() << ": " << image->sprite();
  }
}

INSTANTIATE_TEST_SUITE_P(AllSix, RestaurantSceneTest,
                         ::testing::Values(std::pair{"IndianTables", 5}, std::pair{"SeaFood", 25},
                                           std::pair{"BurgerBakeryTables", 45}, std::pair{"IndianTableBuffet", 146},
                                           std::pair{"SeaFoodBuffet", 147},
                                           std::pair{"BurgerBakeryTablesBuffet", 148}));

}  // namespace
}  // namespace zestoria::test
