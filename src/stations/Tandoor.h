#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cooking/TappingItems.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;
class IndianDishesHolderManager;

// The tandoor, which bakes naan on a tap. A making pops the timer and fills it over the stored time
// while the naan inside the oven runs a one-pass flip-book; at the end the tier's number of naan (1 to
// 3) are copied from the template and handed to the hub, which parks or destroys each. It never
// restarts by itself: every making needs a tap.
class Tandoor final : public TappingItems {
  Z_COMPONENT(Tandoor)

 public:
  Ref<IndianDishesHolderManager> indianDishesHolderManager;
  Ref<GameObject> nan;          // the template naan; only copied
  Ref<GameObject> nanInTandoor;  // the naan shown inside the oven while baking
  Ref<GameObject> nanClone;     // the copy made last
  Ref<GameObject> timer;        // its first child's picture is the fill
  RoutineHandle nanMakingCoroutine;
  bool isWorking = false;
  float timerOfMaker = 0;  // seconds of the current making
  int32_t nanToMake = 1;
  std::vector<std::string> upgradeImage;       // the tandoor's picture for tier 1, 2, 3
  std::vector<std::string> nanAnimationImages;  // the baking frames on nanInTandoor
  bool isInstantCook = false;  // makings take 0 s; never cleared

  void OnPointerClick() override;
  void startMaking();
  void setTime();
  Routine nanAnimation();
  void upgradeItem();
  void DoActiveItems();
  void activeInstantCooking() { isInstantCook = true; }

  int upgradeItemCalls = 0;  // counted for the level set-up's tests

 private:
  void finish();
};

}  // namespace zestoria
