/*
 * Checks how the economy object turns level definitions into the targets, customer rows and key
 * position of one sub-level. Small builders assemble definition text in layers, from sub-level to
 * level to whole table; loadDefinitions takes that text and initializeData(level, sub-level) then
 * fills the public fields the tests read. Definitions must be loaded before a sub-level can be,
 * and a load that fails returns false and logs where it stopped. The closing tests run the shipped
 * GameData through the same calls and compare it with fresh generator output.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ItemsEconomyFixture.h"
#include "data/ProductsGame.h"
#include "platform/Resources.h"

namespace zestoria::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The text of one sub-level object: the members in their usual document order, with overrides.
// An override with an empty value leaves the member out.
std::string subLevel(const std::vector<std::pair<std::string, std::string>>& overrides = {}) {
  // Values are raw JSON pasted in without added quotes, so a test that wants a string must bring
  // its own quotes, as in R"("3")". Unless overridden, the one target above zero is 50 coins, and
  // one customer orders A1.
  std::vector<std::pair<std::string, std::string>> members = {
      {"Time", "0"},          {"Dishes", "0"},        {"Thumbs Up", "0"},
      {"Coins", "50"},        {"Key", "0"},           {"Customer Time", "30"},
      {"Side Target Number", "0"}, {"GP_NO", "1"},    {"Unlock Items", "[]"},
      {"Customers", R"([{"Order 1": "A1"}])"}};
  // An override only replaces a member listed above: a misspelt name is silently ignored and the
  // default stays, so the test would then run on valid data.
  for (const auto& [name, value] : overrides)
    for (auto& member : members)
      if (member.first == name) member.second = value;
  std::string out = "{";
  for (const auto& [name, value] : members) {
    if (value.empty()) continue;
    // A length of 1 means only the opening brace has been written. Testing the length rather than
    // the loop position keeps the commas right when the first member, Time, is left out.
    if (out.size() > 1) out += ", ";
    out += "\"" + name + "\": " + value;
  }
  return out + "}";
}

// Wraps each sub-level object in an array of its own, since the loader looks for the object at
// position 0 inside the sub-level's entry. Two sub-levels a and b give [[a], [b]].
std::string level(const std::vector<std::string>& subLevels) {
  std::string out = "[";
  for (size_t i = 0; i < subLevels.size(); ++i) out += (i ? ", [" : "[") + subLevels[i] + "]";
  return out + "]";
}

// A "GameData" text whose level table holds the given levels from level 1 on.
std::string gameData(const std::vector<std::string>& levels) {
  // The empty array is the placeholder at position 0 of the level table. It makes a level's number
  // equal its position, so levels[0] is loaded as level 1.
  std::string out = R"({"Levels": [[])";
  for (const auto& l : levels) out += ", " + l;
  return out + "]}";
}

std::string threeSubLevels() { return level({subLevel(), subLevel(), subLevel()}); }

class ItemsEconomyLevelsTest : public ItemsEconomyTest {
 protected:
  // The assertion ends only this helper, not the calling test, which runs on after a failure here.
  // Definitions need only parse at this stage: members with wrong values are accepted and rejected
  // later by initializeData.
  void define(const std::string& text) { ASSERT_TRUE(economy->loadDefinitions(text)); }
};

// Level 3 is the fourth entry, "d", and sub-level 2 is its second, "y", whose object sits at
// position 0. Reading by sorted name would fail: "a other" would come before "z table", and "y"
// before "z". The Time of 9 in "z" shows up a wrong pick of sub-level.
TEST_F(ItemsEconomyLevelsTest, ReadsEntriesByPositionInDocumentOrder) {
  // Member names of the level table and of the sub-levels mean nothing; their order does. Slots
  // are read by name, so a row is in slot order whatever the order of the text.
  define(R"({"z table": {"c": [], "b": [], "a": [],
                         "d": {"z": [)" + subLevel({{"Time", "9"}}) + R"(],
                               "y": {"first": {"Time": 120, "Dishes": 7, "Thumbs Up": 5, "Coins": 0,
                                               "Key": 1, "Customer Time": 25, "Side Target Number": 3,
                                               "GP_NO": 0, "Unlock Items": [4, 0, 2],
                                               "Customers": [{"Order 2": "B1_2", "Order 1": "A1"},
                                                             {"Order 1": "GG3"}]}}}},
             "a other": []})");

  ASSERT_TRUE(economy->initializeData(3, 2));
  EXPECT_EQ(economy->levelNumber, 3);
  EXPECT_EQ(economy->subLevelNumber, 1);
  EXPECT_EQ(economy->targetTime, 120);
  EXPECT_EQ(economy->targetDishes, 7);
  EXPECT_EQ(economy->targetThumbsUp, 5);
  EXPECT_EQ(economy->targetCoins, 0);
  EXPECT_EQ(economy->targetKeys, 1);
  EXPECT_EQ(economy->keyNumber, 1);
  EXPECT_EQ(economy->targetCustomerTime, 25);
  EXPECT_EQ(economy->sideTarget, 3);
  EXPECT_EQ(economy->gpNumber, 0);
  EXPECT_EQ(economy->unlockItemNumbers, (std::vector<int32_t>{4, 0, 2}));
  EXPECT_EQ(economy->levelDataList, (Rows{{"A1", "B1_2"}, {"GG3"}}));
  EXPECT_EQ(economy->totalCustomerOfLevel, 2);
}

// The empty customer object becomes an empty row and still counts, giving four customers. Dropping
// it would shift the later rows.
TEST_F(ItemsEconomyLevelsTest, TimeZeroWithFourCustomersIsACustomerLevelAndEmptyListsStayEmpty) {
  define(gameData({level({subLevel({{"Time", "0"},
                                    {"Customers", R"([{"Order 1": "A1"}, {}, {"Order 1": "D1", "Order 2": "C1"},
                                                     {"Order 1": "A2"}])"}})})}));
  ASSERT_TRUE(economy->initializeData(1, 1));
  EXPECT_EQ(economy->targetTime, 0);
  EXPECT_EQ(economy->totalCustomerOfLevel, 4);
  EXPECT_EQ(economy->levelDataList, (Rows{{"A1"}, {}, {"D1", "C1"}, {"A2"}}));
  EXPECT_TRUE(economy->unlockItemNumbers.empty());
}

TEST_F(ItemsEconomyLevelsTest, KeyNumberIsTheLastSubLevelWithKeyOneAndResetsForLevelsWithout) {
  struct Case {
    std::vector<const char*> keys;
    int32_t expected;
  };
  // Expected values are zero-based: keys 1, 0, 1 give 2, the third sub-level. Each load asks for
  // sub-level 1, so the result must come from scanning the whole level and not just the requested
  // entry.
  const std::vector<Case> cases = {
      {{"1", "0", "1"}, 2},
      {{"0", "1", "0"}, 1},
      {{"1", "1", "0"}, 1},
      {{"0", "0", "0"}, ItemsEconomy::kNoKeySubLevel},
      {{"2", "-1", "0"}, ItemsEconomy::kNoKeySubLevel},  // only 1 gives the key
      {{"1", "0"}, 0},                                   // a level of two sub-levels
  };
  std::vector<std::string> levels;
  for (const Case& c : cases) {
    std::vector<std::string> subs;
    for (const char* key : c.keys) subs.push_back(subLevel({{"Key", key}}));
    levels.push_back(level(subs));
  }
  define(gameData(levels));
  // In sequence on one economy, so a level without a key follows one with a key.
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i + 1);
    ASSERT_TRUE(economy->initializeData(static_cast<int>(i + 1), 1));
    EXPECT_EQ(economy->keyNumber, cases[i].expected);
  }
}

TEST_F(ItemsEconomyLevelsTest, ASecondLoadReplacesEveryField) {
  // The two sub-levels differ in each field checked below, so a value left over from the first
  // load shows up. Both Key members of level 2 are 0, which also forces keyNumber back from 0 to
  // the no-key value, and the row lists must shrink rather than be appended to.
  define(gameData({level({subLevel({{"Time", "90"}, {"Dishes", "6"}, {"Thumbs Up", "4"}, {"Coins", "300"},
                                    {"Key", "1"}, {"Customer Time", "40"}, {"Side Target Number", "2"},
                                    {"GP_NO", "1"}, {"Unlock Items", "[1, 2, 3]"},
                                    {"Customers", R"([{"Order 1": "A1"}, {"Order 1": "A2"}, {"Order 1": "A3"}])"}})}),
                   level({subLevel(), subLevel({{"Time", "0"}, {"Dishes", "0"}, {"Thumbs Up", "0"}, {"Coins", "80"},
                                                {"Key", "0"}, {"Customer Time", "20"}, {"Side Target Number", "0"},
                                                {"GP_NO", "0"}, {"Unlock Items", "[5]"},
                                                {"Customers", R"([{"Order 1": "E1", "Order 2": "D3"}])"}})})}));
  ASSERT_TRUE(economy->initializeData(1, 1));
  ASSERT_EQ(economy->keyNumber, 0);
  ASSERT_TRUE(economy->initializeData(2, 2));

  EXPECT_EQ(economy->levelNumber, 2);
  EXPECT_EQ(economy->subLevelNumber, 1);
  EXPECT_EQ(economy->targetTime, 0);
  EXPECT_EQ(economy->targetDishes, 0);
  EXPECT_EQ(economy->targetThumbsUp, 0);
  EXPECT_EQ(economy->targetCoins, 80);
  EXPECT_EQ(economy->targetKeys, 0);
  EXPECT_EQ(economy->keyNumber, ItemsEconomy::kNoKeySubLevel);
  EXPECT_EQ(economy->targetCustomerTime, 20);
  EXPECT_EQ(economy->sideTarget, 0);
  EXPECT_EQ(economy->gpNumber, 0);
  EXPECT_EQ(economy->unlockItemNumbers, (std::vector<int32_t>{5}));
  EXPECT_EQ(economy->levelDataList, (Rows{{"E1", "D3"}}));
  EXPECT_EQ(economy->totalCustomerOfLevel, 1);
}

TEST_F(ItemsEconomyLevelsTest, AValueOfTheWrongKindStopsTheLoadWithALogLine) {
  struct Case {
    const char* member;
    const char* value;  // "" leaves the member out
  };
  // Numbers are judged by how they are written as well as by value: 3.0 and 3e0 equal 3 but are
  // refused. 2147483648 and -2147483649 lie one step outside the 32-bit range on either side.
  const std::vector<Case> cases = {
      {"Time", "3.0"},
      {"Time", R"("3")"},
      {"Dishes", "3e0"},
      {"Thumbs Up", "true"},
      {"Coins", "2147483648"},
      {"Key", "null"},
      {"Customer Time", "-2147483649"},
      {"Side Target Number", "4"},  // would index past the side-target texts
      {"Side Target Number", "-1"},
      {"GP_NO", "[1]"},
      {"Unlock Items", "[1.5]"},
      {"Unlock Items", "{}"},
      {"Unlock Items", "[-1]"},
      {"Customers", R"([{"Order 1": 7}])"},
      {"Customers", R"(["A1"])"},
      {"Customers", R"([{"Order 1": "A1", "Order 3": "A3"}])"},  // slot 2 missing
      {"Customers", R"([{"order 1": "A1"}])"},                   // names are exact
      {"Customers", R"({"Order 1": "A1"})"},
      {"Time", ""},
      {"Dishes", ""},
      {"Thumbs Up", ""},
      {"Coins", ""},
      {"Key", ""},
      {"Customer Time", ""},
      {"Side Target Number", ""},
      {"GP_NO", ""},
      {"Unlock Items", ""},
      {"Customers", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " = " + c.value);
    define(gameData({level({subLevel({{c.member, c.value}})})}));
    LogCapture log;
    EXPECT_FALSE(economy->initializeData(1, 1));
    EXPECT_TRUE(log.contains("GameData: level 1, sub-level 1: ")) << (log.lines().empty() ? "" : log.lines()[0]);
  }
}

// The requested sub-level 1 is valid, but finding keyNumber reads the Key of its siblings too. In
// the logged path, [0] is the level table, [1] the level, [2] the third sub-level and the last [0]
// its object.
TEST_F(ItemsEconomyLevelsTest, AFaultInAnotherSubLevelsKeyStopsTheLoad) {
  define(gameData({level({subLevel(), subLevel(), subLevel({{"Key", "1.0"}})})}));
  LogCapture log;
  EXPECT_FALSE(economy->initializeData(1, 1));
  EXPECT_TRUE(log.contains("[0][1][2][0].Key is not a whole 32-bit number"));
}

TEST_F(ItemsEconomyLevelsTest, AMissingPositionStopsTheLoad) {
  // These are levels 1 to 5. Level 3 has a sub-level entry that is an empty array, level 4 one
  // that is an empty object, and level 5 a number where the sub-level object belongs.
  define(gameData({threeSubLevels(), level({subLevel()}), "[[]]", "[{}]", "[[5]]"}));
  struct Case {
    int level, subLevel;
    const char* logged;
  };
  // Logged level positions equal the level number, while sub-level positions are one lower:
  // sub-level 4 is reported as position 3 and sub-level 0 as position -1.
  const std::vector<Case> cases = {
      {6, 1, "no level at position 6"},
      {-1, 1, "no level at position -1"},
      {0, 1, "no sub-level at position 0"},  // the placeholder is never a level
      {1, 4, "no sub-level at position 3"},
      {1, 0, "no sub-level at position -1"},
      {2, 2, "no sub-level at position 1"},
      {3, 1, "no sub-level object at position 0"},
      {4, 1, "no sub-level object at position 0"},
      {5, 1, "[0][5][0][0] is not an object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.subLevel));
    LogCapture log;
    EXPECT_FALSE(economy->initializeData(c.level, c.subLevel));
    EXPECT_TRUE(log.contains(c.logged)) << (log.lines().empty() ? "" : log.lines()[0]);
  }
  // The definitions outlive the failed loads, and sub-level 3 is the last valid one of level 1.
  EXPECT_TRUE(economy->initializeData(1, 3));
}

TEST_F(ItemsEconomyLevelsTest, WithoutDefinitionsEveryLoadFails) {
  LogCapture log;
  // The text breaks off inside the table, so parsing fails. No frame is stepped here, so the
  // shipped GameData has not been loaded in its place.
  EXPECT_FALSE(economy->loadDefinitions("{\"Levels\": [[], "));
  EXPECT_FALSE(economy->initializeData(1, 1));
  EXPECT_TRUE(log.contains("GameData: level 1, sub-level 1: the level definitions are not loaded"));
}

TEST_F(ItemsEconomyLevelsTest, StartLoadsLevel82SubLevel1FromGameData) {
  step();
  auto doc = Resources::loadJson("GameData");
  ASSERT_TRUE(doc);
  // Follows the loader's own path: table 0, level 82, sub-level position 0, then its object.
  // Taking the expected numbers from the document lets the level's content change without touching
  // this test.
  const JsonNode expected = doc->root().at(0).at(82).at(0).at(0);
  ASSERT_TRUE(expected.isObject());

  EXPECT_EQ(economy->levelNumber, 82);
  EXPECT_EQ(economy->subLevelNumber, 0);
  EXPECT_EQ(economy->targetCoins, expected.member("Coins").asInt());
  EXPECT_EQ(economy->targetCustomerTime, expected.member("Customer Time").asInt());
  EXPECT_EQ(economy->totalCustomerOfLevel, static_cast<int32_t>(expected.member("Customers").count()));
  EXPECT_FALSE(economy->readerJsonData.empty());
}

TEST_F(ItemsEconomyLevelsTest, ASecondEconomyDestroysItselfAndTheFirstSurvivesASceneLoad) {
  step();
  // Moves off the level 82, sub-level 1 that the start loads, so the final checks can tell kept
  // state from a fresh start.
  ASSERT_TRUE(economy->initializeData(5, 2));
  // Held as a Ref because the component is destroyed during the next step; the Ref then tests
  // false, where a raw pointer would dangle.
  Ref<ItemsEconomy> second = engine.createObject("Economy in a later scene")->addComponent<ItemsEconomy>();
  step();
  EXPECT_FALSE(second);
  EXPECT_EQ(ItemsEconomy::instance.get(), economy);

  engine.destroySceneRoots(engine.activeSceneId());
  step();
  Ref<ItemsEconomy> first = economy;
  ASSERT_TRUE(first.alive());
  EXPECT_EQ(first->levelNumber, 5);
  EXPECT_EQ(first->subLevelNumber, 1);
}

// ---- The shipped level definitions

TEST_F(ItemsEconomyLevelsTest, EveryLevelAndSubLevelOfGameDataLoads) {
  auto text = Resources::loadText("GameData");
  ASSERT_TRUE(text);
  ASSERT_TRUE(economy->loadDefinitions(*text));
  std::set<std::string, std::less<>> catalogue;
  for (const auto& field : ProductsGame::recipeFields()) catalogue.emplace(field.id);
  for (int level = 1; level <= 150; ++level) {
    for (int sub = 1; sub <= 3; ++sub) {
      SCOPED_TRACE(std::to_string(level) + "/" + std::to_string(sub));
      ASSERT_TRUE(economy->initializeData(level, sub));
      // Buffet levels are 146 to 150. With the minimum of three rows, exactly one, the middle row,
      // can be drawn.
      const bool buffet = level > 145;
      // Buffet tables draw rows from the second to the one before last.
      EXPECT_GE(economy->totalCustomerOfLevel, buffet ? 3 : 1);
      // The loader accepts a customer without orders, but shipped rows must hold one to three
      // known product ids.
      for (const auto& row : economy->levelDataList) {
        EXPECT_GE(row.size(), 1u);
        EXPECT_LE(row.size(), 3u);
        for (const auto& id : row) EXPECT_TRUE(catalogue.count(id)) << id << " is no product id";
      }
      // Each comparison adds 0 or 1, so the sum counts the targets in use: 300 coins with no
      // dishes or thumbs-up gives 1. Two targets at once, or none, fail.
      const int targets = (economy->targetCoins > 0) + (economy->targetDishes > 0) + (economy->targetThumbsUp > 0);
      EXPECT_EQ(targets, 1);
      // Index 2 is the third sub-level, so each ordinary level gives its key in its last one.
      EXPECT_EQ(economy->keyNumber, buffet ? ItemsEconomy::kNoKeySubLevel : 2);
    }
  }
}

TEST_F(ItemsEconomyLevelsTest, GameDataIsWhatTheGeneratorWritesFromTheModel) {
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  const auto root = sourceRoot();
  // The process id keeps test runs going on at the same time from overwriting each other's output.
  const auto out = std::filesystem::temp_directory_path() / ("zestoria-gamedata-" + std::to_string(getpid()) + ".json");
  const std::string command = "python3 '" + (root / "tools" / "gen_gamedata.py").string() + "' --model '" +
                              (root / "docs" / "content.md").string() + "' --out '" + out.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  auto read = [](const std::filesystem::path& p) {
    // Binary mode compares the bytes as stored, without newline translation. A file that cannot be
    // opened reads as an empty string.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  const std::string fresh = read(out);
  // Removed before the checks, so a mismatch leaves no temporary file behind.
  std::filesystem::remove(out);
  // Without this check, two unreadable files would both read as empty and compare equal.
  EXPECT_FALSE(fresh.empty());
  // Comparing inside EXPECT_TRUE keeps a failure down to the hint below; EXPECT_EQ would print the
  // contents of both files.
  EXPECT_TRUE(fresh == read(root / "assets" / "GameData.json"))
      << "assets/GameData.json is out of date: run python3 tools/gen_gamedata.py";
}

}  // namespace
}  // namespace zestoria::test
