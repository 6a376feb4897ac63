#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class AutoServeCustomerBoost;
class GameManager;
class GameObject;
class Image;

// The power-up bar of a restaurant scene. At level start it switches on the pre-level boosts the
// player chose on the map (stored flags), each shown as an icon flying to the next free slot; at the
// level's end it clears those flags, so a boost lasts one level. It is also the hook through which
// the in-level auto-serve boost switches auto-serve on.
//
// Power-up numbers: 0 no angry customers, 1 no burn, 2 instant cooking, 3 double coins.
class PowerUp final : public Component {
  Z_COMPONENT(PowerUp)

 public:
  static constexpr int kPowerUpCount = 4;

  Ref<GameManager> gameManager;
  std::vector<Ref<GameObject>> positions;  // the slots of the bar, in order
  Ref<AutoServeCustomerBoost> autoServe;
  std::vector<bool> positionStatus;        // slot taken, one per slot
  std::vector<Ref<Image>> powerUpImages;   // one icon per power-up number

  // Once, from the level set-up. Buffet tables apply none and leave the stored flags as they are.
  void activeAnyPowerUpAvailable();
  void activePowerUp(int powerUpNumber);
  // Frees every slot and stores the four flags as 0. What the boosts switched on in the stations
  // stays on until the scene ends.
  void resetPowerUps();
  void autoServePowerUpisActive();
  void clickOnAutoServePowerUp();
  void diableAutoServe();
};

}  // namespace zestoria
