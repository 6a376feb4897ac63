#pragma once
#include "platform/Ref.h"
#include "serving/Plate.h"

namespace zestoria {

class GameObject;

// The syrup bowl: holds one cooked jalebi, which frees its stove on arrival, until it is handed on to
// a jalebi plate. First version: the unlock check and the taking of a jalebi; the hand-over tap comes
// with the bowl's own task. A bowl is never served, binned or reset.
class SheeraPlate final : public Plate {
  Z_COMPONENT(SheeraPlate)

 public:
  Ref<GameObject> jalaibiInPlate;  // the jalebi held now; meaningful while isMainItemPlaced

  void upgradeItems() override;
  void placeJalaibiOnPlate(GameObject* jalaibi);
};

}  // namespace zestoria
