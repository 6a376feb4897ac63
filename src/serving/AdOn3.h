#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "serving/Sauce.h"

namespace zestoria {

// The source of the burger ketchup, with a stand under it that shows with the source (and stays as
// it is when the source hides). A member of the sauce add-on family (see Sauce).
class AdOn3 final : public Sauce {
  Z_COMPONENT(AdOn3)

 public:
  AdOn3() : Sauce(Member::AdOn3) {}

  Ref<GameObject> baseImage;  // the stand

 protected:
  GameObject* stand() const override { return baseImage.get(); }
};

}  // namespace zestoria
