#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class Boosts;
class LevelManager;

// The dialog controller of the four boost buttons. For now it holds the buttons, which the target
// screen refreshes each time it opens; the buy dialog comes with the boosts themselves.
class BoostsManager final : public Component {
  Z_COMPONENT(BoostsManager)

 public:
  Ref<LevelManager> levelManager;
  std::vector<Ref<Boosts>> boosts;
};

}  // namespace zestoria
