#pragma once
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class PointPath;

// The map's buttons that give a fixed reward for a watched rewarded video: coins, gems or one
// buffet ticket. They are one design; each member is a row of constants. The reward router calls
// RewardedVideoComplete for the member's own tag; the reward's icon then flies from the button to
// its counter along the button's point path.
class RewardedVideoButton : public Component {
 public:
  enum class Currency { Coins, Gems, Tickets };
  struct Row {
    const char* watchVideoTag;
    Currency currency;
    int32_t fixedAmount;  // 0: the remote "CoinsOnRewardedVideo"
    const char* event;    // nullptr: none
    float flightDelay;    // seconds from the reward to the icon's flight
  };

  Ref<PointPath> gemsPoints;  // world points to the counter
  Ref<GameObject> GemsImg;    // the flying icon
  Ref<GameObject> gemsButton;  // where the flight starts
  int32_t GemsOnRewardedVideo = 0;  // the reward, set when the button starts

  void start() override;
  void onPointerClick() override { onClick(); }
  void onClick();
  void RewardedVideoComplete();
  // The steps of the icon's flight.
  void MoveDiaondsToTop();
  void ScaleDownItems();
  void HideDiamonds();

 protected:
  explicit RewardedVideoButton(const Row& row);
  // The counter that shows the new total.
  virtual void refreshCounter() = 0;
  // After the flight.
  virtual void afterFlight() {}

 private:
  void putIconOnButton();

  const Row* row_;
};

}  // namespace zestoria
