#pragma once
#include "platform/Component.h"

namespace zestoria {

// The cake and pie holders. First version: the level set-up's and the auto-serve calls, counted.
class DessertHolderManager final : public Component {
  Z_COMPONENT(DessertHolderManager)

 public:
  void upgradeCakeHolder();
  void autoServePowerUpisActive();
  void serveReadyItems();

  // ---- What this first version was asked
  int upgradeCakeHolderCalls = 0;
  int autoServePowerUpisActiveCalls = 0;
  int serveReadyItemsCalls = 0;
};

}  // namespace zestoria
