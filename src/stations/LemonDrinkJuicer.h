#pragma once
#include "stations/JugStation.h"

namespace zestoria {

// The lemon-drink jug (table layout 1): the juice jug's cycle; its glasses stay in view while they fill.
class LemonDrinkJuicer final : public JugStation {
  Z_COMPONENT(LemonDrinkJuicer)

 public:
  // The fill request for an item object, passed on by the level controller from its hub.
  void LemonDrinkJugFillGlass(GameObject* item) { request(item); }

 protected:
  const Row& row() const override;
  void reportFilled(JugGlass& item) override;
};

}  // namespace zestoria
