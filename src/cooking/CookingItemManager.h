#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class CookingItem;
class GameManager;
class GameObject;

// The raw-ingredient sources of a restaurant scene: relays their clones' steps to the controller and
// refreshes every counter source from the stored tier keys at level start.
class CookingItemManager final : public Component {
  Z_COMPONENT(CookingItemManager)

 public:
  Ref<GameManager> gameManager;
  std::vector<Ref<CookingItem>> cookingItems;  // the counter sources, in refresh order

  void assignMeatToStove(GameObject* item);  // a new raw clone, to the stoves
  void placeMeatInPlate(GameObject* item);   // a cooked clone, to the plates
  void itemIsInBin(int number);              // a binned item's side-target report
  // Every source's tier refresh, in list order; one that fails stops alone.
  void upgradeMeat();
  void changePLateImage();  // every fish plate shows its long picture

  // Calls received, which the level set-up tests count.
  int upgradeMeatCalls = 0;
};

}  // namespace zestoria
