#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class Image;
class LevelManager;

// The shop dialog. For now its three tabs and its free-coins reward, which the reward router pays
// when a video asked for with the tag "ShopCheck" was watched to its end.
class Shop final : public Component {
  Z_COMPONENT(Shop)

 public:
  static inline const char* const kWatchVideoTag = "ShopCheck";

  std::vector<std::string> EnableButtons;   // tab button picture when not selected
  std::vector<std::string> DisableButtons;  // tab button picture when selected
  std::vector<Ref<GameObject>> gemsAndCoins;   // the tab panels
  std::vector<Ref<Image>> coinsAndGemsImages;  // the tab buttons
  Ref<LevelManager> levelManager;
  int32_t coinsValue = 0;  // coins of one free-coins video: the remote "CoinsOnRewardedVideo"

  void start() override;

  // Selects tab number (0 to 2).
  void clickOnEnableMode(int number);
  void RewardedVideoComplete();
};

}  // namespace zestoria
