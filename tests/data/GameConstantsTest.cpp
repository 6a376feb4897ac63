#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/GameConstants.h"

namespace zestoria::test {
namespace {

// The stored-key texts are a save format, so the table is checked against a list kept beside this
// test: a key that drifts by one letter would silently lose the player's progress.
struct GoldenRow {
  std::string name;
  std::string value;
  int line;
};

std::vector<GoldenRow> loadGolden() {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "golden" / "game_constants.tsv";
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::vector<GoldenRow> rows;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    if (text.empty()) continue;
    const auto tab = text.find('\t');
    EXPECT_NE(tab, std::string::npos) << path << ":" << line << " has no tab";
    if (tab == std::string::npos) continue;
    rows.push_back({text.substr(0, tab), text.substr(tab + 1), line});
  }
  return rows;
}

// name -> value as text, numbers in decimal; a name listed twice is reported.
std::map<std::string, std::string> tableByName() {
  std::map<std::string, std::string> byName;
  for (const auto& f : GameConstants::allTextFields()) {
    EXPECT_TRUE(byName.emplace(std::string(f.name), *f.value).second) << "listed twice: " << f.name;
  }
  for (const auto& f : GameConstants::allNumberFields()) {
    EXPECT_TRUE(byName.emplace(std::string(f.name), std::to_string(*f.value)).second)
        << "listed twice: " << f.name;
  }
  return byName;
}

TEST(GameConstantsTable, MatchesTheGoldenListBothWays) {
  const auto golden = loadGolden();
  ASSERT_GT(golden.size(), 500u);
  const auto table = tableByName();

  std::set<std::string> goldenNames;
  for (const auto& row : golden) {
    EXPECT_TRUE(goldenNames.insert(row.name).second) << "golden line " << row.line << " repeats " << row.name;
    const auto it = table.find(row.name);
    if (it == table.end()) {
      ADD_FAILURE() << "golden line " << row.line << ": no field " << row.name;
      continue;
    }
    EXPECT_EQ(it->second, row.value) << "field " << row.name << " (golden line " << row.line << ")";
  }
  // A field missing from the golden list would go unchecked.
  for (const auto& [name, value] : table) {
    EXPECT_TRUE(goldenNames.count(name)) << "field " << name << " is not in the golden list";
  }
}

bool isDecimal(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

TEST(GameConstantsTable, KeysAndServiceIdsNeverCollide) {
  std::vector<std::pair<std::string_view, const std::string*>> keys;
  for (const auto& f : GameConstants::allTextFields()) {
    if (f.kind == GameConstants::Kind::text) continue;
    EXPECT_FALSE(f.value->empty()) << f.name;
    keys.emplace_back(f.name, f.value);
  }
  ASSERT_GT(keys.size(), 490u);

  std::map<std::string, std::string_view> owner;
  for (const auto& [name, value] : keys) {
    const auto [it, fresh] = owner.emplace(*value, name);
    EXPECT_TRUE(fresh) << name << " and " << it->second << " share the key \"" << *value << "\"";
  }
  // Prefixes are completed by a step, level or slot number: such a completed key must not land
  // on another field's key ("UNLOCK_PLATE_" + "2" is not a key of its own).
  for (const auto& [prefixName, prefix] : keys) {
    for (const auto& [name, value] : keys) {
      if (value == prefix || value->size() <= prefix->size()) continue;
      if (value->compare(0, prefix->size(), *prefix) != 0) continue;
      EXPECT_FALSE(isDecimal(std::string_view(*value).substr(prefix->size())))
          << prefixName << " + a number gives the key of " << name << " (\"" << *value << "\")";
    }
  }
}

}  // namespace
}  // namespace zestoria::test
