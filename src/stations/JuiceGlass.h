#pragma once
#include "stations/JugGlass.h"

namespace zestoria {

class GlassHolderManager;

// A breakfast juice glass ("D3") beside the breakfast juice jug. Every tap asks for the breakfast coffee
// step 7 s later, served or not.
class JuiceGlass final : public JugGlass {
  Z_COMPONENT(JuiceGlass)

 public:
  Ref<GlassHolderManager> glassHolderManager;

  void awake() override;
  void ShowDrinkItem();  // run by a delayed call by name

 protected:
  const Row& row() const override;
  void requestFill() override;
  void offer() override;
  void afterServedReset() override;
  void afterTap() override;
};

}  // namespace zestoria
