#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// The prize wheel of the map, offered at every seventh level. For now: the offer, which opens the
// wheel on the first offer ever or when 24 hours have passed since the wheel or the daily bonus
// last opened (the two share one stored time).
class SpinWheel final : public Component {
  Z_COMPONENT(SpinWheel)

 public:
  // The first wheel made; the map reaches the wheel through it.
  static inline Ref<SpinWheel> spinWheel;

  Ref<GameObject> dailySpin;         // the wheel dialog; its first child is the panel
  std::vector<std::string> reward;   // one sprite per sector
  bool spinning = false;
  int anglePerItem = 0;
  int openings = 0;  // how often the dialog opened in this scene; read by tests

  void awake() override;

  void initializeSpin();
  void schedualSpin();
  void clickOnDailySpinButton();
};

}  // namespace zestoria
