#pragma once
#include "platform/Ref.h"
#include "rewards/RewardedVideoButton.h"

namespace zestoria {

class MainMenuUI;

// Coins for a video: the remote "CoinsOnRewardedVideo", counted up on the menu's coin counter.
class RewardedCoins final : public RewardedVideoButton {
  Z_COMPONENT(RewardedCoins)

 public:
  static constexpr Row kRow{"COINSREWARDED", Currency::Coins, 0, "ad_reward_coins", 0.1f};
  RewardedCoins() : RewardedVideoButton(kRow) {}

  Ref<MainMenuUI> _mainMenuUI;

 protected:
  void refreshCounter() override;
};

}  // namespace zestoria
