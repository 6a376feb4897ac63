#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;
class GameObject;
class Vegitables;

// The vegetable add-on sources of a scene: it passes their portions to the plates' add-on routing
// through the level controller and fans the level's calls out to every source, in list order.
class VegitableManager final : public Component {
  Z_COMPONENT(VegitableManager)

 public:
  Ref<GameManager> gameManager;
  std::vector<Ref<Vegitables>> vegitables;  // every source of the scene; the order of every fan-out

  // A portion on its way to the plates.
  void clickeOnVegitable(GameObject* vegi);
  // Level start (run twice by the set-up): each source shows or hides itself and takes its pictures
  // and price.
  void upgradeVegitable();
  void activeInstantCooking();
  // A portion from every tomato-salad source (adAdOn1InPlateAuto) or lettuce source
  // (adAdOn4InPlateAuto), whether or not it is clickable.
  void adAdOn1InPlateAuto();
  void adAdOn4InPlateAuto();
  void disableTouch();
  void enableTouch();

  // Calls received, which the level set-up tests count.
  int upgradeVegitableCalls = 0;
  int activeInstantCookingCalls = 0;

 private:
  template <typename F>
  void forEachSource(F&& f);
};

}  // namespace zestoria
