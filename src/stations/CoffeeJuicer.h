#pragma once
#include "stations/JugStation.h"

namespace zestoria {

// The coffee jug: fills the mugs one at a time; a full mug pops back into view (a served one waits
// invisible until the jug reaches it).
class CoffeeJuicer final : public JugStation {
  Z_COMPONENT(CoffeeJuicer)

 public:
  // The fill request for an item object, passed on by the level controller from its hub.
  void jugFillGlass(GameObject* item) { request(item); }

 protected:
  const Row& row() const override;
  void reportFilled(JugGlass& item) override;
};

}  // namespace zestoria
