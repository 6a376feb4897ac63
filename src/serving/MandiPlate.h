#pragma once
#include "serving/DishPlate.h"

namespace zestoria {

// The mandi plate, a dish of two cooked items: the rice (its main item) and the meat, in either order.
// It is served only with both. The salad and the sauce (which waits for the meat), both taken
// through adAdOn3 after the routing set their flags. The plate lists no name of its own.
// A member of the dish-plate family (see DishPlate).
class MandiPlate final : public DishPlate {
  Z_COMPONENT(MandiPlate)

 public:
  MandiPlate() : DishPlate(Kind::Mandi) {}

  bool isRicePlaced = false;
  bool isMeatPlaced = false;
  bool isMandiSaledPlaced = false;  // the salad slot; the sauce slot is isAdOn2Added

  // The rice or the meat.
  void placeItem(GameObject* item) override;
  bool canAd_AdOnOf3_ofMandi() const { return isMainItemPlaced && !isMandiSaledPlaced && !isSentToCustomer; }
  bool canAd_AdOnOf4_ofMandi() const { return isMainItemPlaced && isMeatPlaced && !isAdOn2Added && !isSentToCustomer; }
  void adAdOn3(GameObject* addOn) { take(3, addOn); }

 protected:
  bool readyToServe() const override { return isMainItemPlaced && isMeatPlaced; }
  void clearKindFlags() override { isRicePlaced = isMeatPlaced = isMandiSaledPlaced = false; }
};

}  // namespace zestoria
