#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// The breakfast soup pot. First version: the controller's fill and put-back requests, kept as they
// came.
class SoupBreakFastJuicer final : public Component {
  Z_COMPONENT(SoupBreakFastJuicer)

 public:
  void jugSoupFillGlass(GameObject* glass);
  void placeJugOnOriginalPlace();

  // ---- What this first version was asked
  std::vector<Ref<GameObject>> glassesToFill;
  int placeJugOnOriginalPlaceCalls = 0;
};

}  // namespace zestoria
