#pragma once
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "stations/MachineDrink.h"

namespace zestoria {

class GameManager;
class GlassHolder_Soda;
class Juicer_Soda;

// A soda glass a soda machine made. Served on a tap while clickable. It is offered straight to the controller.
class Glass_Soda final : public MachineDrink {
  Z_COMPONENT(Glass_Soda)

 public:
  Glass_Soda();

  Ref<GameManager> gameManager;
  Ref<GlassHolder_Soda> glassHolder;  // empty on the template; set when a holder takes the drink
  Ref<Juicer_Soda> juicer;  // restarted once the drink is served; a copy keeps its template's
  std::vector<std::string> fillImages;          // its content's picture for tier 0, 1, 2
  std::vector<std::string> upgradeTableImage;   // what a made glass shows, by tier
  std::string tableImage;                       // what a made glass shows

  void serveDrinkAuto() { serveAuto(); }
  void autoServePowerUpisActive() override { OrderServingScript::autoServePowerUpisActive(); }
  // The glass, its content and its made picture by the fountain's tier.
  void upgradeItem() override;

 protected:
  DrinkHolder* holder() const override;
  void restartMachine() override;
  void relay() override;
};

}  // namespace zestoria
