// The level-data check over the shipped GameData.json, the restaurant scenes and the map, and the
// small broken copies it must catch. What each level's scene shows is read from the started scene,
// as the scene check reads it, so the data and the scenes cannot drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "data/ItemsEconomy.h"
#include "data/ProductsGame.h"
#include "level/GameDataCheck.h"
#include "level/LevelFactsTest.h"
#include "level/SceneCheck.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace zestoria::test {
namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\n";
  return out;
}

// Each test gives the checker either the shipped text or a withSubLevel copy. The facts come from
// the shipped data alone, so an unlock list changed in a copy does not alter what its scene is
// taken to show.
class GameDataCheckTest : public LevelFactsTest {
 protected:
  void SetUp() override {
    LevelFactsTest::SetUp();
    auto text = Resources::loadText("GameData");
    ASSERT_TRUE(text) << "no GameData";
    shipped_ = *text;
    // This has to come before readLevelFacts, which sets up each level through the same
    // ItemsEconomy instance.
    ASSERT_TRUE(ItemsEconomy::instance->loadDefinitions(shipped_));
    facts_ = readLevelFacts();
  }

  GameDataRules rules() {
    GameDataRules r;
    // The lambda keeps this and hands out pointers into facts_, so the rules are good only while
    // the fixture lives and facts_ stays unchanged.
    r.facts = [this](int level) -> const LevelFacts* {
      const auto it = facts_.find(level);
      return it == facts_.end() ? nullptr : &it->second;
    };
    // An empty ingredient list becomes null, which the checker takes as no recipe.
    r.recipe = [](const std::string& id) -> const std::vector<std::string>* {
      const std::vector<std::string>& list = ProductsGame::instance->getIngridientsList(id);
      return list.empty() ? nullptr : &list;
    };
    // The dishes each tutorial opening's steps teach (the steps of the scene check), in order.
    r.tutorialChains = {{1, {"PL1", "N1"}},
                        {21, {"L1", "F4", "D6", "S1"}},
                        {41, {"A1", "D1"}},
                        {61, {"C1", "D2", "W1"}},
                        {101, {"E1", "P1", "D3", "D4"}}};
    for (const Band& band : kBands) r.buffetTables.insert(band.buffet);
    r.shortestCookSeconds = shortestCook();
    return r;
  }

  // The shipped text with one sub-level (from 1) replaced by `object`: the generator writes each
  // sub-level on a line of its own, after the opening line and the placeholder entry.
  std::string withSubLevel(int level, int sub, const std::string& object) const {
    std::istringstream in(shipped_);
    std::string line, out;
    const int target = 2 + (level - 1) * 5 + sub;
    for (int i = 0; std::getline(in, line); ++i) {
      // The object goes back inside its own one-element array. Sub-level 3 closes its level's
      // list, so it must not carry a comma.
      if (i == target) line = "    [" + object + "]" + (sub < 3 ? "," : "");
      out += line + "\n";
    }
    return out;
  }

  std::string shipped_;

 private:
  // Takes the smallest integer among the economy defaults whose names begin with timerOfCooking.
  // With no document or no such integer the result is 1; a value that is not an integer leaves the
  // least as it was.
  static int shortestCook() {
    auto doc = Resources::loadJson("economy");
    int least = std::numeric_limits<int>::max();
    if (!doc) return 1;
    const JsonNode defaults = doc->root().member("defaults");
    for (size_t i = 0; i < defaults.count(); ++i)
      if (defaults.at(i).memberName().rfind("timerOfCooking", 0) == 0)
        least = std::min(least, defaults.at(i).asInt().value_or(least));
    return least == std::numeric_limits<int>::max() ? 1 : least;
  }

  std::map<int, LevelFacts> facts_;
};

TEST_F(GameDataCheckTest, TheShippedDataFitsItsScenesAndTheMap) {
  const std::vector<std::string> problems = checkGameData(shipped_, rules());
  EXPECT_TRUE(problems.empty()) << joined(problems);

  auto menu = Resources::loadJson("scenes/menu");
  ASSERT_TRUE(menu);
  // Popup stars are given for the worlds that start at 21, 41 and 61 only; campaignLast keeps its
  // default of 145.
  const MapRules map{{1, 21, 41, 61, 101}, {{21, 22}, {41, 60}, {61, 100}}};
  const std::vector<std::string> mapProblems = checkMapData(menu->root(), map);
  EXPECT_TRUE(mapProblems.empty()) << joined(mapProblems);
}

// A first-restaurant job that the checker passes; each broken copy changes one thing of it.
const std::string kGood =
    R"({"Time": 0, "Dishes": 0, "Thumbs Up": 0, "Coins": 20, "Key": 0, "Customer Time": 40, )"
    R"("Side Target Number": 0, "GP_NO": 1, "Unlock Items": [0, 11], "Customers": [{"Order 1": "PL1"}, )"
    R"({"Order 1": "A1"}, {"Order 1": "PL1"}, {"Order 1": "A1"}]})";

// Only the first match of from is replaced, so it must be long enough to pick its customer: A1
// followed by PL1 can only be customer 2, while A1 before the closing bracket is customer 4.
struct Broken {
  const char* what;
  int level, sub;
  const char* from;  // in kGood; "" keeps it whole
  const char* to;
  const char* expected;  // a fragment of the line reported
};

TEST_F(GameDataCheckTest, BrokenCopiesFailWithAClearMessage) {
  // The expected numbers follow from kGood. Its two PL1 and two A1 orders pay 40 coins, so 20
  // passes and 90 fails; with Dishes and Thumbs Up already 0, zero coins leaves no target.
  const Broken cases[] = {
      {"an unmakeable id", 5, 2, R"({"Order 1": "A1"}, {"Order 1": "PL1"})",
       R"({"Order 1": "ZZ9"}, {"Order 1": "PL1"})",
       R"(level 5 sub-level 2: customer 2 orders "ZZ9", which no recipe or shown maker makes)"},
      {"an ingredient with no source in the scene", 5, 2, R"({"Order 1": "A1"}, {"Order 1": "PL1"})",
       R"({"Order 1": "C1"}, {"Order 1": "PL1"})",
       R"(level 5 sub-level 2: customer 2 orders "C1", whose CAKE nothing shown in IndianTables gives)"},
      {"no main target", 5, 2, R"("Coins": 20)", R"("Coins": 0)",
       "level 5 sub-level 2: has no main target"},
      {"coins beyond what the orders pay", 5, 2, R"("Coins": 20)", R"("Coins": 90)",
       "level 5 sub-level 2: asks 90 coins; its orders pay 40 at the default prices"},
      {"an unlock position out of range", 5, 2, "[0, 11]", "[0, 13]",
       "level 5 sub-level 2: unlocks position 13, outside the 13 unlockable objects of IndianTables"},
      {"a buffet table with three rows", 146, 1, R"(, {"Order 1": "A1"}]})", "]}",
       "level 146 sub-level 1: has 3 customers; a buffet table needs at least 4"},
      {"an untaught id on a tutorial opening", 1, 1, "", "",
       R"(level 1 sub-level 1: customer 2 orders "A1", which the tutorial opening's steps do not teach)"},
      {"a side target on a tutorial opening", 1, 1, R"("Side Target Number": 0)", R"("Side Target Number": 2)",
       "level 1 sub-level 1: the tutorial opening has side target 2"},
      {"a clock below its bound", 5, 2, R"("Time": 0, "Dishes": 0)", R"("Time": 10, "Dishes": 3)",
       "level 5 sub-level 2: a clock of 10 s, below the 16 s its orders take at the least"},
      {"a fraction where an integer belongs", 5, 2, R"("Coins": 20)", R"("Coins": 20.0)",
       R"(level 5 sub-level 2: "Coins" is not an integer)"},
      {"a misnamed order slot", 5, 2, R"({"Order 1": "A1"}, {"Order 1": "PL1"})",
       R"({"Order 2": "A1"}, {"Order 1": "PL1"})",
       R"(level 5 sub-level 2: customer 2 names its slot 1 "Order 2", not "Order 1")"},
  };
  {
    // The unbroken job must pass first, or a line reported below could come from the fixture and
    // not from the change.
    SCOPED_TRACE("the fixture itself");
    const std::vector<std::string> problems = checkGameData(withSubLevel(5, 2, kGood), rules());
    EXPECT_TRUE(problems.empty()) << joined(problems);
  }
  for (const Broken& c : cases) {
    SCOPED_TRACE(c.what);
    std::string object = kGood;
    // The untaught-id case needs no edit: level 1 teaches PL1 and N1, so kGood's A1 is already
    // wrong there.
    if (*c.from) {
      const size_t at = object.find(c.from);
      ASSERT_NE(at, std::string::npos) << "the text to break is not in the fixture";
      object.replace(at, std::string(c.from).size(), c.to);
    }
    const std::vector<std::string> problems = checkGameData(withSubLevel(c.level, c.sub, object), rules());
    // One matching line is enough, since a copy can break several rules: the side-target case also
    // leaves A1 untaught on level 1.
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                            [&](const std::string& line) { return line.find(c.expected) != std::string::npos; }))
        << "expected a line with: " << c.expected << "\ngot:\n"
        << joined(problems);
  }
}

// The map's thresholds: in level order, within what the levels before a button can give, and the
// world popup's own numbers.
TEST(MapDataCheck, ThresholdsOutOfOrderOrBeyondReachAreReported) {
  // In each row the fifth value is the stars the level opens at and the sixth its key label's
  // count. Level 2 asks 5 stars where one level gives 3. The second world starts at level 3 and
  // asks 3 keys where two levels give 2.
  const auto doc = JsonDocument::parse(R"({"levels": [[1, 0, 0, 0, 0, 5, 0], [2, 0, 0, 0, 5, 5, 0],
      [3, 0, 0, 0, 4, 3, 0]], "worldsAndBuffet": {"menuWorlds": {"buttons": [{"needKeys": 0}, {"needKeys": 3}]}}})");
  ASSERT_TRUE(doc);
  const std::vector<std::string> problems = checkMapData(doc->root(), MapRules{{1, 3}, {{3, 6}}, 3});
  const char* const expected[] = {
      "map: level 2 opens at 5 stars; the levels before it give 3 at the most",
      "map: level 3 opens at 4 stars, fewer than the level before (5)",
      "map: level 3 counts its key label to 3, below its own 4",
      "map: level 3 opens at 4 stars; its world popup asks 6",
      "map: world 2 needs 3 keys; the 2 levels before it give one each",
  };
  for (const char* line : expected)
    EXPECT_NE(std::find(problems.begin(), problems.end(), line), problems.end())
        << line << "\ngot:\n" << joined(problems);
  // The exact count also catches false reports: level 3's 4 stars are within the 6 that two levels
  // can give, so no line may call them out of reach.
  EXPECT_EQ(problems.size(), std::size(expected)) << joined(problems);
}

}  // namespace
}  // namespace zestoria::test
