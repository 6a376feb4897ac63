#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;
class GameObject;
class Glass;
class GlassHolder_Soda;
class Glass_Soda;
class JugGlass;

// Stands between five jug stations (juice, breakfast juice, lemon drink, breakfast coffee, soup) and
// the level controller: passes fill requests and served glasses on, runs a family's refill scan
// after every fill and every serve, puts a jug back when its row is full, fans the auto-serve boost
// out, refreshes every glass at level start, handles the soup button and parks soda glasses. It
// keeps no state beyond its lists; the glasses and jugs hold it. Every scan skips unbought glasses.
class GlassHolderManager final : public Component {
  Z_COMPONENT(GlassHolderManager)

 public:
  Ref<GameManager> gameManager;
  std::vector<Ref<Glass>> glasses;                    // juice
  std::vector<Ref<JugGlass>> juiceGlasses;            // breakfast juice (JuiceGlass)
  std::vector<Ref<JugGlass>> lemonDrinkGlasses;       // LemonDrinkGlass
  std::vector<Ref<JugGlass>> coffeeGlassesBreakfast;  // CoffeeGlass
  std::vector<Ref<JugGlass>> soupGlassesBreakfast;    // SoupGlass
  std::vector<Ref<Glass_Soda>> glass_Sodas;
  std::vector<Ref<GlassHolder_Soda>> sodaGlassHolders;
  Ref<GameObject> particlesSoup;  // shown when the soup button is pressed

  void awake() override;

  // ---- Fill relays, to the family's jug through the controller
  void fillGlass(GameObject* glass);
  void fillGlassBreakFast(GameObject* glass);
  void fillGlassLemonDrink(GameObject* glass);
  void fillGlassCoffeeBreakFast(GameObject* glass);
  void fillGlassSoupBreakFast(GameObject* glass);
  void clickedOnItemForServing(GameObject* item);  // a tapped or auto-served glass to the customers

  // ---- Refill scans: the family's auto-serve pass, then a fill request for its first open empty
  // glass, or its jug put back when there is none.
  void glassFilled();
  void glassBreakfastFilled();
  void glassLemonDrinkFilled();
  void glassBreakfastCoffeeFilled();
  // The end of a soup fill: the soup pass, then the pot put back; bowls wait for the button.
  void glassBreakfastSoupFilled();

  // ---- Auto-serve passes, one per family
  void serveAutoGlassOfJug();
  void serveAutoGlassOfJugBreakfast();
  void serveAutoGlassOfJugLemonDrink();
  void serveAutoGlassOfJugBreakfastCoffee();
  void serveAutoGlassOfJugBreakfastSoup();

  void upgradeGlassHolders();
  void autoServePowerUpisActive();
  // The boost's serve-ready fan-out. Every family's pass runs here: a full row is not filled again,
  // so under the boost its own end-of-fill pass would never come.
  void serveReadyItems();

  // The soup button: the buffet step, then a fill of the first open unfilled bowl, each followed by
  // the soup tutorial step.
  void OnSoupGlassesClicked();
  void ShowTutorials();
  // A soda glass to the first free, unlocked soda holder; destroyed when there is none.
  void placeSodaGlassOnTable(GameObject* glass);

  // Some soup bowl is shown, so a step about the soup has something to point at.
  bool showsSoup() const;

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

 private:
  struct Family;
  static const Family kFamilies[];
  void refillScan(const Family& family);
};

}  // namespace zestoria
