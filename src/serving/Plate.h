#pragma once
#include <cstdint>
#include <string>

#include "platform/Ref.h"
#include "platform/Routine.h"
#include "serving/OrderServingScript.h"

namespace zestoria {

class GameObject;
class PlateManager;

// Base of the plate kinds: a servable item on the counter that collects one cooked main item and a
// few add-ons, names its contents with a product id after every placed item and is served by a tap.
// The base holds what every kind shares: the scene links, the slot and bun flags, the bun placement
// and the timed auto-serve offer. The kinds fill in the virtual slots (see DishPlate).
//
// A plate owns what hangs under parentOfItems (placed items are re-parented there and destroyed on
// reset); the manager, the transforms and the lock overlay belong to the scene.
class Plate : public OrderServingScript {
 public:
  // ---- Scene links (a missing one is logged where it is needed and that step is skipped)
  Ref<PlateManager> plateManager;
  Ref<GameObject> originalPosition;  // home, where a served or binned plate comes back to
  Ref<GameObject> positionOfItems;   // where a placed item is put
  Ref<GameObject> parentOfItems;     // holder of the contents; the squash and punch scale it
  Ref<GameObject> trash;             // the bin a plate flies to on a double tap
  Ref<GameObject> lockOfPlate;       // lock overlay, hidden once the plate is bought
  std::string nameOfItem;            // the plate's own order name; most kinds list it first

  bool isAdOn3Added = false;
  bool isAdOn4Added = false;
  bool isAdOn5Added = false;
  // Read by the kitchen: the coconut gate and the coconut stations take a coconut only while a plate
  // lacks its main item.
  bool isMainItemPlaced = false;  // the plate holds its main item
  bool isLocked = false;          // the plate is not bought; routing skips it
  bool isUpgraded = false;        // kept with the scene data; no behaviour reads it
  // Burger plates 1 to 4: the bun halves the bun button showed.
  bool isBunAdded1 = false, isBunAdded2 = false, isBunAdded3 = false, isBunAdded4 = false;
  bool isFirstBunAdded = false;      // burger plates 3 and 4: the first lid drop was played
  bool isFirstBunAddedAnim = false;  // burger plates 3 and 4: the lid was settled by a serving tap
  bool isPattyAdded = false;
  bool isEggAdded = false;      // no behaviour reads or sets it; some kinds clear it on reset
  bool isPanCakeAdded = false;  // as isEggAdded
  int32_t unlockedNumber = 0;   // the plate's number within its kind; suffix of its unlock key
  int32_t doubleTap = 0;        // taps counted in the running double-tap window
  int32_t priceOfItems = 0;     // running sum of the prices of the items on the plate
  RoutineHandle doubleTapCorouitne;
  RoutineHandle autoServeCoroutine;

  // Clears the burger flags; the full kinds replace this with a start that does nothing.
  void start() override;

  // ---- Virtual operations after the four of OrderServingScript
  void autoServePowerUpisActive() override;
  // The unlock check at level set-up; the kinds read their stored key.
  virtual void upgradeItems() {}
  // Takes a cooked main item; the kinds that have one place it.
  virtual void placeItem(GameObject* item) {}
  virtual void stopDoubleTapCoroutine() {}
  // Counts a tap on a plate that cannot be served now (a second one within 0.5 s bins it).
  virtual void increaseDoubleTapCounter() {}
  // Destroys the contents and forgets them; the kinds that override it run their own reset first.
  virtual void doFreePlates();
  // Under the auto-serve boost, offers the plate to the customers 0.5 s after its last item; a newer
  // item restarts the wait.
  virtual void serveAutoITem();

  // ---- Non-virtual
  // A bun clone goes below everything on the plate and adds its order name; then bunPlaced.
  void placeBun(GameObject* bun);
  // What a kind makes of a bun once it lies on the plate; the base counts nothing more.
  virtual void bunPlaced(GameObject* bun) {}
  void serveReadyItems() { serveAutoITem(); }
  Routine servePlateAuto();
};

}  // namespace zestoria
