#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class Cake;
class CakeHolder;
class GameManager;
class GameObject;
class Pie;
class PieHolder;

// The dessert hub of a scene: it parks each cake (and pie) the makers hand over on the first free,
// unlocked holder of its kind, in list order, and throws one that finds none into the trash. It
// switches its holders and the templates to auto-serve when the boost starts, so desserts made
// later are born with it.
class DessertHolderManager final : public Component {
  Z_COMPONENT(DessertHolderManager)

 public:
  Ref<GameManager> gameManager;
  Ref<GameObject> trash;  // where a dessert with no holder flies before it goes
  Ref<Cake> cake;         // the cake template, the maker's own
  Ref<Pie> pie;           // the pie template, the oven's own
  std::vector<Ref<CakeHolder>> cakeHolders;
  std::vector<Ref<PieHolder>> pieHolders;

  // The holders' tier refresh at level set-up: cakes, then pies.
  void upgradeCakeHolder();
  void autoServePowerUpisActive();
  void serveReadyItems();
  void placeCakesOnTable(GameObject* cake);
  void sendPieOnPositions(GameObject* pie);
  void doFreeSpaces();

  // ---- Counted for the level set-up's and the boost's tests
  int upgradeCakeHolderCalls = 0;
  int autoServePowerUpisActiveCalls = 0;
  int serveReadyItemsCalls = 0;
};

}  // namespace zestoria
