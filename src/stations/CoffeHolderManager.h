#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;
class GameObject;
class GlassHolder_Soda;
class Glass_Soda;
class JugGlass;

// Coordinates the coffee mugs: fill requests and taps through the controller, the refill scan after
// every fill and serve, the coffee jug put back when the row is full. Its auto-serve and soda
// operations exist, but nothing calls them: the mugs stay served by taps, boost or not.
class CoffeHolderManager final : public Component {
  Z_COMPONENT(CoffeHolderManager)

 public:
  Ref<GameManager> gameManager;
  std::vector<Ref<JugGlass>> coffees;  // the mugs (Coffee), in scan order
  std::vector<Ref<Glass_Soda>> glass_Sodas;
  std::vector<Ref<GlassHolder_Soda>> sodaGlassHolders;

  void fillGlass(GameObject* mug);
  void clickedOnItemForServing(GameObject* mug);
  void serveAutoGlassOfJug();
  void glassFilled();
  void upgradeGlassHolders();
  void autoServePowerUpisActive();
  void serveReadyItems();
  void placeSodaGlassOnTable(GameObject* glass);

  // Calls received, which the level set-up and relay tests count.
  int upgradeGlassHoldersCalls = 0;
  int glassFilledCalls = 0;
};

}  // namespace zestoria
