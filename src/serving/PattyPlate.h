#pragma once
#include <cstdint>
#include <string>

#include "platform/Ref.h"
#include "serving/DishPlate.h"

namespace zestoria {

// The burger plate. The bun button shows the bun halves on an empty plate; the patty then lands on
// the first plate with its halves, which make way for the burger's own base and lid. The lid drops
// onto the patty (plates 2 and 3 the first time from high up, later at once), and the tomato salad
// (slot 1), lettuce (slot 2) and ketchup (slot 3) join between base and lid, each at its own height
// and drawing place, the lid always above them. A serving tap first settles a lid still dropping.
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

  bool canAdOnAdded() const { return canTake(1); }   // the tomato salad
  bool canAdOn2Added() const { return canTake(2); }  // the lettuce
  bool canAd_AdOnOf1() const { return canTake(3); }  // the ketchup
  void adAdOn1(GameObject* addOn) { take(1, addOn); }
  void adAdOn2(GameObject* addOn) { take(2, addOn); }
  void adAdOn3(GameObject* addOn) { take(3, addOn); }

 protected:
  void cookedItemLanded(GameObject* patty) override;
  void ownDrawOrder(GameObject* addOn) override;
  void beforeServingTap() override;

 private:
  GameObject* makePicture(const std::string& name, const std::string& sprite);
  void dropLid(GameObject* patty);
  void settleLid();
};

}  // namespace zestoria
