#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "data/ItemsEconomy.h"

namespace zestoria {

class GameObject;
class OrderServingScript;

// What the self-running drink machines share: the tier of a step key, the stored run time, the run
// timer with its two pops, and the clone of the template drink that a finished run hands on.
class MachineStation {
 public:
  // 2 when key + "2" is 1, else 1 when key + "1" is 1, else 0 (the base tier).
  static int tierOf(const std::string& keyPrefix);
  // A run time from the economy in whole seconds; negative or missing reads as 0 s, with a log line.
  static int32_t runSeconds(ItemsEconomy::Property property, const char* machine);

  // The timer of a run: its first child's fill set to 0 and the timer shown, a pop to `pop` and back
  // to `rest` over 0.2 s each, the fill run to full over `seconds`, then a shrink to 0.7 over 0.1 s and
  // `ended`. A timer without a fill picture still ends the run after the same time (logged).
  static void runTimer(GameObject* owner, GameObject* timer, float pop, float rest, float seconds,
                       std::function<void()> ended);
  // A copy of the template at its world position, upright, shown, parented to the machine with its
  // world position kept, at half scale and its picture's native size, taking taps.
  static GameObject* cloneDrink(GameObject* machine, GameObject* templateDrink);
  // Names and prices the drink at the moment it is offered.
  static void name(OrderServingScript& drink, const std::string& productId, ItemsEconomy::Property price);
};

}  // namespace zestoria
