#pragma once
#include "cooking/FirstFamilyStove.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace zestoria {

// The fish fryer. A member of the first stove family (see FirstFamilyStove) whose fades follow its
// cook time, and whose own picture shows once its stored key unlocks it.
class FishStove final : public FirstFamilyStove {
  Z_COMPONENT(FishStove)

 public:
  FishStove() : FirstFamilyStove(Member::Fish) {}

  Ref<GameObject> byDelfaultStove;  // the fryer's own picture

 protected:
  void onUnlocked() override {
    if (byDelfaultStove) byDelfaultStove->setActive(true);
  }
};

}  // namespace zestoria
