#pragma once
#include <string>

#include "platform/Ref.h"
#include "serving/Plate.h"

namespace zestoria {

class GameObject;

// The bowls beside a cutting board that hold one cut portion until it is handed on to a dish plate:
// the onion bowl (OnionPlate) and the fries bowl (FriesPlate), which differ only in constants.
// A tap on a holding bowl hands the portion on to the first dish plate that admits it; when none
// does, the bowl keeps it. A bowl is never served, binned or reset.
class HolderPlate : public Plate {
 public:
  enum class Kind { Onion, Fries };

  Ref<GameObject> onionInPlate;  // the portion held now; meaningful while isMainItemPlaced
  std::string unlockImage;       // the bowl's picture once bought

  void upgradeItems() override;
  void onPointerClick() override;

 protected:
  explicit HolderPlate(Kind kind) : kind_(kind) {}
  // Takes a portion into the bowl.
  void hold(GameObject* portion);

 private:
  Kind kind_;
};

}  // namespace zestoria
