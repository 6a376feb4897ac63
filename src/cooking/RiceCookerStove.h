#pragma once
#include "cooking/SecondFamilyStove.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// The mandi-rice cooker. A member of the second stove family (see SecondFamilyStove); the stove
// manager tilts its cover as a rice goes in, and the rice sits under the cooker's last two children.
class RiceCookerStove final : public SecondFamilyStove {
  Z_COMPONENT(RiceCookerStove)

 public:
  RiceCookerStove() : SecondFamilyStove(Member::RiceCooker) {}
  Ref<GameObject> cover;
};

}  // namespace zestoria
