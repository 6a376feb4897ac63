#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cooking/TappingItems.h"
#include "platform/Ref.h"

namespace zestoria {

class GameManager;
class GameObject;

// The pie oven (bakery layout). A tap closes the door and bakes for the stored pie-making time (no
// time at all under the instant-cooking boost) with the glow lit; the door then opens and the tier's
// number of pies (1 to 3) are copied from the template and handed to the controller, which parks them
// in the pie holders. A tap while baking does nothing.
class PieMaker final : public TappingItems {
  Z_COMPONENT(PieMaker)

 public:
  Ref<GameManager> gameManager;
  Ref<GameObject> pie;       // the pie template (it carries a Pie)
  Ref<GameObject> pieClone;  // the last pie made
  Ref<GameObject> timer;     // its first child's picture is a radial fill
  Ref<GameObject> Glow;      // lit while baking
  bool isWorking = false;
  bool isInstantCook = false;
  float timerOfMaker = 0;  // seconds of the current bake
  int32_t pieToMake = 1;
  std::vector<std::string> upgradeImage;  // the oven's picture for tier 0, 1, 2
  // Door pictures per tier and the working pair: entry 0 door open, entry 1 door closed.
  std::vector<std::string> upgrade0OpenCloseDoor, upgrade1OpenCloseDoor, upgrade2OpenCloseDoor, openCloseDoor;

  void OnPointerClick() override;
  void startMaking();
  void setTime();
  void activeInstantCooking() { isInstantCook = true; }
  // The tier refresh of the oven and the template pie, at level set-up.
  void upgradeItem();

 private:
  void showDoor(size_t entry);
  void bakeDone();
};

}  // namespace zestoria
