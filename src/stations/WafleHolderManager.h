#pragma once
#include "platform/Component.h"

namespace zestoria {

// The waffles and their holders. First version: the level set-up's and the auto-serve calls,
// counted.
class WafleHolderManager final : public Component {
  Z_COMPONENT(WafleHolderManager)

 public:
  void upgradeGlassHolders();
  void autoServePowerUpisActive();
  void serveReadyItems();

  // ---- What this first version was asked
  int upgradeGlassHoldersCalls = 0;
  int autoServePowerUpisActiveCalls = 0;
  int serveReadyItemsCalls = 0;
};

}  // namespace zestoria
