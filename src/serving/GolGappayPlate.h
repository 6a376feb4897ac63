#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The gol-gappa plate: the puris, drawn larger, with their water (slot 1) and curd (slot 2), products
// "GG1" to "GG3".
// A member of the dish-plate family (see DishPlate).
class GolGappayPlate final : public DishPlate {
  Z_COMPONENT(GolGappayPlate)

 public:
  GolGappayPlate() : DishPlate(Kind::GolGappay) {}

  bool canAdOnAdded() const { return canTake(1); }   // the water
  bool canAdOn2Added() const { return canTake(2); }  // the curd
  void adAdOn1(GameObject* addOn) { take(1, addOn); }
  void adAdOn2(GameObject* addOn) { take(2, addOn); }
};

}  // namespace zestoria
