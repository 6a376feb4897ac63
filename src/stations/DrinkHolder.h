#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;

// What the holder slots of the drink machines share: the slot's unlock by its stored key, and the
// parking of a drink with its two-leg flight, whose last leg starts the holder's automatic serve.
// Each holder names its parked drink and its automatic step in its own words.
class DrinkHolder : public Component {
 public:
  Ref<GameObject> movePosition;  // the drink first flies here
  bool isFree = true;
  bool isLocked = false;
  int32_t unlockedNumber = 0;  // the digit of the slot's stored key
  float timeToReach = 0.3f;    // seconds of the last leg of the flight

  // Level start: the slot opens when its key is bought; otherwise the scene values stay.
  void upgradeItem();
  // The drink leaves the slot once served.
  void release();
  GameObject* parked() const { return parkedDrink().get(); }

 protected:
  explicit DrinkHolder(const std::string& slotKey) : slotKey_(slotKey) {}
  // Parks the drink, grows it to full size and flies it in; the automatic step runs as the last leg
  // begins, so an auto-served drink leaves before it lands.
  void park(GameObject* drink);
  virtual Ref<GameObject>& parkedDrink() = 0;
  const Ref<GameObject>& parkedDrink() const { return const_cast<DrinkHolder*>(this)->parkedDrink(); }
  virtual void takeDrink(GameObject* drink) = 0;  // the drink's holder reference
  virtual void autoStep() = 0;
  // Whether the slot's step is bought: its key + unlockedNumber reads 1.
  virtual bool slotBought() const;
  // The parked drink's automatic serve, and its switch to auto-serve mode.
  void serveParked();
  void autoServeParked();

 private:
  std::string slotKey_;
};

}  // namespace zestoria
