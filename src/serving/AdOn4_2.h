#pragma once
#include "cooking/TappingItems.h"

namespace zestoria {

// The onion cutting board, whose cut portions wait in the onion bowls. First version: the class by
// which the plate manager routes its portions; the board and its cutting come with their own task.
class AdOn4_2 final : public TappingItems {
  Z_COMPONENT(AdOn4_2)
};

}  // namespace zestoria
