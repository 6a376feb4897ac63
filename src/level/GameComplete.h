#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;

// The level-end dialogs, on the controller's own object. First version: the two entry points the
// controller calls, with their once-only guards; the dialogs themselves come with their own issue.
class GameComplete final : public Component {
  Z_COMPONENT(GameComplete)

 public:
  Ref<GameManager> gameManager;
  bool isLevelFailedOpen = false;

  void onEnable() override;

  // The won level; once per level (stored "isLevelCompleted", re-armed by the controller's start).
  void levelCompleted();
  // 0 burnt item, 1 binned item, 2 angry customer (buffet tables), 3 target missed or side target
  // broken. A second call in the same scene is ignored.
  void levelFailed(int reason);

  // ---- What this first version was asked
  int levelCompletedShown = 0;
  std::vector<int> failedReasons;  // reasons of the fail dialogs opened
};

}  // namespace zestoria
