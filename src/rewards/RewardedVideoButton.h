#pragma once
#include <cstdint>

#include "platform/Component.h"

namespace zestoria {

// The map's buttons that give a fixed reward for a watched rewarded video: coins, gems or one
// buffet ticket. They are one design; each member is a row of constants. The reward router calls
// RewardedVideoComplete for the member's own tag.
class RewardedVideoButton : public Component {
 public:
  enum class Currency { Coins, Gems, Tickets };
  struct Row {
    const char* watchVideoTag;
    Currency currency;
    int32_t fixedAmount;  // 0: the remote "CoinsOnRewardedVideo"
    const char* event;    // nullptr: none
  };

  int32_t GemsOnRewardedVideo = 0;  // the reward, set when the button starts

  void start() override;
  void RewardedVideoComplete();

 protected:
  explicit RewardedVideoButton(const Row& row) : row_(row) {}
  // The counter that shows the new total.
  virtual void refreshCounter() = 0;

 private:
  const Row& row_;
};

}  // namespace zestoria
