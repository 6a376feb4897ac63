#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// Opens the hummus holders, one more for each bought hummus-maker step, shortly after the scene
// starts (the stored count starts at 1 with the first step, so none opens before it).
class UnlockHummasHolder final : public Component {
  Z_COMPONENT(UnlockHummasHolder)

 public:
  std::vector<Ref<GameObject>> hummerHolderOnTable;  // each carries a HummusHolder, in slot order

  void awake() override;
  void start() override;
  void unlockHolders();
};

}  // namespace zestoria
