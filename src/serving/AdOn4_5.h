#pragma once
#include "serving/CuttingBoard.h"

namespace zestoria {

// The fries cutting board, whose cut portions wait in the fries bowls for the shawarma plate. Its
// frames show on its second child, which its portions do without.
class AdOn4_5 final : public CuttingBoard {
  Z_COMPONENT(AdOn4_5)

 public:
  AdOn4_5() : CuttingBoard(Member::AdOn4_5) {}

 protected:
  Image* framePicture() override;
  void cutDone() override;
  void trimPortion(GameObject* portion) override;
};

}  // namespace zestoria
