#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "serving/OrderServingScript.h"

namespace zestoria {

class GameManager;
class PieHolder;
class PieMaker;

// A pie the pie oven baked, the twin of the cake: ordered as "C1_0", served from its holder by a tap
// or by itself under the auto-serve boost, priced when served, and deaf to taps and automatic passes
// once on its way to a customer.
class Pie final : public OrderServingScript {
  Z_COMPONENT(Pie)

 public:
  Ref<GameManager> gameManager;
  Ref<PieHolder> pieHolder;  // the holder it is parked on; empty until a holder takes it
  Ref<PieMaker> pieMaker;    // scene value; nothing reads it
  std::vector<std::string> upgradedImage;  // the pie's picture for oven tier 0, 1, 2
  int32_t priceOfItem = 0;   // scene value; the price comes from the economy when served
  int32_t unlockNumber = 0;  // scene value; nothing reads it

  void onPointerClick() override { OnPointerClick(); }
  virtual void OnPointerClick();
  // The auto-serve pass: served only with a holder and auto-serve on.
  void serveAutoPie();
  // Frees the holder; hidden under auto-serve, else destroyed.
  void onServingAction() override;
  // The picture of the oven's tier ("UPGRADE_PIE_MAKER_").
  void upgradeItem();

 private:
  void serve();
};

}  // namespace zestoria
