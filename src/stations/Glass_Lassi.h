#pragma once
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "stations/MachineDrink.h"

namespace zestoria {

class IndianDishesHolderManager;
class GlassHolder_Lassi;
class Chatti_Lassi;

// A glass of lassi from the clay pot. Served on any tap once parked, even in auto-serve mode. It is offered through the Indian dishes hub.
class Glass_Lassi final : public MachineDrink {
  Z_COMPONENT(Glass_Lassi)

 public:
  Glass_Lassi();

  Ref<IndianDishesHolderManager> indianDishesHolderManager;
  Ref<GlassHolder_Lassi> glassHolder;  // empty on the template; set when a holder takes the drink
  Ref<Chatti_Lassi> chatti_Lassi;  // restarted once the drink is served; a copy keeps its template's

  void serveDrinkAuto() { serveAuto(); }
  void autoServePowerUpisActive() override { OrderServingScript::autoServePowerUpisActive(); }

 protected:
  DrinkHolder* holder() const override;
  void restartMachine() override;
  void relay() override;
};

}  // namespace zestoria
