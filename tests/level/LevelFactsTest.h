#pragma once
// A level harness that reads what each shipped level's scene shows and pays, as the level-data
// check and the shop model need it.
#include <map>

#include "level/GameDataCheck.h"
#include "level/LevelHarness.h"

namespace zestoria::test {

class LevelFactsTest : public LevelTest {
 protected:
  // Starts each level's scene with its unlock list (once for levels that show the same) and reads
  // what it shows and pays at the economy's current prices, for every level of GameData.
  std::map<int, LevelFacts> readLevelFacts();
};

}  // namespace zestoria::test
