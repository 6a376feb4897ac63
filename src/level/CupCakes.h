#pragma once
#include <cstdint>

#include "cooking/TappingItems.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;
class GameObject;
class Text;

// The cupcake station on the counter. Its stock lives in the wallet ("TotalCupCakesOfTheGame"); a
// tap sends one cupcake to the waiting customer with the least patience left, which refills that
// customer's patience. A tap without a waiting customer or without stock does nothing.
//
// Scene wiring: `gameManager`, `parent` (where the flying copy sits) and `cupcakeText` (the stock
// label, a child of the station). The level set-up calls DoActiveItems once.
class CupCakes final : public TappingItems {
  Z_COMPONENT(CupCakes)

 public:
  Ref<GameManager> gameManager;
  Ref<GameObject> parent;
  int32_t waitingCustomerNumber = 0;  // seated-list index chosen by the last tap
  Ref<Text> cupcakeText;

  // The stock a set-up gives an empty station.
  static constexpr int32_t kRefill = 5;

  // A tap: neither isClickable nor the base handler is consulted.
  void OnPointerClick() override;
  // Level set-up: an empty stock is refilled, the stock shown, and the station shown when it is
  // unlocked (its "UnlockItemWithName_" key, or by default).
  void DoActiveItems();

 private:
  void showStock(int32_t stock) const;
};

}  // namespace zestoria
