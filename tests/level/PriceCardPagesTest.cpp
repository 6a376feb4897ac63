// Where the price cards sit in the menu's shop: each on the rack page of the world whose restaurant
// first holds its item, with that band's table, and off the pages while no restaurant holds it. The
// items are the classes that read a card's step key (or, for the coins cards, its price). A world
// holds a source, stove or plate that its last level shows, and a machine's product wherever the
// product's template stands in the layout shown.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/ItemsEconomy.h"
#include "level/LevelHarness.h"
#include "platform/GameObject.h"
#include "platform/Resources.h"
#include "scenes/PriceCardClasses.h"
#include "scenes/SceneData.h"

namespace zestoria::test {
namespace {

// Card -> the classes that make its item.
const std::map<std::string, std::vector<std::string>> kItems = {
    {"CakeCoinsUpgrade", {"Cake"}},
    {"GlassCoinsUpgrade", {"Glass", "GlassHolder", "Coffee", "Wafle"}},
    {"GolGappyCoinsUpgrade", {"GolGappy"}},
    {"HummusCoinsUpgrade", {"Hummus"}},
    {"LassiGlassCoinsUpgrade", {"Glass_Lassi"}},
    {"NanCoinsUpgrade", {"Nan"}},
    {"PieCoinsUpgrade", {"Pie"}},
    {"SodaGlassCoinsUpgrade", {"Glass_Soda"}},
    {"SugerCaneJuiceCoinsUpgrade", {"SugerCan_JuiceGlass"}},
    {"BBQSauceUpgrade", {"AdOn3_1"}},
    {"BhajiUpgrade", {"Bhaji"}},
    {"Chinies_Rice_Salad_Upgrade", {"AdOn4_1"}},
    {"Chinies_Rice_Sauce_Upgrade", {"AdOn2_1"}},
    {"Chinies_Rice_Upgrade", {"ChiniesRice", "AdOn2_1", "AdOn4_1"}},
    {"DosaSaladUpgrade", {"AdOn1_2"}},
    {"DosaSauceUpgrade", {"AdOn3_2"}},
    {"DosaUpgrade", {"Dosa"}},
    {"FishUpgrade", {"Fish", "AdOn2", "AdOn4"}},
    {"Fries_L_Upgrade", {"AdOn2"}},
    {"GulabJamanUpgrade", {"AdOn3_3"}},
    {"JalaibiUpgrade", {"Jalaibi"}},
    {"KababUpgrade", {"Kabab"}},
    {"KheerUpgrade", {"AdOn1_3"}},
    {"KitchupUpgrade", {"AdOn3"}},
    {"MandiMeatUpgrade", {"MandiMeat"}},
    {"MandiRiceUpgrade", {"MandiRice"}},
    {"MandiSaladUpgrade", {"AdOn2_4"}},
    {"MandiSouceUpgrade", {"AdOn4_4"}},
    {"Onion_Mix_Salad_Upgrade", {"AdOn1_1"}},
    {"PooriSaladUpgrade", {"AdOn4_2"}},
    {"PooriSauceUpgrade", {"AdOn2_2"}},
    {"PooriUpgrade", {"Poori"}},
    {"PrathaSaladUpgrade", {"AdOn2_3"}},
    {"PrathaSauceUpgrade", {"AdOn4_3"}},
    {"PrathaUpgrade", {"Pratha"}},
    {"Sauce_R_Upgrade", {"AdOn4"}},
    {"ShashlikUpgrade", {"Shashlik", "AdOn1_1", "AdOn3_1"}},
    {"shawarmaBreadUpgrade", {"ShawarmaBread"}},
    {"ShawarmaFriesUpgrade", {"AdOn3_4", "AdOn4_5"}},
    {"shawarmaMeatUpgrade", {"ShawarmaMeat"}},
    {"ShawarmaSouceUpgrade", {"AdOn1_4"}},
    {"SteakUpgrade", {"Patty", "PattyBun", "AdOn1", "AdOn3"}},
    {"CheeseUpgrade", {}},  // the cheese is an icon only
    {"ChocolateStoreUpgrade", {"ChocolateAdOn"}},
    {"CoffeeBakeryStoreUpgrade", {"Coffee"}},
    {"EggBreadStoreUpgrade", {"BreadAdOn"}},
    {"EggCheeseStoreUpgrade", {"ButterAdOn"}},
    {"EggChickenStoreUpgrade", {"ChickenAdOn"}},
    {"FishSaladStoreUpgrade", {"FishSaladAdOn"}},
    {"FishStoreUpgrade", {"FishChineseStove"}},
    {"GolGappayDheeStoreUpgrade", {"GolGapppayDheeAdOn"}},
    {"GolGappayStoreUpgrade", {"GolGappayButton", "GolGapppayDheeAdOn"}},
    {"GolGappayWaterStoreUpgrade", {"GolGapppayWater"}},
    {"LobsterStoreUpgrade", {"Ghinga"}},  // the prawn, which nothing but its price card names
    {"PancakeAdOnUpdate", {"PanCakeAdOn"}},
    {"PancakePanStoreUpgrade", {"PanCake"}},
    {"PlatterKatchupStoreUpgrade", {"PlatterKatchupAdOn"}},
    {"PlatterSaladStoreUpgrade", {"PlatterSaladAdOn"}},
    {"PlatterStoreUpgrade", {"PlatterStove"}},
    {"PurpleBerryStoreUpgrade", {"PurpleBerryAdOn"}},
    {"StrawbrryStoreUpgrade", {"StrawbrryAdOn"}},
    {"TomatoUpgrade", {"AdOn1"}},
};

struct World {
  int level;
  const char* scene;
  int layout;
};
const World kWorlds[] = {{20, "IndianTables", 1},
                         {40, "SeaFood", 1},
                         {60, "BurgerBakeryTables", 0},
                         {100, "BurgerBakeryTables", 1},
                         {145, "SeaFood", 0}};

class PriceCardPagesTest : public LevelTest {
 protected:
  // The classes on the objects of the scene, outside the layouts that the level does not show.
  static void collect(GameObject* object, int layout, bool shownOnly, std::set<std::string>& classes) {
    const std::string& name = object->name();
    if (name.size() == 9 && name.rfind("GamePlay", 0) == 0 && name[8] - '0' != layout) return;
    if (!shownOnly || object->activeInHierarchy())
      for (const auto& component : object->components()) classes.insert(component->typeName());
    for (size_t i = 0; i < object->childCount(); ++i) collect(object->child(i), layout, shownOnly, classes);
  }
  // The rack page whose subtree in the menu's tree holds the object; -1 when none does.
  static int pageOf(const JsonNode& node, const std::string& object, int page = -1) {
    const auto name = readText(node.member("name"));
    if (name && name->rfind("UpgradeRack", 0) == 0 && name->size() == 12) page = name->back() - '0';
    if (name == object) return page;
    const JsonNode children = node.isArray() ? node : node.member("children");
    for (size_t i = 0; i < children.count(); ++i)
      if (int found = pageOf(children.at(i), object, page); found != -2) return found;
    return -2;
  }
};

TEST_F(PriceCardPagesTest, EachCardSitsOnThePageOfTheFirstWorldThatHoldsItsItem) {
  std::vector<std::set<std::string>> worlds, made;
  std::vector<int32_t> tables;
  for (const World& world : kWorlds) {
    LevelRecord record;
    record.level = world.level;
    record.unlocks = shippedUnlocks(world.level);
    ASSERT_TRUE(ItemsEconomy::instance->initializeData(world.level, 1));
    tables.push_back(ItemsEconomy::instance->gpNumber);
    record.gpNumber = ItemsEconomy::instance->gpNumber;
    play(record, world.scene);
    std::set<std::string> shown, present;
    for (GameObject* root : engine.roots()) {
      collect(root, world.layout, true, shown);
      collect(root, world.layout, false, present);
    }
    worlds.push_back(shown);
    made.push_back(present);
  }
  auto menu = Resources::loadJson("scenes/menu");
  ASSERT_TRUE(menu);
  std::map<std::string, int32_t> listed;  // card -> table, from the shop's list
  const JsonNode cards = menu->root().member("upgradeShop").member("cards");
  for (size_t i = 0; i < cards.count(); ++i)
    listed[*readText(cards.at(i).member("object"))] = cards.at(i).member("tableNumber").asInt().value_or(-1);

  std::map<std::string, MakeUpgradeCard> classes;
  addPriceCardClasses(classes);
  ASSERT_EQ(classes.size(), kItems.size());
  for (const auto& [card, items] : kItems) {
    SCOPED_TRACE(card);
    ASSERT_TRUE(classes.count(card));
    const bool coins = card.find("Coins") != std::string::npos;
    int first = -1;
    for (size_t w = 0; w < worlds.size() && first < 0; ++w)
      for (const std::string& item : items)
        if ((coins ? made : worlds)[w].count(item)) first = static_cast<int>(w);
    const int page = pageOf(menu->root().member("tree"), card);
    if (first < 0) {
      EXPECT_EQ(page, -2) << "no restaurant holds its item";
      EXPECT_FALSE(listed.count(card));
      continue;
    }
    EXPECT_EQ(page, first);
    ASSERT_TRUE(listed.count(card));
    EXPECT_EQ(listed[card], tables[static_cast<size_t>(first)]);
  }
}

}  // namespace
}  // namespace zestoria::test
