#pragma once
#include "platform/Routine.h"
#include "serving/Plate.h"

namespace zestoria {

class GameObject;
class TappingItems;

// The plate kind design: one implementation of every dish plate, configured by a row of constants
// per kind (see the table in the source). Each kind is a thin final class that names its row and
// gives its admission tests and adders their names.
//
// A plate is locked until its stored unlock key (the kind's prefix + unlockedNumber) reads 1 at level
// set-up. A cooked main item routed to it lands on it and frees its stove; add-on portions join it
// slot by slot (slots 1 to 5, each taken once per serving). After every placed item the plate plays
// its squash, appends the item's order name, asks the product catalogue for the id of the whole list
// and adds the item's price. A tap offers a ready plate to the customers; a plate nobody takes counts
// the tap, and a second tap within 0.5 s throws it in the bin. Under the auto-serve boost the plate
// offers itself 0.5 s after its last item.
//
// A plate on its way to a customer, or to the bin, takes no taps and offers itself no more: a tap
// during the serving flight would otherwise count toward a double tap and bin a plate that was paid
// for, and an offer during the bin flight would serve a plate that is being thrown away.
class DishPlate : public Plate {
 public:
  // The members of the family, in the order of the row table.
  enum class Kind {
    Dosa,
    Ghingha,
    Patty,
    Cake,
    Egg,
    GolGappay,
    PanCake,
    FishChinese,
    Platter,
    GhulabJamin,
    Narial,
    Fish,
    Shashlik,
    ChiniesRice,
    Poori,
    Jalaibi,
    Pratha,
    Shawarma,
    Mandi
  };
  static constexpr int kKindCount = 19;
  static constexpr int kSlots = 5;

  // How a cooked item is set down: which of its pictures shows it on the plate (its own, or its
  // first child, the cooked overlay), and whether the overlay moves with it.
  struct SetDown {
    bool ownPicture = false;
    bool movesOverlay = true;
  };

  // Slots 1 and 2; slots 3 to 5 are the base's flags.
  bool isAdOn1Added = false;
  bool isAdOn2Added = false;

  Kind kind() const { return kind_; }

  void awake() override;
  void start() override {}  // the kinds' start does nothing, in place of the base's

  // ---- Virtual operations, in slot order
  void onPointerClick() override;   // the tap: offer a ready plate, else count it under the boost
  void onServingAction() override;  // the reset, after a serving flight or a bin flight
  void upgradeItems() override;
  void placeItem(GameObject* item) override;
  void stopDoubleTapCoroutine() override;
  void increaseDoubleTapCounter() override;
  void doFreePlates() override;
  void serveAutoITem() override;

  // ---- The per-item steps
  // After every placed item: sound, order name, squash, product id and price, auto-serve offer.
  void scalePlate(GameObject* item);
  // Takes an add-on portion to the item spot under the holder, then scalePlate.
  void commonThings(GameObject* addOn);
  Routine startDoubleTapCoroutine();

  // The common admission test of a slot (1 to 5): the slot is free, the main item is on the plate and
  // the plate is not on its way to a customer.
  bool canTake(int slot) const;
  // Takes an admitted portion into a slot.
  void take(int slot, GameObject* addOn);
  // Waits 1 s and offers the plate to the customers. Kept for the kinds' timed offer; nothing starts
  // it (the boost's offer is serveAutoITem's).
  Routine serveAutoPowerUpWait();

  // On its way to a customer or to the bin.
  bool isOnItsWay() const { return isSentToCustomer || inBinFlight_; }

 protected:
  explicit DishPlate(Kind kind) : kind_(kind) {}

  // A cooked item lands on the plate: sound, tutorial id, the plate's own name (when asked), the
  // item's flag, then it is set down on the plate, its stove freed, and scalePlate follows. The
  // first form sets it down by the kind's rule, the second as told.
  void placeCookedItem(GameObject* item, bool& placedFlag, bool appendOwnName);
  void placeCookedItem(GameObject* item, bool& placedFlag, bool appendOwnName, SetDown how);
  // Before every placement's own steps (the poori's level-bound step).
  virtual void placementStarts() {}
  // The kinds whose dish needs a second cooked item before it may be served say so here.
  virtual bool readyToServe() const { return isMainItemPlaced; }
  // The kinds with flags of their own clear them with the rest on reset.
  virtual void clearKindFlags() {}
  // The kinds that build more around a cooked item once it lies on the plate (the burger's lid and
  // base) do it here, after the punch and before the per-item step.
  virtual void cookedItemLanded(GameObject* item) {}
  // The draw order of the kinds whose rule needs more than the holder (DrawOrder::OwnRule).
  virtual void ownDrawOrder(GameObject* addOn) {}
  // Right before a serving tap offers the plate.
  virtual void beforeServingTap() {}
  // A bun counts like an add-on: its price, the product id and the auto-serve step follow, except
  // on a plate on its way, which only holds it.
  void bunPlaced(GameObject* bun) override;

 private:
  bool* slotFlag(int slot);
  // The price and the product id over the order list, in the kind's order, with the item's price.
  void priceAndName(const TappingItems* placed);
  void offer();
  void binned();
  void sendDelayedTutorialStep();
  void sendAfterItemTutorialStep();
  void sendAfterResetTutorialStep();

  Kind kind_;
  bool inBinFlight_ = false;
};

}  // namespace zestoria
