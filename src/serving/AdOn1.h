#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "serving/Vegitables.h"

namespace zestoria {

// The source of the burger's tomato salad, with a stand under it that shows with the source. A
// member of the vegetable add-on family (see Vegitables).
class AdOn1 final : public Vegitables {
  Z_COMPONENT(AdOn1)

 public:
  AdOn1() : Vegitables(Member::AdOn1) {}

  Ref<GameObject> baseImage;  // the stand

 protected:
  GameObject* stand() const override { return baseImage.get(); }
};

}  // namespace zestoria
