#pragma once
#include <map>
#include <string>

#include "platform/Ref.h"
#include "scenes/SceneObjectReader.h"

namespace zestoria {

class Shop;

// The shop dialog's objects are named alike in the menu and in every restaurant scene
// (docs/content.md, the shop): its tabs, free-coins labels, boost columns and gem total.
void wireShop(Shop& shop, const SceneObjectReader& reader);
// The operations its buttons name: the tabs, the four purchases and the free coins.
std::map<std::string, SceneObjectReader::Operation> shopOperations(const Ref<Shop>& shop);

}  // namespace zestoria
