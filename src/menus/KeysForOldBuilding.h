#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class Text;

// The label under the map's first building: the stars held over the 22 that bring the next one.
class KeysForOldBuilding final : public Component {
  Z_COMPONENT(KeysForOldBuilding)

 public:
  static constexpr int kNextBuildingStars = 22;

  Ref<Text> keys;

  void start() override;
};

}  // namespace zestoria
