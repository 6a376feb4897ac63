#pragma once
#include <string>
#include <vector>

#include "serving/DishPlate.h"

namespace zestoria {

// The gulab-jamun plate: a gulab jamun handed on by its station, laid with a picture and its syrup,
// which fades in; product "GJ". It takes no add-ons.
// A member of the dish-plate family (see DishPlate).
class GhulabJaminPlate final : public DishPlate {
  Z_COMPONENT(GhulabJaminPlate)

 public:
  GhulabJaminPlate() : DishPlate(Kind::GhulabJamin) {}

  std::vector<std::string> ghulabGminRight;  // element 0 is laid with the gulab jamun
  std::string sheeraSprite;                  // the syrup, drawn on top

 protected:
  void cookedItemLanded(GameObject* jamun) override;
};

}  // namespace zestoria
