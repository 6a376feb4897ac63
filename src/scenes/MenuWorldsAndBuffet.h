#pragma once
#include <map>
#include <string>

#include "scenes/SceneObjectReader.h"

namespace zestoria {

class JsonNode;
class LevelManager;
class MainMenuUI;

// The main menu's world picker, the star labels under the map's buildings, the buffet popup's
// tables and the buffet target screen's own parts, from menu.json's "worldsAndBuffet" member and
// the objects of the tree by name. The tree must be built first.
void wireWorldsAndBuffet(SceneObjectReader& reader, const JsonNode& root, LevelManager* map, MainMenuUI* ui);

// Their button operations, by the names the layout gives them.
void addWorldsAndBuffetOperations(std::map<std::string, SceneObjectReader::Operation>& operations,
                                  const SceneObjectReader& reader, LevelManager* map);

}  // namespace zestoria
