#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;
class IndianDishesHolderManager;

// The lassi clay pot. A run fills the timer over the stored lassi time while the pot frames cycle
// every 0.1 s, then makes `glassToMake` glasses (a scene value; the tier does not change it) and hands
// each to the hub. Its tier is refreshed only by the hub at level start.
class Chatti_Lassi final : public Component {
  Z_COMPONENT(Chatti_Lassi)

 public:
  Ref<IndianDishesHolderManager> indianDishesHolderManager;
  Ref<GameObject> glass;       // the template glass (it carries a Glass_Lassi)
  Ref<GameObject> glassClone;  // the glass made last
  Ref<GameObject> timer;       // its first child's picture is the fill
  std::vector<std::string> upgradeImage;  // the pot's picture for tier 0, 1, 2
  Ref<GameObject> chattiAnimation;        // the pot animation picture
  std::vector<std::string> chattiAnimationSprite;
  bool isWorking = false;
  bool isLocked = false;
  int32_t glassToMake = 1;
  bool isInstantCook = false;
  int32_t timerOfChatti = 0;
  RoutineHandle fillCoutine;

  void startJuicer();
  void setTime();
  void upgradeItem();
  void activeInstantCooking() { isInstantCook = true; }

 private:
  Routine potAnimation();
  void finish();
};

}  // namespace zestoria
