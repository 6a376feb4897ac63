#pragma once
#include <cstdint>
#include <string>

#include "platform/Ref.h"
#include "serving/DishPlate.h"

namespace zestoria {

// The burger plate. First version: the shared design with its key, names, product id and hint; its
// tomato-salad (slot 1), lettuce (slot 2) and ketchup (slot 3) slots, the bun halves the bun button
// shows and the plate number the plate manager gives it before each patty. The lid and base pictures
// and their drop come with the plate's own task.
// A member of the dish-plate family (see DishPlate).
class PattyPlate final : public DishPlate {
  Z_COMPONENT(PattyPlate)

 public:
  PattyPlate() : DishPlate(Kind::Patty) {}

  Ref<GameObject> BunTop;  // the bun halves shown by the bun button before the patty
  Ref<GameObject> BunBottom;
  Ref<GameObject> top;       // the burger's lid, made when the patty lands
  Ref<GameObject> baseitem;  // the burger's base, likewise
  std::string image1;        // look of the lid
  std::string image2;        // look of the base
  int32_t plateNo = -1;      // burger plate 0 to 3, given before each patty

  void GetPlateNo(int num) { plateNo = num; }
  // The patty replaces the bun halves' preview.
  void placeItem(GameObject* item) override;

  bool canAdOnAdded() const { return canTake(1); }   // the tomato salad
  bool canAdOn2Added() const { return canTake(2); }  // the lettuce
  bool canAd_AdOnOf1() const { return canTake(3); }  // the ketchup
  void adAdOn1(GameObject* addOn) { take(1, addOn); }
  void adAdOn2(GameObject* addOn) { take(2, addOn); }
  void adAdOn3(GameObject* addOn) { take(3, addOn); }
};

}  // namespace zestoria
