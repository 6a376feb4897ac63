// A buffet table played from the map the way a player plays it: taps through the hit test and time
// passing, from the buffet button through the table's restaurant to its first broken rule and back
// to its target screen.
#include <gtest/gtest.h>

#include <string>

#include "cooking/Stove.h"
#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "menus/MenuAndLevelFixture.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "serving/DishPlate.h"

namespace zestoria::test {
namespace {

class BuffetEndToEndTest : public MenuAndLevelTest {
 protected:
  // Levels 1 to 11 open, no ticket yet.
  BuffetEndToEndTest() {
    for (int n = 1; n <= 11; ++n) storeInt("LevelNumber" + std::to_string(n), 1);
    storeInt("LevelNumberDailyBonus7", 1);  // the wheel was offered
    ItemsEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(5);
  }
  std::string text(const std::string& name) const {
    const Text* label = componentOf<Text>(name);
    return label ? label->text() : "(no label " + name + ")";
  }
  void openTableOne() {
    tapOnScreen("BuffetButton");
    seconds(1);
    tapOnScreen("Level146");
    seconds(0.5);
  }
  // The source as the level started: its copies carry its name.
  void tapSource(GameObject* source) {
    ASSERT_NE(source, nullptr);
    const auto* picture = source->getComponent<Image>();
    ASSERT_TRUE(waitFor([&] { return picture->tapTarget(); }, 15)) << source->name() << " never takes taps";
    tapOnScreen(source);
  }
};

TEST_F(BuffetEndToEndTest, TableOneIsPlayedWithAGiftedTicketAndShowsItsBestCountAfterwards) {
  engine.scenes().loadScene(kMenuScene);
  frames(2);
  ASSERT_TRUE(isShown("BuffetButton"));
  EXPECT_EQ(text("TicketsText"), "x3");
  openTableOne();
  ASSERT_TRUE(isShown("TargetScreenBuffet"));
  EXPECT_EQ(text("BuffetTicketsText"), "x3");
  EXPECT_EQ(text("BuffetBestText"), "0");
  tapOnScreen("BuffetTargetPlayButton");
  ASSERT_TRUE(waitFor([&] { return inScene("IndianTableBuffet"); }, 2));
  frames(1);
  EXPECT_EQ(ItemsEconomy::instance->SET_GET_TOTAL_TICKETS_OF_GAME(), 2);
  EXPECT_EQ(gm().levelNumber, 146);
  closeGirlPopup();

  // The first customer's gol gappa with chickpeas and water, made and served by taps.
  GameObject* golGappa = object("GolGappayButton");
  GameObject* chickpeas = object("GolGappayChanay");
  GameObject* water = object("GolGapppayWater");
  tapSource(golGappa);
  const auto* stove = componentOf<Stove>("GolGapppayStove0");
  ASSERT_TRUE(waitFor([&] { return stove->hasDoneCook; }, 15));
  tapOnScreen(stove->itemOnStove.get());
  tapSource(chickpeas);
  tapSource(water);
  ASSERT_TRUE(waitFor([&] { return someoneWaitsFor("GG3"); })) << "nobody came for GG3";
  ASSERT_EQ(componentOf<DishPlate>("GolGappayPlate0")->idOfProduct, "GG3");
  tapOnScreen("GolGappayPlate0");
  ASSERT_TRUE(waitFor([&] { return storedInt(CustomerManager::servedCustomersForEndless) == 1; }, 10));
  EXPECT_TRUE(failures().empty());

  // Nobody else is served: the next customer's patience runs out and ends the table.
  ASSERT_TRUE(waitFor([&] { return !failures().empty(); }, 90)) << "the table did not end";
  EXPECT_EQ(failures(), std::vector<int>{2});
  EXPECT_EQ(storedInt(GameConstants::customerServedTable1), 1);
  seconds(2);
  tapOnScreen("FailHomeButton");
  ASSERT_TRUE(waitFor([&] { return inScene(kMenuScene); }, 5));
  seconds(1);

  openTableOne();
  ASSERT_TRUE(isShown("TargetScreenBuffet"));
  EXPECT_EQ(text("BuffetBestText"), "1");
  EXPECT_EQ(text("BuffetTicketsText"), "x2");
  EXPECT_TRUE(isShown("BuffetTargetPlayButton"));
}

}  // namespace
}  // namespace zestoria::test
