// The coins, own-price and shared-price cards against the golden list of their tables
// (golden/price_cards.tsv): every class named there is in the menu's card list and holds a row with
// those numbers, keys and pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "scenes/PriceCardClasses.h"
#include "upgrades/CoinsUpgradeCard.h"
#include "upgrades/UpgradeCardFixture.h"

namespace zestoria::test {
namespace {

// Finds the table next to this source file through __FILE__, so the working directory does not
// matter but the source tree must still be at its compile-time path. A file that cannot be opened
// yields no rows, which the size check in the test then reports.
std::vector<std::vector<std::string>> goldenRows() {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "golden" / "price_cards.tsv");
  std::vector<std::vector<std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> cells;
    std::istringstream cellsIn(line);
    // An empty cell between two tabs is kept, but one after a final tab is lost: "a" followed by a
    // tab gives one cell, not two. Absent values are therefore written as "-" by the helpers
    // below.
    for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

// An unset property becomes "-", while one that the property table lacks becomes "?", so the row
// comparison shows the gap as a mismatch.
std::string propertyName(const std::optional<ItemsEconomy::Property>& property) {
  if (!property) return "-";
  for (const auto& row : ItemsEconomy::propertyTable())
    if (row.id == *property) return std::string(row.name);
  return "?";
}

// Turns a pointer to a ProductsGame member back into its name by comparing it with the listed icon
// fields. Null and unlisted fields get the same marks as in propertyName.
std::string spriteFieldName(std::string ProductsGame::*field) {
  if (!field) return "-";
  for (const auto& icon : ProductsGame::orderIconFields())
    if (icon.sprite == field) return std::string(icon.name);
  return "?";
}

std::string text(const std::string* key) { return key ? *key : "-"; }

TEST_F(UpgradeCardTest, EveryPriceCardHoldsItsRowOfTheTables) {
  const auto golden = goldenRows();
  ASSERT_EQ(golden.size(), 62u);
  std::map<std::string, MakeUpgradeCard> classes;
  addPriceCardClasses(classes);
  std::set<std::string> names;
  for (const auto& cells : golden) {
    // This has to stop the test, because the code below indexes cells and compares the whole row.
    ASSERT_EQ(cells.size(), 19u) << cells.front();
    const std::string& name = cells[0];
    names.insert(name);
    auto it = classes.find(name);
    ASSERT_NE(it, classes.end()) << name;
    auto* card = dynamic_cast<UpgradeCard*>(it->second(engine.createObject(name)));
    ASSERT_NE(card, nullptr) << name;
    EXPECT_EQ(card->typeName(), name);
    // Compares two truth values, so it fails both for a coins row with another kind of card and
    // for a coins card under another kind of row.
    EXPECT_EQ(dynamic_cast<CoinsUpgradeCard*>(card) != nullptr, cells[1] == "coins") << name;
    EXPECT_NE(dynamic_cast<PriceUpgradeCard*>(card), nullptr) << name;
    const UpgradeCardRow& row = card->row();
    // Two row fields share one golden cell: a card with a single order row gets "/row0" after its
    // sprite name.
    const std::string sprite = spriteFieldName(row.orderSprite) + (row.singleOrderRow ? "/row0" : "");
    // The order here is the column order of the golden file. Flags are written as 0 or 1.
    const std::vector<std::string> actual = {name, cells[1], std::to_string(row.gateLevel), std::to_string(row.shownLevel),
                                             text(row.stepKey), std::to_string(row.stepPrices[0]),
                                             std::to_string(row.stepPrices[1]), std::to_string(row.finishedPrice),
                                             propertyName(row.changed), std::to_string(row.appliedSteps[0]),
                                             std::to_string(row.appliedSteps[1]), std::to_string(row.shownSteps[0]),
                                             std::to_string(row.shownSteps[1]), std::to_string(row.priceQuantity), sprite,
                                             text(row.rowKey), text(row.extraStepKey), std::to_string(row.showsFree),
                                             std::to_string(row.sizesToSprite)};
    EXPECT_EQ(actual, cells) << name;
    // The golden file has no columns for the values from here on, so they are checked as constants
    // shared by the listed cards.
    EXPECT_EQ(row.steps, 2) << name;
    EXPECT_EQ(row.stepPrices[2], 0) << name;
    EXPECT_EQ(row.tutorial.mapLevel, 0) << name;  // none of these cards has a tutorial level
    EXPECT_FALSE(row.alsoChanged) << name;
  }
  // The set drops repeated names, so equal sizes mean that no class is listed twice. The loop
  // below then checks the other direction, from the class map back to the list.
  EXPECT_EQ(names.size(), golden.size());
  for (const auto& [name, make] : classes) EXPECT_TRUE(names.count(name)) << name << " is not in the golden list";
}

}  // namespace
}  // namespace zestoria::test
