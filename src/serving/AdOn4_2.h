#pragma once
#include "serving/CuttingBoard.h"

namespace zestoria {

// The onion cutting board, whose cut portions wait in the onion bowls for the poori plate.
class AdOn4_2 final : public CuttingBoard {
  Z_COMPONENT(AdOn4_2)

 public:
  AdOn4_2() : CuttingBoard(Member::AdOn4_2) {}
};

}  // namespace zestoria
