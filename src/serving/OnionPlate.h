#pragma once
#include "serving/HolderPlate.h"

namespace zestoria {

// The onion bowl: holds one cut onion for the poori plates. A member of the holder bowls (see
// HolderPlate).
class OnionPlate final : public HolderPlate {
  Z_COMPONENT(OnionPlate)

 public:
  OnionPlate() : HolderPlate(Kind::Onion) {}

  void placeOnionOnPlate(GameObject* onion) { hold(onion); }
};

}  // namespace zestoria
