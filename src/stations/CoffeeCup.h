#pragma once
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "stations/MachineDrink.h"

namespace zestoria {

class IndianDishesHolderManager;
class CoffeeHolder;
class CoffeeMachine;

// A cup of the coffee machine. Served on a tap while clickable. It is offered through the Indian dishes hub.
class CoffeeCup final : public MachineDrink {
  Z_COMPONENT(CoffeeCup)

 public:
  CoffeeCup();

  Ref<IndianDishesHolderManager> indianDishesHolderManager;
  Ref<CoffeeHolder> cupHolder;  // empty on the template; set when a holder takes the drink
  Ref<CoffeeMachine> coffeeMachine;  // restarted once the drink is served; a copy keeps its template's

  void serveJuiceAuto() { serveAuto(); }
  void autoServePowerUpisActive() override { OrderServingScript::autoServePowerUpisActive(); }

 protected:
  DrinkHolder* holder() const override;
  void restartMachine() override;
  void relay() override;
};

}  // namespace zestoria
