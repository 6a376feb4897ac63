#pragma once
#include "stations/JugGlass.h"

namespace zestoria {

class GlassHolderManager;

// A juice glass ("D1") in its slot beside the juice jug, the first row of the jug glasses. It is
// never made, moved to the jug or destroyed: the jug fills it where it stands, a tap (or the
// auto-serve pass) hands it to the customers, and once it has reached one it comes back to its slot
// empty and asks the hub for the next fill. Its child 0 carries the fill image, whose fill amount is
// the drink level.
class Glass final : public JugGlass {
  Z_COMPONENT(Glass)

 public:
  Ref<GlassHolderManager> glassHolderManager;

 protected:
  const Row& row() const override;
  void requestFill() override;
  void offer() override;
  void afterServedReset() override;
};

}  // namespace zestoria
