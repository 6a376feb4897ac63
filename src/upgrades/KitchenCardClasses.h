#pragma once
#include <span>

#include "upgrades/UpgradeCardRow.h"

namespace zestoria {

class GameObject;
class UpgradeCard;

// The stove, plate-set and machine cards by class name: each with its row and a maker that adds
// the card to an object.
struct KitchenCardClass {
  const char* name;
  const UpgradeCardRow* row;
  UpgradeCard* (*make)(GameObject*);
};
std::span<const KitchenCardClass> kitchenCardClasses();

}  // namespace zestoria
