#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;
class GameObject;
class Glass;

// Stands between the jugs and the level controller: passes fill requests and served glasses on,
// runs the refill scan after every fill and every serve, puts the jug back when its row is full,
// fans the auto-serve boost out to its glasses and refreshes them at level start. It keeps no state
// beyond its lists; the glasses and jugs hold it.
//
// It coordinates the juice glasses; for the breakfast, lemon-drink, coffee and soup glasses and the
// soda holders it only records the calls that reach it.
class GlassHolderManager final : public Component {
  Z_COMPONENT(GlassHolderManager)

 public:
  Ref<GameManager> gameManager;
  std::vector<Ref<Glass>> glasses;  // the juice glasses; the order of every scan

  // ---- Juice glasses
  void fillGlass(GameObject* glass);                // to the juice jug, through the controller
  void clickedOnItemForServing(GameObject* item);   // a tapped or auto-served glass to the customers
  // The refill scan, after every fill and every serve: the auto-serve pass, then a fill request for
  // the first open empty glass, or the jug put back when there is none.
  void glassFilled();
  void serveAutoGlassOfJug();
  void upgradeGlassHolders();
  void autoServePowerUpisActive();
  void serveReadyItems();

  // ---- The other glass families and the soda holders
  void glassLemonDrinkFilled();
  void glassBreakfastFilled();
  void glassBreakfastCoffeeFilled();
  void glassBreakfastSoupFilled();
  void placeSodaGlassOnTable(GameObject* glass);

  // Calls received, which the level set-up and relay tests count.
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
