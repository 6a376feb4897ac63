#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/ItemsEconomy.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;
class IndianDishesHolderManager;

// The sugar-cane and coffee machines: one design, differing in their keys and names. A run refreshes
// the tier, fills the timer over the stored time while a one-pass flip-book plays on the machine, then
// makes the tier's number of drinks (3 / 2 / 1) from the template and hands each to the hub, which
// parks it or destroys it. A start while a run is in progress is dropped, not queued.
struct FlipBookMachineRow {
  const std::string* tierKey;
  ItemsEconomy::Property runTime;
  const char* name;
};

class FlipBookMachine : public Component {
 public:
  Ref<IndianDishesHolderManager> indianDishesHolderManager;
  Ref<GameObject> timer;                      // its first child's picture is the fill
  std::vector<std::string> upgradeImage;      // the machine's picture for tier 0, 1, 2
  std::vector<std::string> machineAnimationSprite;  // the flip-book in use; its length never changes
  std::vector<std::string> update1, update2, update3;  // the flip-books of the three tiers
  bool isWorking = false;
  bool isLocked = false;  // scene value: the machine never runs while set
  bool isInstantCook = false;
  int32_t timerOfMachine = 0;  // whole seconds of the current run
  RoutineHandle fillCoutine;

  void startJuicer();
  void upgradeItem();
  void setTime();
  void activeInstantCooking() { isInstantCook = true; }
  Routine startPouring();

 protected:
  explicit FlipBookMachine(const FlipBookMachineRow& row) : row_(&row) {}
  virtual GameObject* templateDrink() const = 0;
  virtual Ref<GameObject>& lastClone() = 0;
  virtual int32_t& drinksToMake() = 0;
  virtual void refreshTemplate() = 0;
  virtual void send(GameObject* drink) = 0;

 private:
  void finish();
  const FlipBookMachineRow* row_;
};

}  // namespace zestoria
