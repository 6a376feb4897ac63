#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// The jug glasses and soda holders. First version: the calls of the level set-up, auto-serve and the
// controller's relay, kept as they came.
class GlassHolderManager final : public Component {
  Z_COMPONENT(GlassHolderManager)

 public:
  void upgradeGlassHolders();
  void autoServePowerUpisActive();
  void serveReadyItems();
  void glassFilled();
  void glassLemonDrinkFilled();
  void glassBreakfastFilled();
  void glassBreakfastCoffeeFilled();
  void glassBreakfastSoupFilled();
  void placeSodaGlassOnTable(GameObject* glass);

  // ---- What this first version was asked
  int upgradeGlassHoldersCalls = 0;
  int autoServePowerUpisActiveCalls = 0;
  int serveReadyItemsCalls = 0;
  int glassFilledCalls = 0;
  int glassLemonDrinkFilledCalls = 0;
  int glassBreakfastFilledCalls = 0;
  int glassBreakfastCoffeeFilledCalls = 0;
  int glassBreakfastSoupFilledCalls = 0;
  std::vector<Ref<GameObject>> sodaGlasses;
};

}  // namespace zestoria
