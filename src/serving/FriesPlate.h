#pragma once
#include "serving/HolderPlate.h"

namespace zestoria {

// The fries bowl: holds one cut fries portion for the shawarma plates. A member of the holder bowls
// (see HolderPlate).
class FriesPlate final : public HolderPlate {
  Z_COMPONENT(FriesPlate)

 public:
  FriesPlate() : HolderPlate(Kind::Fries) {}

  void placeFriesPlate(GameObject* fries) { hold(fries); }
};

}  // namespace zestoria
