#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the burger's lettuce, with a stand under it that shows with the source. A member of
// the vegetable add-on family (see Vegitables).
class AdOn2 final : public Vegitables {
  Z_COMPONENT(AdOn2)

 public:
  AdOn2() : Vegitables(Member::AdOn2) {}

  Ref<GameObject> baseImage;  // the stand

 protected:
  GameObject* stand() const override { return baseImage.get(); }
};

}  // namespace zestoria
