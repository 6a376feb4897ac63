/*
 * Tests ProductsGame, which holds the recipes of all products, names the product on a plate from
 * the ingredients put there, and finds the icon of an ingredient. CatalogueTest runs it on the
 * shipped designer data, BrokenDesignerDataTest on files written into a temporary directory, and
 * MatchingRuleTest on small recipes that make each result easy to trace by hand. A plate's names
 * go through one combo function per product family, which returns a product id or "Garbage"; the
 * id leads to the ingredient list, and each ingredient to a sprite name. Sprite lookups use a list
 * built by loadSprites, so changed icon fields count only after a rebuild. The golden arrays fix
 * the orders that lookups depend on.
 */
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>

#include <unistd.h>

#include "data/ProductsGame.h"
#include "platform/EngineFixture.h"
#include "platform/Resources.h"
#include "platform/SpriteRegistry.h"

namespace zestoria::test {
namespace {

using Names = std::vector<std::string>;
using Combo = std::string (ProductsGame::*)(const Names&);

// A catalogue woken with the designer data of assets/ and started.
class CatalogueTest : public EngineTest {
 protected:
  // The step runs a frame after the component is added, so the tests begin with a started
  // catalogue.
  CatalogueTest() {
    holder = engine.createObject("ProductsGame");
    pg = holder->addComponent<ProductsGame>();
    step();
  }
  GameObject* holder = nullptr;
  ProductsGame* pg = nullptr;
};

// The position matters as well as the id: entry i is compared with recipe field i, and the lookup
// test expects A1 at index 0 and GG3 at index 77.
const char* const kGoldenIds[] = {
    "A1",   "A2",   "A3",   "A4",   "B1",   "B2",   "B3",   "C1",   "C2",   "C3",   "C4",   "C5",   "C6",
    "C7",   "C8",   "C9",   "C10",  "C11",  "C12",  "D1",   "D2",   "D3",   "D4",   "W1",   "P1",   "P2",
    "E1",   "E2",   "E3",   "A1_0", "A2_0", "A3_0", "B1_0", "B2_0", "B3_0", "C1_0", "D1_0", "A1_1", "A2_1",
    "A3_1", "B1_1", "B2_1", "B3_1", "C1_1", "D1_1", "A1_2", "A2_2", "A3_2", "B1_2", "B2_2", "B3_2", "C1_2",
    "D1_2", "A1_3", "A2_3", "A3_3", "B1_3", "B2_3", "B3_3", "C1_3", "D1_3", "L1",   "L2",   "L3",   "F1",
    "F2",   "F3",   "F4",   "D6",   "S1",   "PL1",  "PL2",  "PL3",  "GJ",   "N1",   "GG1",  "GG2",  "GG3"};

// ---- catalogue ----------------------------------------------------------------------------------

TEST_F(CatalogueTest, IdsAreTheGoldenListAndLookupIsExact) {
  auto fields = ProductsGame::recipeFields();
  ASSERT_EQ(fields.size(), std::size(kGoldenIds));
  // Safe to index only because the sizes were asserted equal just before.
  for (size_t i = 0; i < fields.size(); ++i) EXPECT_EQ(fields[i].id, kGoldenIds[i]) << i;

  ASSERT_EQ(pg->listOfIngridients.size(), 78u);
  // Comparing addresses shows that the lookup returns a reference to the catalogue's own entry and
  // not to a copy or a shared empty list.
  EXPECT_EQ(&pg->getIngridientsList("A1"), &pg->listOfIngridients[0]);
  EXPECT_EQ(&pg->getIngridientsList("GG3"), &pg->listOfIngridients[77]);
  EXPECT_EQ(pg->getIngridientsList("GG3"), pg->GG3);
  EXPECT_EQ(pg->getIngridientsList("C12"), pg->C12);

  LogCapture log;
  // Neither case nor a trailing space is forgiven. "Garbage" is a result of the combo functions
  // but no product, so it has no ingredients either.
  for (const char* bad : {"a1", "Garbage", "Garbage_Customer", "", "A1 "}) {
    EXPECT_TRUE(pg->getIngridientsList(bad).empty()) << bad;
    EXPECT_TRUE(log.contains(std::string("'") + bad + "' is not a product id")) << bad;
  }
}

TEST_F(CatalogueTest, FixedIdsNameCatalogueEntries) {
  // Pointers to member functions keep getter and id side by side; std::invoke below calls them
  // through the component pointer.
  const std::pair<std::string (ProductsGame::*)() const, const char*> cases[] = {
      {&ProductsGame::glass_Juice_ID, "D1"},        {&ProductsGame::glass_Coffee_ID, "D2"},
      {&ProductsGame::glass_Drink_Table3_ID, "D3"}, {&ProductsGame::glass_Coffee_Table3_ID, "D4"},
      {&ProductsGame::glass_lemon_drink_ID, "D6"},  {&ProductsGame::glass_soup_drink_ID, "S1"},
      {&ProductsGame::glass_Wafle_ID, "W1"},        {&ProductsGame::glass_Soda_ID, "D1_0"},
      {&ProductsGame::golGappy_ID, "D1_1"},         {&ProductsGame::nan_ID, "D1_2"},
      {&ProductsGame::coffee_ID, "D1_3"},           {&ProductsGame::pie_ID, "C1_0"},
      {&ProductsGame::glass_Lassi_ID, "C1_1"},      {&ProductsGame::glass_Suger_Can_ID, "C1_2"},
      {&ProductsGame::hummus_ID, "C1_3"},           {&ProductsGame::cake_ID, "C1"},
      {&ProductsGame::cake_ID_2, "C2"},             {&ProductsGame::cake_ID_3, "C3"},
      {&ProductsGame::cake_ID_4, "C4"},             {&ProductsGame::cake_ID_5, "C5"},
      {&ProductsGame::cake_ID_6, "C6"},             {&ProductsGame::cake_ID_7, "C7"},
      {&ProductsGame::cake_ID_8, "C8"},             {&ProductsGame::cake_ID_9, "C9"},
      {&ProductsGame::cake_ID_10, "C10"},           {&ProductsGame::cake_ID_11, "C11"},
      {&ProductsGame::cake_ID_12, "C12"},
  };
  for (const auto& [getter, id] : cases) {
    EXPECT_EQ(std::invoke(getter, pg), id);
    EXPECT_FALSE(pg->getIngridientsList(id).empty()) << id << " needs a recipe for its order icons";
  }
  // The cake maker's single cake and a cake plate with a yellow cream name the same entry.
  EXPECT_EQ(pg->CakeComboId({"CAKE_PLATE", "CAKE", "CREAM_YELLOW"}), pg->cake_ID());
}

// The catalogue must outlive scene changes and stay unique. A second copy in a newly opened scene
// has to give way without touching the lists of the first.
TEST_F(CatalogueTest, OneInstanceKeptAcrossScenesASecondCopyDestroysItself) {
  EXPECT_EQ(ProductsGame::instance.get(), pg);
  EXPECT_EQ(holder->sceneId(), Engine::kPersistentScene);

  engine.setActiveSceneId(2);
  GameObject* second = engine.createObject("ProductsGame (level)");
  // The reference can be tested after the object is gone, which the raw pointer cannot.
  Ref<GameObject> secondRef(second);
  second->addComponent<ProductsGame>();
  // Clears out the roots of scene 1. The first holder survives because it has moved to the
  // persistent scene.
  engine.destroySceneRoots(1);
  step();

  EXPECT_FALSE(secondRef);
  EXPECT_EQ(ProductsGame::instance.get(), pg);
  // Still 78 and not more, so waking the second copy added nothing to the first one's list.
  EXPECT_EQ(pg->listOfIngridients.size(), 78u);
  EXPECT_EQ(pg->getIngridientsList("A1"), pg->A1);
}

// Designer data that is missing or malformed is reported and leaves the catalogue usable.
class BrokenDesignerDataTest : public EngineTest {
 protected:
  // The current assets directory is remembered before it is replaced, because the setting is
  // static and the destructor must put it back. The process id in the name keeps test processes
  // running side by side out of each other's files.
  BrokenDesignerDataTest() : saved_(Resources::assetsDir()) {
    dir_ = std::filesystem::temp_directory_path() / ("zestoria_recipes_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    Resources::setAssetsDir(dir_);
  }
  // Later tests in the same process load the shipped assets, so the old directory is restored
  // before the temporary one is deleted.
  ~BrokenDesignerDataTest() override {
    Resources::setAssetsDir(saved_);
    std::filesystem::remove_all(dir_);
  }
  // The stream is a temporary and closes at the end of the statement, so the text is complete on
  // disk before the next line can load it.
  void write(const std::string& text) { std::ofstream(dir_ / "recipes.json") << text; }
  // Kept out of the constructor so that a test can write its file first; the designer data is read
  // while the component wakes and starts.
  ProductsGame* make() {
    auto* p = engine.createObject("ProductsGame")->addComponent<ProductsGame>();
    step();
    return p;
  }
  std::filesystem::path saved_, dir_;
};

TEST_F(BrokenDesignerDataTest, BadEntriesAreLoggedAndSkipped) {
  // One file with several flaws. A1 holds a number and an empty string besides "X", Z9 is no
  // product, and "nope" is no icon field. All other recipes and icons are absent.
  write(R"({"recipes": {"A1": ["X", 3, ""], "Z9": ["Y"]}, "icons": {"plateSprite": "X", "nope": "Y"}})");
  // Must exist before make(), since the messages appear while the component loads its data.
  LogCapture log;
  ProductsGame* p = make();
  EXPECT_TRUE(log.contains("no ingredient list for 'A2'"));
  EXPECT_TRUE(log.contains("recipes.json.recipes.A1[1] is not an ingredient name"));
  EXPECT_TRUE(log.contains("'Z9', which is not a product id"));
  EXPECT_TRUE(log.contains("no sprite name for the icon field 'SteakSprite'"));
  EXPECT_TRUE(log.contains("icon field 'nope', which does not exist"));
  // Both the number and the empty string are dropped, and the usable name remains.
  EXPECT_EQ(p->A1, Names{"X"});
  // The two-name try asks whether each name given is in the recipe and does not pair names off, so
  // "X" twice fits a recipe with a single "X".
  EXPECT_EQ(p->steakComboId({"X", "X"}), "A1");
  // The dosa recipes are empty here. An empty recipe contains no name, so "X" does not fit by
  // accident.
  EXPECT_EQ(p->dosaComboId({"X"}), "Garbage");
  EXPECT_TRUE(p->getIngridientsList("A2").empty());
  EXPECT_EQ(p->getSprite("X"), "X");
}

TEST_F(BrokenDesignerDataTest, NoFileMeansEveryPlateIsGarbage) {
  LogCapture log;
  ProductsGame* p = make();
  EXPECT_TRUE(log.contains("ProductsGame: no recipes"));
  EXPECT_EQ(p->steakComboId({"BURGER_PLATE", "PATTY"}), "Garbage");
  EXPECT_TRUE(p->getIngridientsList("A1").empty());
  EXPECT_FALSE(p->getSprite("PATTY"));

  // The text stops in the middle of an array, so it cannot be parsed and the reload reports
  // failure instead of throwing.
  write("{\"recipes\": [");
  EXPECT_FALSE(p->loadDesignerData());
}

// ---- the matching rule, on small recipes made for the case -------------------------------------

class MatchingRuleTest : public CatalogueTest {
 protected:
  // All shipped recipes are emptied first, so only the lists below can match. The combo functions
  // read these fields when called, so setting them after the start is enough. C5 and C12 share
  // four names on purpose, to show which of them is tried first.
  MatchingRuleTest() {
    for (const auto& f : ProductsGame::recipeFields()) (pg->*f.list).clear();
    pg->A1 = {"plate", "patty", "z"};  // z: in A1 but not in A2
    pg->A2 = {"plate", "patty", "tomato"};
    pg->A3 = {"plate", "patty", "tomato", "lettuce"};
    pg->A4 = {"plate", "patty", "tomato", "lettuce", "ketchup"};
    pg->A1_1 = {"dp", "dosa"};
    pg->A2_1 = {"dp", "dosa", "sauce"};
    pg->A3_1 = {"dp", "dosa", "sauce", "salad"};
    pg->C1 = {"cp", "cake", "cream"};
    pg->C5 = {"cp", "cake", "cream", "berry"};
    pg->C12 = {"berry", "cream", "cake", "cp", "nuts"};
    pg->E1 = {"ep", "egg", "bread"};
    pg->E2 = {"ep", "egg", "bread", "butter"};
    pg->E3 = {"ep", "egg", "bread", "butter", "chicken"};
    pg->GJ = {"gp", "gj"};
  }
};

// A fixed-size try for N names needs the first N to be in its recipe. A later name that the recipe
// lacks is ignored, but one that it contains has no status entry and ends the whole matching with
// "Garbage". With plate, patty, tomato, onion, onion, A4 and A3 fail on the onion and A2 fits. If
// the last name is lettuce, the A3 try finds it in fifth place with only four entries, so the
// result is "Garbage" and A2 is not reached.
TEST_F(MatchingRuleTest, FamiliesNameThePlateByTheFirstFittingTry) {
  struct Case {
    Combo op;
    Names names;
    const char* expected;
  } cases[] = {
      // fixed sizes: only the first N names are tested, larger tries first
      {&ProductsGame::steakComboId, {"plate", "patty"}, "A1"},
      {&ProductsGame::steakComboId, {"patty", "plate"}, "A1"},
      {&ProductsGame::steakComboId, {"plate", "patty", "onion"}, "A1"},   // later name in no recipe: ignored
      {&ProductsGame::steakComboId, {"plate", "patty", "tomato"}, "A2"},
      {&ProductsGame::steakComboId, {"plate", "patty", "z"}, "Garbage"},  // later name in A1: no status entry
      {&ProductsGame::steakComboId, {"plate", "patty", "tomato", "tomato"}, "A3"},  // a name twice counts twice
      {&ProductsGame::steakComboId, {"plate", "patty", "tomato", "onion", "onion"}, "A2"},
      {&ProductsGame::steakComboId, {"plate", "patty", "tomato", "onion", "lettuce"}, "Garbage"},
      {&ProductsGame::steakComboId, {"ketchup", "lettuce", "tomato", "patty", "plate"}, "A4"},
      {&ProductsGame::steakComboId, {"plate"}, "Garbage"},
      {&ProductsGame::steakComboId, {}, "Garbage"},
      {&ProductsGame::steakComboId, {"Plate", "patty"}, "Garbage"},  // case-sensitive
      {&ProductsGame::steakComboId, {"bun", "plate", "patty", "tomato"}, "Garbage"},
      {&ProductsGame::ghulabJaminComboId, {"gp", "gj"}, "GJ"},
      {&ProductsGame::ghulabJaminComboId, {"gj"}, "Garbage"},
      // item-count tries test every name, so few names fit the first recipe
      {&ProductsGame::dosaComboId, {}, "A1_1"},
      {&ProductsGame::dosaComboId, {"dosa"}, "A1_1"},
      {&ProductsGame::dosaComboId, {"dp", "dosa", "sauce"}, "A2_1"},
      {&ProductsGame::dosaComboId, {"dp", "dosa", "salad"}, "Garbage"},  // A2_1 lacks salad, A3_1 needs four
      {&ProductsGame::dosaComboId, {"dp", "dosa", "salad", "sauce"}, "A3_1"},
      {&ProductsGame::dosaComboId, {"dp", "dosa", "salad", "sauce", "chili"}, "A3_1"},
      {&ProductsGame::dosaComboId, {"dp", "dosa", "salad", "sauce", "dosa"}, "Garbage"},
      {&ProductsGame::dosaComboId, {"xx", "dosa"}, "Garbage"},
      // cakes: the highest-numbered 4-name recipe wins, then the 3-name ones
      {&ProductsGame::CakeComboId, {"cp", "cake", "cream", "berry"}, "C12"},
      {&ProductsGame::CakeComboId, {"cp", "cake", "cream"}, "C1"},
      {&ProductsGame::CakeComboId, {"cp", "cake"}, "Garbage"},
  };
  for (const auto& c : cases) {
    // The names are joined for the failure message, as the cases have no label; an empty list
    // shows as empty brackets.
    std::string names;
    for (const auto& n : c.names) names += n + " ";
    EXPECT_EQ(std::invoke(c.op, pg, c.names), c.expected) << "[" << names << "]";
  }
}

// For ep, egg, bread, chicken the four-name try for E2 fails on chicken, then E1 fits its three
// names and ignores chicken, which it lacks. With chicken third and bread fourth, the E1 try meets
// its own ingredient beyond its three entries. The steak case overflows in the same way but must
// leave no such message.
TEST_F(MatchingRuleTest, OnlyTheLastEggTryLogsItsOverflow) {
  LogCapture log;
  EXPECT_EQ(pg->eggComboId({"ep", "egg", "bread", "chicken"}), "E1");
  // The result is "Garbage" through an overflow, so the check below also proves that the steak
  // family does not write the egg message.
  EXPECT_EQ(pg->steakComboId({"plate", "patty", "z"}), "Garbage");
  EXPECT_FALSE(log.contains("Order E1 Exception"));
  // four names, matching neither E3 nor E2, whose fourth is in E1
  EXPECT_EQ(pg->eggComboId({"ep", "egg", "chicken", "bread"}), "Garbage");
  EXPECT_TRUE(log.contains("Order E1 Exception"));
}

// ---- the designer recipes: every product a plate asks for can be made ---------------------------

struct Witness {
  // The family's combo function, called on the catalogue with the names of this row.
  Combo op;
  Names names;  // the plate's orderNames as its kind builds them
  const char* id;
};

// One plate per product, checked against the shipped recipes. Many rows list the toppings in
// another order than the simplest one, since players add them freely and the result must not
// depend on it. A new plate-made product needs a row here and its id in kPlateMadeIds.
const Witness kWitnesses[] = {
    {&ProductsGame::steakComboId, {"BURGER_PLATE", "PATTY"}, "A1"},
    {&ProductsGame::steakComboId, {"BURGER_PLATE", "PATTY", "VEGI_MIX_0"}, "A2"},
    {&ProductsGame::steakComboId, {"BURGER_PLATE", "PATTY", "LETTUCE", "VEGI_MIX_0"}, "A3"},
    {&ProductsGame::steakComboId, {"BURGER_PLATE", "PATTY", "VEGI_MIX_0", "KETCHUP", "LETTUCE"}, "A4"},
    {&ProductsGame::CakeComboId, {"CAKE_PLATE", "CAKE", "CREAM_YELLOW"}, "C1"},
    {&ProductsGame::CakeComboId, {"CAKE_PLATE", "CAKE", "CREAM_RED"}, "C2"},
    {&ProductsGame::CakeComboId, {"CAKE_PLATE", "CAKE", "CREAM_PURPLE"}, "C3"},
    {&ProductsGame::CakeComboId, {"CAKE_PLATE", "CAKE", "CREAM_YELLOW", "STRAWBERRY"}, "C4"},
    {&ProductsGame::CakeComboId, {"CAKE_PLATE", "CAKE", "PURPLE_BERRY", "CREAM_YELLOW"}, "C5"},
    {&ProductsGame::CakeComboId, {"CAKE_PLATE", "CAKE", "CREAM_YELLOW", "CHOCOLATE"}, "C6"},
    {&ProductsGame::CakeComboId, {"CAKE_PLATE", "CAKE", "CREAM_RED", "STRAWBERRY"}, "C7"},
    {&ProductsGame::CakeComboId, {"CAKE_PLATE", "CAKE", "CREAM_RED", "PURPLE_BERRY"}, "C8"},
    {&ProductsGame::CakeComboId, {"CAKE_PLATE", "CAKE", "CHOCOLATE", "CREAM_RED"}, "C9"},
    {&ProductsGame::CakeComboId, {"CAKE_PLATE", "CAKE", "CREAM_PURPLE", "STRAWBERRY"}, "C10"},
    {&ProductsGame::CakeComboId, {"CAKE_PLATE", "CAKE", "CREAM_PURPLE", "PURPLE_BERRY"}, "C11"},
    {&ProductsGame::CakeComboId, {"CAKE_PLATE", "CAKE", "CREAM_PURPLE", "CHOCOLATE"}, "C12"},
    {&ProductsGame::panCakeComboId, {"BREAKFAST_PLATE", "PANCAKE"}, "P1"},
    {&ProductsGame::panCakeComboId, {"BREAKFAST_PLATE", "PANCAKE", "PANCAKE_SAUCE"}, "P2"},
    {&ProductsGame::eggComboId, {"BREAKFAST_PLATE", "EGG", "EGG_BREAD"}, "E1"},
    {&ProductsGame::eggComboId, {"BREAKFAST_PLATE", "EGG", "EGG_BUTTER", "EGG_BREAD"}, "E2"},
    {&ProductsGame::eggComboId, {"BREAKFAST_PLATE", "EGG", "EGG_CHICKEN", "EGG_BREAD", "EGG_BUTTER"}, "E3"},
    {&ProductsGame::shashlikComboId, {"SHASHLIK_PLATE", "SHASHLIK"}, "A1_0"},
    {&ProductsGame::shashlikComboId, {"SHASHLIK_PLATE", "SHASHLIK", "BBQ_SAUCE"}, "A2_0"},
    {&ProductsGame::shashlikComboId, {"SHASHLIK_PLATE", "SHASHLIK", "BBQ_SAUCE", "ONION_SALAD"}, "A3_0"},
    {&ProductsGame::chiniesRiceComboId, {"CHINIES_RICE_PLATE", "CHINIES_RICE"}, "B1_0"},
    {&ProductsGame::chiniesRiceComboId, {"CHINIES_RICE_PLATE", "CHINIES_RICE", "CHINIES_RICE_SALAD"}, "B2_0"},
    {&ProductsGame::chiniesRiceComboId,
     {"CHINIES_RICE_PLATE", "CHINIES_RICE", "CHINIES_RICE_SAUCE", "CHINIES_RICE_SALAD"},
     "B3_0"},
    {&ProductsGame::dosaComboId, {"DOSA_PLATE", "DOSA"}, "A1_1"},
    {&ProductsGame::dosaComboId, {"DOSA_PLATE", "DOSA", "DOSA_SAUCE"}, "A2_1"},
    {&ProductsGame::dosaComboId, {"DOSA_PLATE", "DOSA", "DOSA_SALAD", "DOSA_SAUCE"}, "A3_1"},
    {&ProductsGame::pooriComboId, {"BHAJI", "POORI_PLATE", "POORI"}, "B1_1"},  // bhaji came first
    {&ProductsGame::pooriComboId, {"POORI_PLATE", "POORI", "BHAJI", "POORI_SAUCE"}, "B2_1"},
    {&ProductsGame::pooriComboId, {"POORI_PLATE", "POORI", "BHAJI", "POORI_SALAD", "POORI_SAUCE"}, "B3_1"},
    {&ProductsGame::jalaibiComboId, {"JALAIBI_PLATE", "JALAIBI"}, "A1_2"},
    {&ProductsGame::jalaibiComboId, {"JALAIBI_PLATE", "JALAIBI", "GULAB_JAMAN"}, "A2_2"},
    {&ProductsGame::jalaibiComboId, {"JALAIBI_PLATE", "JALAIBI", "KHEER", "GULAB_JAMAN"}, "A3_2"},
    {&ProductsGame::prathaComboId, {"PRATHA_PLATE", "PRATHA", "KABAB"}, "B1_2"},
    {&ProductsGame::prathaComboId, {"KABAB", "PRATHA_PLATE", "PRATHA", "PRATHA_SALAD"}, "B2_2"},
    {&ProductsGame::prathaComboId, {"PRATHA_PLATE", "PRATHA", "KABAB", "PRATHA_SAUCE", "PRATHA_SALAD"}, "B3_2"},
    // shawarma and mandi plates add no name of their own
    {&ProductsGame::shawarmaComboId, {"SHAWARMA_BREAD", "SHAWARMA_MEAT"}, "A1_3"},
    {&ProductsGame::shawarmaComboId, {"SHAWARMA_BREAD", "SHAWARMA_FRIES", "SHAWARMA_MEAT"}, "A2_3"},
    {&ProductsGame::shawarmaComboId, {"SHAWARMA_BREAD", "SHAWARMA_MEAT", "SHAWARMA_SOUCE", "SHAWARMA_FRIES"}, "A3_3"},
    {&ProductsGame::mandiComboId2, {"MANDI_MEAT", "MANDI_RICE"}, "B1_3"},
    {&ProductsGame::mandiComboId2, {"MANDI_RICE", "MANDI_MEAT", "MANDI_SOUCE"}, "B2_3"},
    {&ProductsGame::mandiComboId2, {"MANDI_RICE", "MANDI_SALAD", "MANDI_MEAT", "MANDI_SOUCE"}, "B3_3"},
    {&ProductsGame::lobsterComboId, {"LOBSTER_PLATE", "LOBSTER"}, "L1"},
    {&ProductsGame::lobsterComboId, {"LOBSTER_PLATE", "LOBSTER", "LOBSTER_ORANGES"}, "L2"},
    {&ProductsGame::lobsterComboId, {"LOBSTER_PLATE", "LOBSTER", "LOBSTER_SALAD", "LOBSTER_ORANGES"}, "L3"},
    // the fried-fish plate makes F1 to F3 (F3 with a hot-dog bun), the breakfast-fish plate F4
    {&ProductsGame::fishComboId, {"FISH_PLATE", "FRIED_FISH"}, "F1"},
    {&ProductsGame::fishComboId, {"FISH_PLATE", "FRIED_FISH", "FISH_SAUCE"}, "F2"},
    {&ProductsGame::fishComboId, {"FISH_PLATE", "FRIED_FISH", "V-P", "FISH_SAUCE"}, "F3"},
    {&ProductsGame::fishComboId,
     {"BREAKFAST_FISH_PLATE", "BREAKFAST_FISH", "BREAKFAST_FISH_MUSTURD", "BREAKFAST_FISH_KETCHUP",
      "BREAKFAST_FISH_SALAD"},
     "F4"},
    {&ProductsGame::platterComboId, {"PLATTER_PLATE", "PLATTER_BREAD"}, "PL1"},
    {&ProductsGame::platterComboId, {"PLATTER_PLATE", "PLATTER_BREAD", "PLATTER_SALAD"}, "PL2"},
    {&ProductsGame::platterComboId, {"PLATTER_PLATE", "PLATTER_BREAD", "PLATTER_KETCHUP", "PLATTER_SALAD"}, "PL3"},
    {&ProductsGame::ghulabJaminComboId, {"GHULAB_JAMIN_PLATE", "GHULAB_JAMIN"}, "GJ"},
    {&ProductsGame::narialComboComboId, {"NARIAL_PLATE", "NARIAL"}, "N1"},
    {&ProductsGame::golGapppayComboId, {"GOLGAPPA_PLATE", "GOLGAPPA_PURI"}, "GG1"},
    {&ProductsGame::golGapppayComboId, {"GOLGAPPA_PLATE", "GOLGAPPA_PURI", "GOLGAPPA_WATER"}, "GG2"},
    {&ProductsGame::golGapppayComboId, {"GOLGAPPA_PLATE", "GOLGAPPA_PURI", "GOLGAPPA_CHANAY", "GOLGAPPA_WATER"}, "GG3"},
};

// Every id but the older fish family (no plate asks for it) and the fixed ids of single items.
const std::set<std::string> kPlateMadeIds = {
    "A1",   "A2",   "A3",   "A4",   "C1",   "C2",   "C3",   "C4",   "C5",   "C6",   "C7",   "C8",
    "C9",   "C10",  "C11",  "C12",  "P1",   "P2",   "E1",   "E2",   "E3",   "A1_0", "A2_0", "A3_0",
    "B1_0", "B2_0", "B3_0", "A1_1", "A2_1", "A3_1", "B1_1", "B2_1", "B3_1", "A1_2", "A2_2", "A3_2",
    "B1_2", "B2_2", "B3_2", "A1_3", "A2_3", "A3_3", "B1_3", "B2_3", "B3_3", "L1",   "L2",   "L3",
    "F1",   "F2",   "F3",   "F4",   "PL1",  "PL2",  "PL3",  "GJ",   "N1",   "GG1",  "GG2",  "GG3"};

// Each witness must give its id, and the ids found must equal the expected set. That fails both
// for a product nobody can make and for an extra one missing from the set. The set holds 60 of the
// 78 ids; the other 18 are the three of the older fish family and the 15 fixed ids of single
// items.
TEST_F(CatalogueTest, EveryPlateMadeProductHasAWitness) {
  std::set<std::string> witnessed;
  for (const auto& w : kWitnesses) {
    EXPECT_EQ(std::invoke(w.op, pg, w.names), w.id);
    witnessed.insert(w.id);
  }
  EXPECT_EQ(witnessed, kPlateMadeIds);
  // the two rules no plate kind uses still read their own recipes
  EXPECT_EQ(pg->oldfishComboId({"FISH_PLATE", "FRIED_FISH", "FISH_SAUCE"}), "B2");
  // Here B2_3 is named from four names with the plate among them, while mandiComboId2 names it
  // from three without a plate.
  EXPECT_EQ(pg->mandiComboId({"MANDI_PLATE", "MANDI_RICE", "MANDI_MEAT", "MANDI_SOUCE"}), "B2_3");
}

// Plates that are unfinished or wrongly filled. In the case with "V-P" twice, the first four names
// all belong to F3, but the fifth, FISH_SAUCE, belongs to it too and has no entry left, so the
// plate is lost instead of being served as F3.
TEST_F(CatalogueTest, DesignerSlipsOnAPlateGiveGarbage) {
  struct Case {
    Combo op;
    Names names;
    const char* expected;
  } cases[] = {
      {&ProductsGame::eggComboId, {"BREAKFAST_PLATE", "EGG"}, "Garbage"},  // an egg needs its bread
      {&ProductsGame::pooriComboId, {"POORI_PLATE", "POORI"}, "Garbage"},  // a poori needs its bhaji
      {&ProductsGame::fishComboId, {"FISH_PLATE", "FRIED_FISH", "V-P", "V-P", "FISH_SAUCE"}, "Garbage"},
      {&ProductsGame::fishComboId, {"BREAKFAST_FISH_PLATE", "BREAKFAST_FISH"}, "Garbage"},
      {&ProductsGame::steakComboId, {"CAKE_PLATE", "PATTY"}, "Garbage"},  // names belong to their family
  };
  // The failure message reads the first two names, so a case added here needs at least two.
  for (const auto& c : cases) EXPECT_EQ(std::invoke(c.op, pg, c.names), c.expected) << c.names[0] << " " << c.names[1];
}

// Joins three sets of data: the icon fields, sprites.json and the recipes. A recipe name without
// an icon would leave a gap in a customer's order, so each ingredient has to be found through the
// sprite list.
TEST_F(CatalogueTest, EveryIconSpriteExistsAndEveryIngredientHasAnIcon) {
  auto sprites = Resources::loadJson("sprites");
  ASSERT_TRUE(sprites);
  for (const auto& f : ProductsGame::orderIconFields()) {
    // The member pointer reads the field from the live component, so the value checked is the one
    // loaded from the designer data.
    const std::string& name = pg->*f.sprite;
    EXPECT_FALSE(name.empty()) << f.name;
    // The sprite name must be a key of sprites.json with an object as its value; a name that is
    // merely present in the icon field is not enough.
    EXPECT_TRUE(sprites->root().member(name).isObject()) << f.name << " names '" << name << "'";
    EXPECT_EQ(SpriteRegistry::find(name).kind, SpriteKind::Emoji) << name;  // well formed
  }
  for (const auto& f : ProductsGame::recipeFields()) {
    // Recipes are read through the same member pointers that the matching tests use, so an id
    // whose list stayed empty after loading is caught here.
    const auto& recipe = pg->*f.list;
    EXPECT_FALSE(recipe.empty()) << f.id;
    for (const std::string& ingredient : recipe)
      EXPECT_EQ(pg->getSprite(ingredient), ingredient) << f.id << ": " << ingredient;
  }
}

// ---- order icons -------------------------------------------------------------------------------

const char* const kGoldenIconOrder[] = {
    "plateSprite", "SteakSprite", "fishSprite", "kitchupSprite", "fries_L_Sprite", "Mix_Vegi_Sprite",
    "Rice_S_Sprite", "juiceSprite", "cakeSprite", "wafleSprite", "plate2Sprite", "pancakeSprite",
    "pancakeAddsOnsSprite", "eggSprite", "eggBreadSprite", "eggCheeseSprite", "eggChickenSprite",
    "cheeseSprite", "creamYellowSprite", "creamRedSprite", "creamPurpleSprite", "strabberySprite",
    "purpleBerrySprite", "chocolateSprite", "CakePlateSprite", "shashlikSprite", "chinies_Rice_Sprite",
    "bbqSauceSprite", "chinies_Rice_Salad_Sprite", "onion_Salad_Sprite", "chinies_Rice_Sauce_Sprite",
    "sodaSprite", "pieSprite", "shashlikPlateSprite", "chiniesPlateSprite", "fishPlateSprite", "dosaPlate",
    "dosa", "dosaSalad", "dosaSauce", "pooriPlate", "poori", "pooriBhaji", "pooriSalad", "pooriSauce",
    "golGappy", "lassiGlass", "Drink3Glass", "Drink4Glass", "jalaibiPlate", "jalaibi", "kheer", "gulabJaman",
    "prathaPlate", "pratha", "kabab", "prathaSalad", "prathaSauce", "nan", "sugerCaneJuiceGlass",
    "shawarmaPlate", "shawarmaBread", "shawarmaMeat", "shawarmaSouce", "shawarmaFries", "mandiPlate",
    "mandiRice", "mandiMeat", "mandiSalad", "mandiSouce", "hummus", "coffee", "coffeeGlass",
    "coffeeBreakfastGlass", "PanCakePlateSprite", "Lobster", "LobsterSalad", "LobsterOranges", "Fish",
    "FishSalad", "FishKatchup", "FishMusturd", "LemonDrink", "Soup", "PlateChinese", "PlateFish",
    "platePlatter", "platterBread", "platterSalad", "platterKatchup", "PlateGhulabJamin", "GhulabJamin",
    "PlateNarial", "Narial", "PlateGOLGAPPPAY", "GolGapppay", "GolGapppayWater", "GolGapppayChanay",
    "StrawSprite"};

// The order decides which icon wins when two fields share an asset name, so it is part of the
// behaviour and is checked entry by entry.
TEST_F(CatalogueTest, LoadSpritesRebuildsInTheFixedOrder) {
  // Each field gets its own name as its value, so the rebuilt list shows directly which field
  // stands at which place.
  for (const auto& f : ProductsGame::orderIconFields()) pg->*f.sprite = std::string(f.name);
  // A leftover entry shows that the rebuild clears the list first; if it only appended, the size
  // would be one too large.
  pg->spriteLists = {"left over"};
  pg->loadSprites();
  ASSERT_EQ(pg->spriteLists.size(), std::size(kGoldenIconOrder));
  for (size_t i = 0; i < pg->spriteLists.size(); ++i) EXPECT_EQ(pg->spriteLists[i], kGoldenIconOrder[i]) << i;
}

// An icon is found by the part before "@", compared exactly, and the answer is the full sprite
// name. "PATTY" therefore finds "PATTY@2", while asking for "PATTY@2" finds nothing.
TEST_F(CatalogueTest, GetSpriteTakesTheFirstExactAssetName) {
  EXPECT_EQ(pg->getSprite("VEGI_MIX_0"), "VEGI_MIX_0");
  EXPECT_FALSE(pg->getSprite("vegi_mix_0"));
  EXPECT_FALSE(pg->getSprite(""));

  // An upgrade card puts a new look into a field; it shows from the next rebuild on.
  pg->SteakSprite = "PATTY@2";
  // The list still holds the old name, because changing the field does not touch it.
  EXPECT_EQ(pg->getSprite("PATTY"), "PATTY");
  pg->loadSprites();
  // After the rebuild the same request returns the new look, so code that asks by ingredient name
  // does not need to know about upgrades.
  EXPECT_EQ(pg->getSprite("PATTY"), "PATTY@2");
  EXPECT_FALSE(pg->getSprite("PATTY@2"));  // asked for by asset name only

  // Two fields with one asset name: the one earlier in the rebuild order hides the later one.
  pg->plateSprite = "PATTY@gold";
  pg->loadSprites();
  EXPECT_EQ(pg->getSprite("PATTY"), "PATTY@gold");
}

}  // namespace
}  // namespace zestoria::test
