#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;
class GameObject;
class GlassHolder_Soda;
class Glass_Soda;
class Wafle;

// Coordinates the waffles: cook requests and taps through the controller, the end of a cook (the
// waffle pass, then its iron put back), the raw waffles shown at level start, and the boost's
// fan-outs. A waffle is cooked only when the player taps it.
class WafleHolderManager final : public Component {
  Z_COMPONENT(WafleHolderManager)

 public:
  Ref<GameManager> gameManager;
  std::vector<Ref<Wafle>> wafles;
  std::vector<Ref<Glass_Soda>> glass_Sodas;
  std::vector<Ref<GlassHolder_Soda>> sodaGlassHolders;

  void fillGlass(GameObject* waffle);
  void clickedOnItemForServing(GameObject* waffle);
  void serveAutoGlassOfJug();
  void glassFilled(GameObject* waflesObj);
  void upgradeGlassHolders();
  void autoServePowerUpisActive();
  void serveReadyItems();
  void placeSodaGlassOnTable(GameObject* glass);

  // Calls received, which the level set-up, boost and relay tests count.
  int upgradeGlassHoldersCalls = 0;
  int autoServePowerUpisActiveCalls = 0;
  int serveReadyItemsCalls = 0;
  std::vector<Ref<GameObject>> filledWaffles;
  std::vector<Ref<GameObject>> sodaGlasses;
};

}  // namespace zestoria
