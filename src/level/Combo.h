#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;
class Image;

// The serving combo: every item that reaches a customer is one step. The counter goes up to the
// number of markers, the circle restarts with a window 2 s longer per step, and a random bonus of the
// item's price times a number below the counter goes into the wallet and into the level's combo
// coins. When the circle runs out the combo starts over.
//
// Reached only through UiMAnager::combo. Scene wiring: `animateCircle` (a filled image),
// `comboCounterImages` (the step markers, their number caps the counter), `end` (where pop-ups move
// to) and `comboTimer` (base window). The pop-ups are children "ComboPoint1" to "ComboPoint3" of each
// customer figure, each with an Image.
class Combo final : public Component {
  Z_COMPONENT(Combo)

 public:
  bool isCombo5Working = false;  // the fifth-step pop-up is up; blocks a second one
  int32_t comboCounter = 0;      // current step; 0 = no combo
  float comboTimer = 3.0f;       // base window of the circle, seconds (scene value)
  float timeToIncrease = 0.0f;   // current window: comboTimer + 2 s per step counted
  int32_t comboCoins = 0;        // bonus coins of every combo of this level
  Ref<Image> animateCircle;
  std::vector<Ref<Image>> comboCounterImages;
  Ref<GameObject> end;
  Ref<GameObject> obj1, obj2, obj3;  // the pop-ups last shown for steps 3, 4 and 5

  void start() override;

  // One combo step for an item of price `coins` served to the customer object `parentPoint`.
  void doComboOn(int coins, GameObject* parentPoint);
  // The bonus coins of this level's combos (the level-complete dialog shows them).
  int getComboCoins() const { return comboCoins; }
  // Hides the remembered pop-ups (the pause clears them from the screen).
  void DeactivateAllImages();

 private:
  void endCombo();
  void showPopup(GameObject* parentPoint, int counter);
  Routine hidePopup(Ref<GameObject> popup);
};

}  // namespace zestoria
