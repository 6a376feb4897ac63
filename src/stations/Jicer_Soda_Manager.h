#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;
class GameObject;
class Juicer_Soda;

// The soda fountain: up to three soda machines, opened by the soda step key (tier 1 the first,
// tier 2 two, tier 3 all three), whose glasses go through the controller to the glass hub.
class Jicer_Soda_Manager final : public Component {
  Z_COMPONENT(Jicer_Soda_Manager)

 public:
  Ref<GameManager> gameManager;
  std::vector<Ref<Juicer_Soda>> juicerSoda;
  std::vector<std::string> upgradeImage;  // the fountain's picture for tier 0, 1, 2
  std::vector<std::string> headImage;     // the head's picture for tier 0, 1, 2
  Ref<GameObject> head;

  // The machines' refresh, their unlock by tier, the pictures, then every machine started.
  void upgradeItem();
  void startPouingOfJuicer();
  void sendSodaGlassOnPositions(GameObject* glass);
};

}  // namespace zestoria
