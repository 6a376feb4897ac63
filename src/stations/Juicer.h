#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// The juice jug (table layout 0). First version: the set-up's upgrade call and the controller's fill
// and put-back requests, kept as they came; pouring comes with the jugs' issue.
class Juicer final : public Component {
  Z_COMPONENT(Juicer)

 public:
  void upgradeItem();
  void jugFillGlass(GameObject* glass);
  void placeJugOnOriginalPlace();

  // ---- What this first version was asked
  int upgradeItemCalls = 0;
  std::vector<Ref<GameObject>> glassesToFill;
  int placeJugOnOriginalPlaceCalls = 0;
};

}  // namespace zestoria
