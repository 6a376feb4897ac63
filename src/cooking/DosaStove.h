#pragma once
#include <string>
#include <vector>

#include "cooking/SecondFamilyStove.h"
#include "platform/Routine.h"

namespace zestoria {

// The dosa griddle, of the second stove family (see SecondFamilyStove). Before it cooks, the batter
// runs through its frames on the item's own image for 1.5 s (for no time under instant cook); then
// the fades and the cook routine start, unless the item is cooked already.
class DosaStove final : public SecondFamilyStove {
  Z_COMPONENT(DosaStove)

 public:
  DosaStove() : SecondFamilyStove(Member::Dosa) {}

  std::vector<std::string> rawAnimation;  // the batter frames
  RoutineHandle animationCoroutine;       // the running batter run

  Routine startAnimationOfDosa();

 protected:
  void startLook(GameObject* item) override;
};

}  // namespace zestoria
