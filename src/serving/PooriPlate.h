#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The poori plate, a dish of two cooked items: the poori (its main item) and the bhaji, in either
// order. First version: the shared design with its key, names and product id; the bhaji, and the
// onion slot (slot 3) that the onion bowls hand on to. The routing fills the sauce slot (slot 2)
// through commonThings.
// A member of the dish-plate family (see DishPlate).
class PooriPlate final : public DishPlate {
  Z_COMPONENT(PooriPlate)

 public:
  PooriPlate() : DishPlate(Kind::Poori) {}

  bool isBhajiPlaced = false;

  void placeBhaji(GameObject* bhaji) { placeCookedItem(bhaji, isBhajiPlaced, false); }
  void adAdOn3(GameObject* addOn) { take(3, addOn); }  // the cut onion

 protected:
  void clearKindFlags() override { isBhajiPlaced = false; }
};

}  // namespace zestoria
