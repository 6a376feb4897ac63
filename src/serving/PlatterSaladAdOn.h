#pragma once
#include "platform/Image.h"
#include "serving/Sauce.h"

namespace zestoria {

// The source of the platter salad, which takes the size of its counter picture. A member of the
// sauce add-on family (see Sauce).
class PlatterSaladAdOn final : public Sauce {
  Z_COMPONENT(PlatterSaladAdOn)

 public:
  PlatterSaladAdOn() : Sauce(Member::PlatterSaladAdOn) {}

 protected:
  void counterPictureSet() override {
    if (Image* picture = getComponent<Image>()) picture->setNativeSize();
  }
};

}  // namespace zestoria
