#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class Animator;
class GameObject;

// A button pair on the map that opens an information page and closes it again.
class ComingUpThings final : public Component {
  Z_COMPONENT(ComingUpThings)

 public:
  Ref<GameObject> pageToOpen;
  Ref<Animator> animatorToOFF;  // optional: a motion that stops once the page was opened

  void tapOnOpenPage();
  void clickOnCrossButtonOfPage();
};

}  // namespace zestoria
