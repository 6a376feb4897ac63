#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// Base of every item on the kitchen counter that reacts to a tap: the cookable foods, the fryer, the
// add-on and bun sources, the makers and the cupcake station. It carries the item's price, its order
// name and its tap switch; what a tap does is each subclass's OnPointerClick.
class TappingItems : public Component {
 public:
  int32_t priceOfItem = 0;          // coins a plate adds when it takes the item
  std::string idOfItem;             // scene value; nothing reads it
  std::string nameOfItem;           // the order name a plate appends when it takes the item
  bool isClickable = false;         // the item reacts to taps
  bool byDefaultUnlock = false;     // shows itself without its "UnlockItemWithName_" key
  Ref<GameObject> unlockParticles;  // shown once when an add-on source is unlocked

  // The engine's tap entry and the item's own tap receiver are one body: a tap on the item (or on a
  // child without a handler) is OnPointerClick. The base does nothing, but it does take the tap.
  void onPointerClick() override { OnPointerClick(); }
  virtual void OnPointerClick() {}
};

}  // namespace zestoria
