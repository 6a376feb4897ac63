#pragma once
#include "stations/JugStation.h"

namespace zestoria {

// The breakfast coffee jug. It pours into its own cup picture (AnimatedCup), which hides after the
// fill while the served cup grows into view; its last step is a scale, and its put-back also moves
// it back to its place (positions entry 1). Without the cup picture it runs no fill.
class BreakFastCoffee final : public JugStation {
  Z_COMPONENT(BreakFastCoffee)

 public:
  Ref<GameObject> AnimatedCup;  // child 0 carries the fill image the coffee rises in

  void jugCoffeeFillGlass(GameObject* cup) { request(cup); }
  void placeJugOnOriginalPlace() override;

 protected:
  const Row& row() const override;
  void rise(JugGlass& cup, float seconds, std::function<void()> done) override;
  void onFull(JugGlass& cup) override;
  void settle(GameObject* jug, std::function<void()> done) override;
  void reportFilled(JugGlass& cup) override;
};

}  // namespace zestoria
