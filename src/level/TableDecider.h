#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// Switches on one of two table objects from the level record's table layout number when it starts:
// entry 1 above layout 1, else entry 0. The other entry is left as the scene has it.
class TableDecider final : public Component {
  Z_COMPONENT(TableDecider)

 public:
  std::vector<Ref<GameObject>> tables;

  void start() override;
};

}  // namespace zestoria
