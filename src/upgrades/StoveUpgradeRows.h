#pragma once
#include "upgrades/UpgradeCardRow.h"

namespace zestoria {

// The rows of the stove cards.
extern const UpgradeCardRow kDosaStoveUpgradeRow;

}  // namespace zestoria
