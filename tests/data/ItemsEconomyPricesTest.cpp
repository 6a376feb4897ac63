/*
 * Checks how ItemsEconomy looks up a price or a time: a value stored in Prefs under the property's
 * key wins, and the property's default field answers when that key is absent. The property table
 * is compared with a tab-separated golden list, while the shipped economy.json supplies the
 * expected defaults. Several tests walk the whole table, so a new property is covered once it has
 * a row in both the table and the golden list. The restart test builds its own two engines,
 * because it needs a second run over the values the first one stored.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ItemsEconomyFixture.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"

namespace zestoria::test {
namespace {

using Property = ItemsEconomy::Property;

// The members stand in the column order of the golden list.
struct GoldenRow {
  std::string name, key, defaultField;
};

// The price and time properties with their stored keys and default fields, as a second,
// independent copy of the table.
std::vector<GoldenRow> goldenProperties() {
  // The list is looked for beside this source file, so the source tree has to be present when the
  // test runs. If it cannot be opened, the loop reads nothing and the caller's size check fails.
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "economy_properties.tsv");
  std::vector<GoldenRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    // A line with too few cells leaves the remaining strings empty, and a blank line still adds a
    // row, which upsets the size check.
    std::istringstream cells(line);
    GoldenRow row;
    std::getline(cells, row.name, '\t');
    std::getline(cells, row.key, '\t');
    std::getline(cells, row.defaultField, '\t');
    rows.push_back(row);
  }
  return rows;
}

// The designer defaults as assets/economy.json gives them.
std::map<std::string, int32_t> shippedDefaults() {
  std::map<std::string, int32_t> out;
  auto doc = Resources::loadJson("economy");
  if (!doc) return out;
  const JsonNode defaults = doc->root().member("defaults");
  // Members that hold no whole number are left out, so a lookup of such a field fails just like
  // one of a missing field.
  for (size_t i = 0; i < defaults.count(); ++i)
    if (auto v = defaults.at(i).asInt()) out[defaults.at(i).memberName()] = *v;
  return out;
}

using ItemsEconomyPricesTest = ItemsEconomyTest;

TEST_F(ItemsEconomyPricesTest, TheTableMatchesTheGoldenListInDeclaredOrder) {
  const auto golden = goldenProperties();
  const auto& table = ItemsEconomy::propertyTable();
  // The loop indexes the golden list with the table's positions, so a difference in size has to
  // end the test here.
  ASSERT_EQ(table.size(), golden.size());
  for (size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(golden[i].name);
    // The id must equal the row's position, so a property inserted into the enum needs its row at
    // the same place in the table.
    EXPECT_EQ(static_cast<size_t>(table[i].id), i);
    EXPECT_EQ(table[i].name, golden[i].name);
    EXPECT_EQ(*table[i].key, golden[i].key);
    EXPECT_EQ(table[i].defaultField, golden[i].defaultField);
  }
}

TEST_F(ItemsEconomyPricesTest, EveryPropertyReadsItsDefaultThenItsStoredValue) {
  const auto defaults = shippedDefaults();
  // The stored numbers begin at 1001, far above the shipped defaults of at most 60, so a read that
  // wrongly fell back to a default would show.
  int32_t distinct = 1000;
  for (const auto& row : ItemsEconomy::propertyTable()) {
    SCOPED_TRACE(std::string(row.name));
    ASSERT_TRUE(defaults.count(std::string(row.defaultField))) << "economy.json lacks " << row.defaultField;
    EXPECT_EQ(economy->get(row.id), defaults.at(std::string(row.defaultField)));
  }
  // A value stored by an earlier run wins over the default.
  for (const auto& row : ItemsEconomy::propertyTable()) Prefs::setInt(*row.key, ++distinct);
  distinct = 1000;
  for (const auto& row : ItemsEconomy::propertyTable()) {
    SCOPED_TRACE(std::string(row.name));
    // The coffee and sugar-cane machines share one key, so the later write holds for both.
    const bool shared = row.id == Property::TIMER_OF_JUICE_SUGER_CANE_MACHINE;
    // The count also advances on the shared row, to stay in step with the writing loop. The coffee
    // row is expected to read its own number, so it has to come after the sugar-cane row in the
    // table.
    ++distinct;
    EXPECT_EQ(economy->get(row.id),
              shared ? economy->get(Property::TIMER_OF_COFFEE_MACHINE) : distinct);
  }
}

TEST_F(ItemsEconomyPricesTest, SettersStoreWhateverTheyAreGivenAndBecomeTheDefault) {
  for (int32_t value : {12, 0, -5, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()}) {
    for (const auto& row : ItemsEconomy::propertyTable()) {
      SCOPED_TRACE(std::string(row.name) + " = " + std::to_string(value));
      economy->set(row.id, value);
      // The fallback 77 is none of the tested values, so an absent key cannot pass for a stored
      // one.
      EXPECT_EQ(Prefs::getInt(*row.key, 77), value);
      EXPECT_EQ(economy->get(row.id), value);
      // The setter also changed the default field, which a deleted key falls back to.
      Prefs::deleteKey(*row.key);
      EXPECT_EQ(economy->get(row.id), value);
      EXPECT_EQ(economy->defaultFieldValue(row.defaultField), value);
    }
  }
}

TEST_F(ItemsEconomyPricesTest, CoffeeAndSugarCaneMachinesShareOneStoredTime) {
  EXPECT_EQ(economy->TIMER_OF_COFFEE_MACHINE(), economy->TIMER_OF_JUICE_SUGER_CANE_MACHINE());
  economy->TIMER_OF_COFFEE_MACHINE(9);
  EXPECT_EQ(economy->TIMER_OF_JUICE_SUGER_CANE_MACHINE(), 9);
  economy->TIMER_OF_JUICE_SUGER_CANE_MACHINE(3);
  EXPECT_EQ(economy->TIMER_OF_COFFEE_MACHINE(), 3);
  EXPECT_EQ(Prefs::getInt("timerOfSugerCaneMachine_"), 3);
}

// A field missing from economy.json makes at() throw, which gtest reports as a failure of this
// test.
TEST_F(ItemsEconomyPricesTest, NamedAccessorsReachTheirOwnKeyAndDefaultField) {
  const auto defaults = shippedDefaults();
  // Properties whose key or default field is not named like the property.
  EXPECT_EQ(economy->PRICE_OF_FISH(), defaults.at("priceOfFish"));
  economy->PRICE_OF_FISH(31);
  EXPECT_EQ(Prefs::getInt("priceOfSausages"), 31);
  EXPECT_EQ(economy->PRICE_OF_VEGITABLE_TOMATO_SALAD(), defaults.at("priceOfVegitable_Salad_Tomato"));
  EXPECT_EQ(economy->TIMER_OF_PIE_MAKING(), defaults.at("timerOfPieMaking"));
  EXPECT_EQ(economy->TIMER_OF_GOL_GAPPY_MAKING(), defaults.at("timerOfgolGappyMaking"));
  economy->TIMER_OF_BURNIG_RICE_STOVE(14);
  EXPECT_EQ(Prefs::getInt("timerOfBurningMandiRiceCookerStove"), 14);
}

// Uses no fixture, because the first engine must be gone before the second one is built.
TEST(ItemsEconomyPricesRestartTest, AStoredPriceOutlivesTheRun) {
  Log::setQuiet(true);
  std::map<std::string, PrefValue> saved;
  {
    auto backend = std::make_unique<MemoryPrefsBackend>();
    // The engine takes over the backend, so this pointer is good only inside the block; the stored
    // values are copied out before the block ends.
    MemoryPrefsBackend* raw = backend.get();
    Engine engine(std::move(backend));
    auto* economy = engine.createObject("Economy")->addComponent<ItemsEconomy>();
    economy->PRICE_OF_PATTY(12);
    engine.tick(1.0 / 60);
    saved = raw->stored;
  }
  auto backend = std::make_unique<MemoryPrefsBackend>();
  backend->stored = saved;
  Engine engine(std::move(backend));
  auto* economy = engine.createObject("Economy")->addComponent<ItemsEconomy>();
  EXPECT_EQ(economy->PRICE_OF_PATTY(), 12);
  Log::setQuiet(false);
}

TEST_F(ItemsEconomyPricesTest, ShippedDesignerDataIsCompleteAndFair) {
  auto doc = Resources::loadJson("economy");
  ASSERT_TRUE(doc);
  // Capturing starts after the file is loaded, so only messages from loadDesignerDefaults and
  // later calls count.
  LogCapture log;
  EXPECT_TRUE(economy->loadDesignerDefaults(doc->root()));
  // The streamed message is evaluated only when the check fails, so the first line is not asked of
  // an empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
  EXPECT_EQ(economy->burnStatusNumber, 1);
  EXPECT_EQ(economy->binStatusNumber, 2);
  EXPECT_EQ(economy->customerAngryStatusNumber, 3);
  for (const auto& row : ItemsEconomy::propertyTable()) {
    SCOPED_TRACE(std::string(row.name));
    const int32_t value = economy->defaultFieldValue(row.defaultField);
    if (row.id == Property::INSTANT_COOKING_TIME) continue;  // 0 by design
    EXPECT_GE(value, 1);
    EXPECT_LE(value, 60);
  }
  // Every cooked item may wait a little longer than it cooks before it burns.
  EXPECT_GT(economy->TIMER_OF_BURNING_PATTY_STOVE(), economy->TIMER_OF_COOKING_PATTY_STOVE());
  EXPECT_GT(economy->TIMER_OF_BURNING_SHAWARMA_MEAT_STOVE(), economy->TIMER_OF_COOKING_SHAWARMA_MEAT_STOVE());
}

// Each flaw gets its own message, and the good entry beside them is still taken: priceOfPatty
// becomes 10 although the call returns false.
TEST_F(ItemsEconomyPricesTest, MissingOrMisspeltDesignerDataIsLoggedAndKeepsTheFallback) {
  auto doc = JsonDocument::parse(R"({"defaults": {"priceOfPatty": 10, "priceOfPaty": 11, "priceOfFish": 2.5},
                                     "sideTargetStatusNumbers": {"burnStatusNumber": 1}})");
  ASSERT_TRUE(doc);
  // Set beforehand so that the last check can tell a kept value from one that was reset.
  economy->binStatusNumber = 2;
  LogCapture log;
  EXPECT_FALSE(economy->loadDesignerDefaults(doc->root()));
  EXPECT_EQ(economy->PRICE_OF_PATTY(), 10);
  EXPECT_TRUE(log.contains("default 'priceOfPaty' belongs to no price or time"));
  EXPECT_TRUE(log.contains("has no whole number for defaults.priceOfFish"));
  EXPECT_TRUE(log.contains("lacks sideTargetStatusNumbers.binStatusNumber"));
  EXPECT_EQ(economy->binStatusNumber, 2);
}

}  // namespace
}  // namespace zestoria::test
