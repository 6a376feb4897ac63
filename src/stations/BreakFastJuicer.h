#pragma once
#include "stations/JugStation.h"

namespace zestoria {

// The breakfast juice jug: the juice jug's cycle at the breakfast table. Nothing refreshes its tier:
// it keeps the scene's sprites.
class BreakFastJuicer final : public JugStation {
  Z_COMPONENT(BreakFastJuicer)

 public:
  // The fill request for an item object, passed on by the level controller from its hub.
  void breakFastCoffeeJugFillGlass(GameObject* item) { request(item); }

 protected:
  const Row& row() const override;
  void reportFilled(JugGlass& item) override;
};

}  // namespace zestoria
