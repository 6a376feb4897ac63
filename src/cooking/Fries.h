#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "serving/OrderServingScript.h"

namespace zestoria {

class Fryer;
class FriesHolder;
class GameManager;

// A fries packet: a servable item the fryer makes, served where it lies. A tap offers it to the
// waiting customers at the stored fries price; a customer who takes it frees its holder slot and the
// packet goes. A packet without a holder slot ignores taps.
class Fries final : public OrderServingScript {
  Z_COMPONENT(Fries)

 public:
  static constexpr int kTiers = 3;

  Ref<GameManager> gameManager;
  Ref<FriesHolder> friesHolder;  // the slot holding it; set on the template in the scene, or by the slot
  Ref<Fryer> fryer;              // scene value; nothing reads it
  int32_t priceOfItem = 0;       // scene value; nothing reads it
  int32_t unlockNumber = 0;      // scene value; nothing reads it
  std::vector<std::string> upgradedImage;  // the packet's sprite per tier

  void start() override;
  void onPointerClick() override { OnPointerClick(); }
  virtual void OnPointerClick();
  void onServingAction() override;
  // The tier refresh: the highest bought tier sets the sprite and the stored price.
  void upgradeItem();

  // "UNLOCK_FRIES_PACKET_Soup" + tier is stored 1.
  static bool tierBought(int tier);
};

}  // namespace zestoria
