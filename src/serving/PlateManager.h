#pragma once
#include "platform/Component.h"

namespace zestoria {

// The plates of a restaurant scene. First version: the level set-up's and the auto-serve calls,
// counted; plating and serving come with the plates' issue.
class PlateManager final : public Component {
  Z_COMPONENT(PlateManager)

 public:
  void upgradePlates();
  void autoServePowerUpisActive();
  void serveReadyItems();

  // ---- What this first version was asked
  int upgradePlatesCalls = 0;
  int autoServePowerUpisActiveCalls = 0;
  int serveReadyItemsCalls = 0;
};

}  // namespace zestoria
