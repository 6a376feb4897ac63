#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/ItemsEconomy.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class CookingItem;
class GameObject;
class Image;
class StoveManager;

// Base of every stove: a one-slot station for one food. It takes one raw clone, cooks it for the
// food's stored time while its timer ring fills, then lets it burn unless it is taken off in time.
// The stove classes (one per food) fill in the six operations below; the stove manager calls them.
//
// An open stove starts free and unlocked in the scene, a stove still to be bought locked and not
// free: unlocking sets both flags together.
class Stove : public Component {
 public:
  Ref<StoveManager> stoveManager;
  Ref<GameObject> itemOnStove;  // none while the stove is free
  // The circular timer over the stove: its own image is the background, the image of its first child
  // the ring, a radial fill from 0 to 1.
  Ref<GameObject> timer;
  Ref<GameObject> lockOfStove;                  // shown while the stove is locked
  std::vector<Ref<GameObject>> smoke;           // entry 0 while cooking, entry 1 once the item is burnt
  Ref<GameObject> positionOfItem;               // where an item is put on the stove
  std::vector<std::string> counterImages;       // timer background: 0 cooking, 1 burning
  std::vector<std::string> counterChildImages;  // timer ring: 0 cooking, 1 burning
  bool isLocked = false;                        // not bought yet: never takes an item
  bool hasDoneCook = false;                     // the current item has finished cooking
  bool isFree = true;                           // can take an item
  bool isAutoOn = false;                        // the no-burn boost: no burn timer after cooking
  bool isInstantCook = false;                   // the instant-cook boost: each new item cooks in 0 s
  bool isTutorialLevel = false;                 // the family's tutorial level, on which its items do not burn
  int32_t unlockedNumber = 0;                   // its stored unlock key is a prefix followed by this number
  float timeOfStoveForCook = 0;                 // cooking time of the current item, whole seconds
  float scaleOfItem = 1;                        // the scale an item settles to on this stove
  RoutineHandle burnCorutine, cookCorutine;     // the tracked routines, kept so they can be stopped

  // ---- The six operations, in slot order; the base does nothing in the first five.
  virtual void getItem(GameObject* item) {}  // take a raw clone and start cooking it
  virtual void disableSmoke() {}             // hide every smoke object
  virtual void stopBurnCoroutine() {}
  virtual void stopCookCoroutine() {}
  virtual void upgradeItems() {}  // apply the stored unlock key, set the tutorial-level flag
  // Empties the stove at once from any state: routines stopped, timer and item tweens killed, timer
  // and smoke hidden, the item destroyed. A locked stove becomes free too but stays locked.
  virtual void doFreeStoves();

 protected:
  Image* timerImage() const;  // the timer's background
  Image* ringImage() const;   // the timer's ring

  // ---- What the stove classes share of a load, a cook and a burn
  // A stored time in seconds, read now; a negative one (bad data) counts as 0.
  float storedSeconds(ItemsEconomy::Property property) const;
  // Load steps 3 to 5: the item is this stove's, at the item spot (its cooked overlay too, where
  // `overlayToo`), under the stove.
  void placeItem(GameObject* item, bool overlayToo);
  // The timer drawn above the item, in its cooking look.
  void putTimerAboveItem();
  // Shows the timer and pops it to `pop`, then to `rest`, 0.2 s each.
  void popTimer(float pop, float rest);
  // The ring fills over the cook time; then the timer hides.
  void fillRingWhileCooking();
  // The ring starts again in the burning look and fills over `seconds`; then the timer shrinks away.
  void fillRingWhileBurning(float seconds);
  void showSmoke(size_t entry);  // that entry only
  void hideSmoke();
  // The item burnt and the burn reported; the item's food, or null.
  CookingItem* markBurnt(GameObject* item);
};

}  // namespace zestoria
