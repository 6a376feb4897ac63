#pragma once
// The level-data check: GameData.json read as the game reads it, against what each level's scene
// shows, and the map's thresholds against what a player can earn. Each problem is one line.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"

namespace zestoria::test {

// What a level's scene shows with the level's unlock list and the defaults alone (nothing bought).
struct LevelFacts {
  std::string scene;
  std::set<std::string> given;                // order names of shown sources, plates and glasses
  std::set<std::string> made;                 // product ids a shown maker gives whole
  std::map<std::string, int32_t> prices;      // order name -> coins it adds to a dish
  std::map<std::string, int32_t> madePrices;  // product id -> coins, for what a maker gives
  size_t unlockSlots = 0;                     // entries of the scene's unlock list
};

struct GameDataRules {
  std::function<const LevelFacts*(int level)> facts;                          // null: the level has no scene
  std::function<const std::vector<std::string>*(const std::string&)> recipe;  // null: no recipe
  std::map<int, std::vector<std::string>> tutorialChains;  // a band's first level -> the ids its steps teach
  std::set<int> buffetTables;
  int shortestCookSeconds = 1;  // the economy's shortest cooking time
};

std::vector<std::string> checkGameData(std::string_view text, const GameDataRules& rules);

// The coins an order of `id` pays at the prices the facts were read at: what a shown maker of it
// asks, or the sum of its recipe's priced ingredients (null recipe: none).
int64_t orderWorth(const LevelFacts& facts, const std::string& id, const std::vector<std::string>* recipe);

// The least clock, in seconds, in which the leading customers that order `dishes` dishes can be
// served (rows: order slots per customer in arrival order).
int clockBound(const std::vector<size_t>& slotsPerCustomer, int dishes, int shortestCookSeconds);

// The map data of the menu scene: "levels" rows (level, view, x, y, requiredKeys, slotKeys, ...) and
// "worldsAndBuffet.menuWorlds.buttons[].needKeys".
struct MapRules {
  std::vector<int> worldFirstLevels;  // 1, 21, ...
  std::map<int, int> popupStars;      // a world's first level -> the stars its world popup asks for
  int campaignLast = 145;
};
std::vector<std::string> checkMapData(const JsonNode& menu, const MapRules& rules);

}  // namespace zestoria::test
