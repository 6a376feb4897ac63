#pragma once
#include "cooking/Stove.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// The mandi-rice cooker, of the second stove family. First version: the stove type by which the stove
// manager keeps its list, and its cover, which the manager tilts as a rice goes in; its cycle comes
// with the second family's issue, and until then it has the base's operations, which do nothing.
class RiceCookerStove final : public Stove {
  Z_COMPONENT(RiceCookerStove)

 public:
  Ref<GameObject> cover;
};

}  // namespace zestoria
