#pragma once
#include <functional>
#include <map>
#include <string>

namespace zestoria {

class GameObject;
class JsonNode;
class UpgradeItems;

using MakeUpgradeCard = std::function<UpgradeItems*(GameObject*)>;

// The coins, own-price and shared-price cards by class name, for the menu's card list.
void addPriceCardClasses(std::map<std::string, MakeUpgradeCard>& classes);

// The fields only some of these cards have, from their entry of the card list: the fish card's
// "squarePlate" and the shawarma-bread card's "upgradeOrderImagesForMeat".
void readPriceCardExtras(UpgradeItems& card, const JsonNode& entry);

}  // namespace zestoria
