#pragma once
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "stations/MachineDrink.h"

namespace zestoria {

class IndianDishesHolderManager;
class GlassHolder_SugerCane;
class SugerCaneMachine;

// A glass of sugar-cane juice. Served on a tap while clickable. It is offered through the Indian dishes hub.
class SugerCan_JuiceGlass final : public MachineDrink {
  Z_COMPONENT(SugerCan_JuiceGlass)

 public:
  SugerCan_JuiceGlass();

  Ref<IndianDishesHolderManager> indianDishesHolderManager;
  Ref<GlassHolder_SugerCane> glassHolder;  // empty on the template; set when a holder takes the drink
  Ref<SugerCaneMachine> sugerCanMachine;  // restarted once the drink is served; a copy keeps its template's

  void serveJuiceAuto() { serveAuto(); }
  void autoServePowerUpisActive() override { OrderServingScript::autoServePowerUpisActive(); }

 protected:
  DrinkHolder* holder() const override;
  void restartMachine() override;
  void relay() override;
};

}  // namespace zestoria
