#pragma once
#include <cstdint>

#include "platform/Component.h"

namespace zestoria {

// The ad manager of the run. For now it carries the game mode: whether the level being played is a
// campaign level or a buffet table, which runs until the first burnt item, binned item or angry
// customer. The level set-up writes CURRMODE at every level start; the level, station and customer
// code compare it with MODE_BUFFET_TABLE1. It is not stored: a new run starts at -1, which matches
// neither mode, and between levels it keeps the mode of the last level played.
class AdsManager final : public Component {
  Z_COMPONENT(AdsManager)

 public:
  static constexpr int32_t MODE_NONE = 0;
  static constexpr int32_t MODE_BUFFET_TABLE1 = 1;
  static inline int32_t CURRMODE = -1;
};

}  // namespace zestoria
