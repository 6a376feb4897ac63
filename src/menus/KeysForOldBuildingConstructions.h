#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class Text;

// The label under a building of the map: the stars held over the scene's EndValue.
class KeysForOldBuildingConstructions final : public Component {
  Z_COMPONENT(KeysForOldBuildingConstructions)

 public:
  Ref<Text> keys;
  int32_t EndValue = 0;

  void start() override;

  // The stored star total over `endValue`, as "30/22".
  static std::string starsOver(int32_t endValue);
};

}  // namespace zestoria
