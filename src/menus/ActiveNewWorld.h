#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;
class MainMenuUI;

// The main menu's world picker: a world button opens its world by the stored key total, behind a
// short loading bar; a world short of keys says how many it needs. The first new world gives a
// one-time reward.
class ActiveNewWorld final : public Component {
  Z_COMPONENT(ActiveNewWorld)

 public:
  static constexpr int32_t kNewWorldGems = 5;

  Ref<MainMenuUI> mainMenuUI;  // its loading screen and fill
  std::vector<Ref<GameObject>> worlds;

  // The world button's object, which carries a NewWorld.
  void loadWorld(GameObject* worldButton);
  // The new-world reward: 5 gems and the achievement, once for ever.
  void unlockWorld();

 private:
  Routine loading(int32_t worldNumber);
};

}  // namespace zestoria
