#pragma once
#include "platform/Ref.h"
#include "serving/Plate.h"

namespace zestoria {

class GameObject;

// The syrup bowl: holds one cooked jalebi, which frees its stove on arrival, until a tap hands it on
// to the first free jalebi plate; when none is free, the bowl keeps it. A bowl is never served,
// binned or reset.
class SheeraPlate final : public Plate {
  Z_COMPONENT(SheeraPlate)

 public:
  Ref<GameObject> jalaibiInPlate;  // the jalebi held now; meaningful while isMainItemPlaced

  void upgradeItems() override;
  void onPointerClick() override;
  void placeJalaibiOnPlate(GameObject* jalaibi);
};

}  // namespace zestoria
