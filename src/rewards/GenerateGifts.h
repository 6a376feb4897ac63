#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class LevelManager;

// The gift box the map opens after a level's third job. For now the popup shows and closes; the
// gift inside comes with the gift box itself.
class GenerateGifts final : public Component {
  Z_COMPONENT(GenerateGifts)

 public:
  Ref<LevelManager> levelManager;
  Ref<GameObject> BonusLevel3OonEachSubLevel;  // the popup panel

  void ShowBonusLevel3OonEachSubLevel();
  void BonusLevel3OonEachSubLevelCross();

  // How often the popup was shown in this scene; read by tests.
  int shown = 0;
};

}  // namespace zestoria
