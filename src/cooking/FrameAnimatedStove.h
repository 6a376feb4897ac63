#pragma once
#include <string>
#include <vector>

#include "cooking/SecondFamilyStove.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;

// The four frame-animated stoves of the second family (poori, jalebi, shawarma bread, shawarma meat):
// in place of the fades, the item's own image steps through sprite lists. They differ in constants
// (the pace, two debug lines, the burnt sprite, the shawarma bread's fixed frames; see the table in
// the source).
//
// A load runs the frame routine beside the cook routine: the raw-to-cooked frames over the pace P,
// then the second-run frames over another P, then the floating loop (0.1 s a frame) until the item
// burns or the stove is freed. The routine reads hasDoneCook at every step: once the item is cooked
// it shows the cook-to-burn frames from where its counter stands and ends after the last of them, with
// no floating loop. A burn starts the frame routine again (a running one is not stopped), which then
// runs the cook-to-burn frames over P.
class FrameAnimatedStove : public SecondFamilyStove {
 public:
  Ref<GameObject> byDefaultSmoke;  // shown from the unlock on; nothing hides it
  bool isBurnt = false;            // the stove's own burnt state, cleared when it is freed
  std::vector<std::string> rawToCookAnimation, cookToBurnAnimation, justCookAnimation, floatingAnimation;
  float timerRatioForAnimation = 0;  // scene value; nothing reads it
  RoutineHandle animationCoroutine, justCookAnimationCoroutine;

  void disableSmoke() override;
  Routine startJustCookAnimation();  // the floating loop

 protected:
  explicit FrameAnimatedStove(Member member) : SecondFamilyStove(member) {}
  // The frame routine; each member names it after itself.
  Routine frameRoutine();

  void startLook(GameObject* item) override;
  void onUnlocked() override;
  void itemBurnt(GameObject* item) override;

 private:
  void startFrameRoutine();
  void putFrame(const std::vector<std::string>& frames, size_t entry, const char* list);
};

}  // namespace zestoria
