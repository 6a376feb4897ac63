#pragma once
#include <map>
#include <string>

#include "scenes/SceneObjectReader.h"

namespace zestoria {

class JsonNode;
class LevelManager;
class UpgradeItemsManager;

// The upgrade shop of the menu scene, from menu.json's "upgradeShop" member: the cards ("cards": one
// entry per card in the shop's order, naming its object, its class and its pictures), the windows,
// the five rack pages and the page arrows; the dialogs and the hand by their object names. The
// tree must be built first.
void wireUpgradeShop(SceneObjectReader& reader, const JsonNode& root, UpgradeItemsManager& shop, LevelManager* map);

// The shop's button operations, by the names the layout gives them.
void addUpgradeShopOperations(std::map<std::string, SceneObjectReader::Operation>& operations,
                              UpgradeItemsManager* shop);

}  // namespace zestoria
