#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;
class GameObject;
class Sauce;

// The sauce add-on sources of a scene: it passes their portions to the plates' sauce routing through
// the level controller and fans the level's calls out to every source, in list order.
class SauceManager final : public Component {
  Z_COMPONENT(SauceManager)

 public:
  Ref<GameManager> gameManager;
  std::vector<Ref<Sauce>> sauces;  // every source of the scene; the order of every fan-out

  // A portion on its way to the plates.
  void clickOnSauce(GameObject* sauce);
  // Level start: each source shows or hides itself and takes its pictures and price.
  void upgradSauce();
  // The instant-cooking boost.
  void instantCookPowerUp();
  // A portion from every burger-ketchup source (adAdOn3InPlateAuto) or fried-fish-sauce source
  // (adAdOn2InPlateAuto), whether or not it is clickable. Nothing in the game calls these, nor the two
  // touch switches; they are there for scene wiring.
  void adAdOn3InPlateAuto();
  void adAdOn2InPlateAuto();
  void disableTouch();
  void enableTouch();

  // Calls received, which the level set-up tests count.
  int upgradSauceCalls = 0;
  int instantCookPowerUpCalls = 0;

 private:
  template <typename F>
  void forEachSource(F&& f);
};

}  // namespace zestoria
