#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "serving/OrderServingScript.h"

namespace zestoria {

class CakeHolder;
class CakeMaker;
class GameManager;

// A cake the cake maker made: a servable item ordered as "C1". Parked on a holder it is served by a
// tap, or by itself under the auto-serve boost; its price is read when it is served. Once it is on
// its way to a customer it takes no tap and no automatic pass, so it is never paid twice.
class Cake final : public OrderServingScript {
  Z_COMPONENT(Cake)

 public:
  Ref<GameManager> gameManager;
  Ref<CakeHolder> cakeHolder;  // the holder it is parked on; empty until a holder takes it
  Ref<CakeMaker> cakeMaker;    // scene value; nothing reads it
  std::vector<std::string> upgradedImage;  // the cake's picture for maker tier 0, 1, 2
  int32_t priceOfItem = 0;     // scene value; the price comes from the economy when served
  int32_t unlockNumber = 0;    // scene value; nothing reads it

  void onPointerClick() override { OnPointerClick(); }
  virtual void OnPointerClick();
  // The auto-serve pass: served only with a holder and auto-serve on.
  void serveCake();
  // Frees the holder; hidden under auto-serve, else destroyed.
  void onServingAction() override;
  // The picture of the maker's tier ("UPGRADE_CAKE_MAKER_").
  void upgradeItem();
  void deleteObject();

 private:
  void serve();
};

}  // namespace zestoria
