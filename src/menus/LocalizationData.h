#pragma once
#include <vector>

#include "menus/LocalizationItem.h"

namespace zestoria {

// A language file as read: its "items" in file order.
struct LocalizationData {
  std::vector<LocalizationItem> items;
};

}  // namespace zestoria
