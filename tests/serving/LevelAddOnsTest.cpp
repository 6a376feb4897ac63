// Content check over the shipped levels: every add-on source (vegetable, sauce or sweet) that a level's
// orders need is on the counter when the level starts. A dish whose add-on shows up later than the
// dish can only be served wrong, so the customer leaves angry through no fault of the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "level/LevelHarness.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "serving/AdOn4_2.h"
#include "serving/AdOn4_5.h"
#include "serving/Sauce.h"
#include "serving/Sweets.h"
#include "serving/Vegitables.h"

namespace zestoria::test {
namespace {

struct Band {
  const char* scene;
  const char* buffetScene;
  int firstLevel, lastLevel, buffetLevel;
};

const Band kBands[] = {
    {"IndianTables", "IndianTableBuffet", 1, 20, 146},
    {"SeaFood", "SeaFoodBuffet", 21, 40, 147},
    {"BurgerBakeryTables", "BurgerBakeryTablesBuffet", 41, 60, 148},
    {"BurgerBakeryTables", "BurgerBakeryTablesBuffet", 61, 100, 149},
    {"SeaFood", "SeaFoodBuffet", 101, 145, 150},
};

class LevelAddOnsTest : public LevelTest, public ::testing::WithParamInterface<Band> {
 protected:
  // The product ids of all three sub-levels of a level, and its unlock positions.
  struct Level {
    std::set<std::string> ids;
    std::vector<int32_t> unlocks;
  };

  Level read(int level) {
    ItemsEconomy& e = *ItemsEconomy::instance;
    Level out;
    for (int sub = 1; sub <= 3; ++sub) {
      EXPECT_TRUE(e.initializeData(level, sub)) << "level " << level << " sub-level " << sub;
      for (const auto& row : e.levelDataList) out.ids.insert(row.begin(), row.end());
      out.unlocks = e.unlockItemNumbers;
    }
    return out;
  }

  // Starts sub-level 1 of the level and lists the add-ons its orders need that no shown source gives.
  std::vector<std::string> missingAddOns(int level, const std::set<std::string>& ids, const std::string& scene) {
    EXPECT_TRUE(ItemsEconomy::instance->initializeData(level, 1));
    startLevel(scene);
    frames(2);
    std::map<std::string, bool> shownByName;  // add-on name -> some source of it is shown
    auto isAddOnSource = [](const GameObject* o) {
      return o && (o->getComponent<Vegitables>() || o->getComponent<Sauce>() || o->getComponent<Sweets>());
    };
    for (GameObject* root : engine.roots()) {
      std::vector<TappingItems*> sources;
      root->getComponentsInChildren<TappingItems>(sources, true);
      for (const TappingItems* s : sources)
        if (isAddOnSource(s->gameObject()) && !isAddOnSource(s->gameObject()->parent()))  // not a portion
          shownByName[s->nameOfItem] |= s->gameObject()->activeInHierarchy();
    }
    std::vector<std::string> missing;
    for (const std::string& id : ids)
      for (const std::string& ingredient : ProductsGame::instance->getIngridientsList(id)) {
        auto found = shownByName.find(ingredient);
        if (found != shownByName.end() && !found->second) missing.push_back(id + " needs " + ingredient);
      }
    return missing;
  }
};

TEST_P(LevelAddOnsTest, EveryOrderedAddOnIsOnTheCounterFromTheFirstLevelThatOrdersIt) {
  const Band& band = GetParam();
  auto text = Resources::loadText("GameData");
  ASSERT_TRUE(text && ItemsEconomy::instance->loadDefinitions(std::move(*text)));

  // Unlocks only grow within a band, so a level needs a look only when it brings a new dish or a new
  // unlock; the buffet table is looked at on its own.
  std::set<std::string> seen;
  std::vector<int32_t> lastUnlocks{-1};
  for (int level = band.firstLevel; level <= band.lastLevel; ++level) {
    const Level l = read(level);
    const bool newDish = std::any_of(l.ids.begin(), l.ids.end(), [&](const std::string& id) { return !seen.count(id); });
    if (!newDish && l.unlocks == lastUnlocks) continue;
    seen.insert(l.ids.begin(), l.ids.end());
    lastUnlocks = l.unlocks;
    EXPECT_EQ(missingAddOns(level, l.ids, band.scene), std::vector<std::string>{}) << "level " << level;
  }
  const Level buffet = read(band.buffetLevel);
  EXPECT_EQ(missingAddOns(band.buffetLevel, buffet.ids, band.buffetScene), std::vector<std::string>{})
      << "level " << band.buffetLevel;
}

INSTANTIATE_TEST_SUITE_P(Bands, LevelAddOnsTest, ::testing::ValuesIn(kBands),
                         [](const ::testing::TestParamInfo<Band>& info) {
                           return "Band" + std::to_string(info.index + 1);
                         });

// Fries and cut onion are also given by the counter's plain sources, so the check by order name
// above cannot tell whether the boards stand there: from the first levels that order dishes with
// their portions, each board is shown with its bowls.
class CuttingBoardsOnTheCounterTest : public LevelTest {};

TEST_F(CuttingBoardsOnTheCounterTest, EachBoardStandsWithItsBowlsFromItsFirstDish) {
  struct Case {
    int level;
    const char* scene;
    bool (*isBoard)(const GameObject&);
  };
  const Case cases[] = {
      {52, "BurgerBakeryTables", [](const GameObject& o) { return o.getComponent<AdOn4_2>() != nullptr; }},
      {123, "SeaFood", [](const GameObject& o) { return o.getComponent<AdOn4_5>() != nullptr; }},
  };
  auto text = Resources::loadText("GameData");
  ASSERT_TRUE(text && ItemsEconomy::instance->loadDefinitions(std::move(*text)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ASSERT_TRUE(ItemsEconomy::instance->initializeData(c.level, 1));
    startLevel(c.scene);
    frames(2);
    std::vector<CuttingBoard*> boards;
    for (GameObject* root : engine.roots()) root->getComponentsInChildren<CuttingBoard>(boards, false);
    const auto board = std::find_if(boards.begin(), boards.end(), [&](CuttingBoard* b) {
      const GameObject* parent = b->gameObject()->parent();
      return c.isBoard(*b->gameObject()) && !(parent && parent->getComponent<CuttingBoard>());  // not a portion
    });
    ASSERT_NE(board, boards.end()) << "no board shown in " << c.scene;
    ASSERT_EQ((*board)->onionPlatesForUnlock.size(), 3u);
    for (const Ref<GameObject>& bowl : (*board)->onionPlatesForUnlock)
      EXPECT_TRUE(bowl && bowl->activeInHierarchy()) << (bowl ? bowl->name() : "a bowl that is gone");
  }
}

}  // namespace
}  // namespace zestoria::test
