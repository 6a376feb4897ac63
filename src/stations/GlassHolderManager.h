#pragma once
#include "platform/Component.h"

namespace zestoria {

// The jug glasses and soda holders. First version: the level set-up's and the auto-serve calls,
// counted.
class GlassHolderManager final : public Component {
  Z_COMPONENT(GlassHolderManager)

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
