#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class LevelManager;

// The shop dialog. For now only its free-coins reward, which the reward router pays when a video
// asked for with the tag "ShopCheck" was watched to its end.
class Shop final : public Component {
  Z_COMPONENT(Shop)

 public:
  static inline const char* const kWatchVideoTag = "ShopCheck";

  Ref<LevelManager> levelManager;
  int32_t coinsValue = 0;  // coins of one free-coins video: the remote "CoinsOnRewardedVideo"

  void start() override;

  void RewardedVideoComplete();
};

}  // namespace zestoria
