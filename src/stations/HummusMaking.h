#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "stations/IndianDishMaker.h"

namespace zestoria {

// The hummus maker: a tap makes hummus plates while a one-pass flip-book runs on the maker's own
// picture. Its count is the stored number of bought hummus-maker steps, not the tier.
class HummusMaking final : public IndianDishMaker {
  Z_COMPONENT(HummusMaking)

 public:
  HummusMaking();

  Ref<GameObject> hummus;       // the template plate; only copied
  Ref<GameObject> hummusClone;  // the copy made last
  RoutineHandle hummusMakingCoroutine;
  int32_t hummusToMake = 1;
  std::vector<std::string> hummus1AnimationImages, hummus2AnimationImages, hummus3AnimationImages;  // by tier
  std::vector<std::string> hummusAnimationImages;  // the frames in use

  Routine hummusAnimation() { return flipBook(gameObject(), hummusAnimationImages); }
  // The tier's picture and frames, the template's look, then the count from "UPGRADE_HUMMUS_MAKING_COUNT".
  void upgradeItem();

 protected:
  GameObject* templateDish() const override { return hummus.get(); }
  Ref<GameObject>& lastClone() override { return hummusClone; }
  int32_t dishesToMake() const override { return hummusToMake; }
  RoutineHandle& makingRoutine() override { return hummusMakingCoroutine; }
  Routine whileMaking() override { return hummusAnimation(); }
};

}  // namespace zestoria
