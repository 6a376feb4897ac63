#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class Chatti_Lassi;
class CoffeeCup;
class CoffeeHolder;
class CoffeeMachine;
class GameManager;
class GameObject;
class GlassHolder_Lassi;
class GlassHolder_SugerCane;
class Glass_Lassi;
class GolGappy;
class GolGappyHolder;
class GolGappyMaker;
class Hummus;
class HummusHolder;
class HummusMaking;
class Nan;
class NanHolder;
class SugerCaneMachine;
class SugerCan_JuiceGlass;
class Tandoor;

// The hub of the Indian counter: it parks each item a machine or maker made on the first free
// holder of its kind (or destroys it), relays taps on its drinks to the controller, and fans the
// level-start refresh, the instant-cooking boost and the auto-serve boost out to its stations.
class IndianDishesHolderManager final : public Component {
  Z_COMPONENT(IndianDishesHolderManager)

 public:
  Ref<GameManager> gameManager;
  Ref<GolGappyMaker> golGappyMaker;
  Ref<Tandoor> tandoor;
  Ref<SugerCan_JuiceGlass> sugerCan_JuiceGlass;  // the sugar-cane machine's template glass
  Ref<Chatti_Lassi> chatti_Lassi;
  Ref<Glass_Lassi> glass_Lassi;                  // the lassi pot's template glass
  Ref<GolGappy> golGappy_Script;
  Ref<Nan> nan;
  std::vector<Ref<GolGappyHolder>> golGappyHolders;
  std::vector<Ref<GlassHolder_Lassi>> glassHolder_Lassi;
  std::vector<Ref<NanHolder>> nanHolder;
  std::vector<Ref<HummusHolder>> hummusHolder;
  Ref<HummusMaking> hummus;
  std::vector<Ref<GlassHolder_SugerCane>> holder_SugerCanes;
  std::vector<Ref<CoffeeHolder>> holder_Coffee;
  Ref<SugerCaneMachine> sugerCaneMachine;
  Ref<CoffeeMachine> sugerCoffeeMachine;
  Ref<CoffeeCup> coffeeCup;  // the coffee machine's template cup
  Ref<Hummus> hummusInts;    // the hummus maker's template
  Ref<GameObject> golGappy;  // scene value; nothing reads it

  // Placing: the first holder whose isFree is set takes the item (isLocked is not looked at: a holder
  // is free only once its key opened it or the scene marked it so); with none, the item goes at once.
  void sendSugerCaneGlassOnPositions(GameObject* glass);
  void sendLassiGlassOnPositions(GameObject* glass);
  void sendCoffeePositions(GameObject* cup);
  void placeNanOnPlace(GameObject* item);
  void placeGolGappyOnPlace(GameObject* item);
  void placeHummusOnPlace(GameObject* item);

  void clickedOnItemForServing(GameObject* item);

  void upgradeItems();
  void activeInstantCooking();
  void autoServePowerUpisActive();
  void serveReadyItems();
};

}  // namespace zestoria
