#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class NarialPlate;

// The plates of a restaurant scene. First version: the calls of the level set-up, auto-serve and the
// controller's relay, kept as they came; plating and serving come with the plates' issue.
class PlateManager final : public Component {
  Z_COMPONENT(PlateManager)

 public:
  // The coconut plates; the stoves and the coconut source read entries 0 to 2.
  std::vector<Ref<NarialPlate>> narialPlates;

  void upgradePlates();
  void autoServePowerUpisActive();
  void serveReadyItems();
  void placeCookingItemInPlate(GameObject* item);  // a cooked clone
  void adAdOn(GameObject* vegi);                   // a vegetable-type add-on clone
  void adAdOn3(GameObject* sauce);                 // a sauce- or sweet-type add-on clone
  void placePattyBun(GameObject* buns);
  void placeSausageBun(GameObject* buns);
  void changePLateImage();

  // ---- What this first version was asked
  int upgradePlatesCalls = 0;
  int autoServePowerUpisActiveCalls = 0;
  int serveReadyItemsCalls = 0;
  int changePLateImageCalls = 0;
  std::vector<Ref<GameObject>> cookingItemsToPlace;
  std::vector<Ref<GameObject>> adOns;
  std::vector<Ref<GameObject>> adOns3;
  std::vector<Ref<GameObject>> pattyBuns;
  std::vector<Ref<GameObject>> sausageBuns;
};

}  // namespace zestoria
