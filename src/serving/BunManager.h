#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class Bun;
class GameManager;
class GameObject;

// The bun sources of a scene: it passes their clones to the plates through the level controller.
class BunManager final : public Component {
  Z_COMPONENT(BunManager)

 public:
  Ref<GameManager> gameManager;
  std::vector<Ref<Bun>> buns;  // every bun source of the scene

  // A clone on its way to the plates.
  void clickOnBun(GameObject* buns);
  // Each source's upgrade; nothing in the game calls it.
  void upgradeBuns();
};

}  // namespace zestoria
