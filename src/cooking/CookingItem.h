#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cooking/TappingItems.h"
#include "platform/Ref.h"

namespace zestoria {

class CookingItemManager;
class GameObject;
class Stove;

// A cookable food. One class plays two roles, told apart by its flags, not by its class:
//  - the counter source: clickable, never moves; each tap makes a copy (the clone) and hands it to
//    the stove manager, which puts it on the first free unlocked stove of the food or destroys it;
//  - the clone: never clickable as a source; once its stove has cooked it, a tap sends it to a plate,
//    once the stove has burnt it, a tap throws it into the bin (reported as the bin side target).
//
// The 23 foods differ only in constants (price, tier key, a few looks rules): this is their one
// implementation and each food is a thin final class that names its row (see CookingItem.cpp).
//
// The object has its own image (the raw body) and a first child with an image (the cooked overlay,
// later the burnt look); a cake has a second child that its clones hide. An optional FrameAnimation
// on the object plays while the clone is cooked.
class CookingItem : public TappingItems {
 public:
  // The members of the family, in the order of the family table.
  enum class Food {
    Patty,
    Egg,
    Ghinga,
    GolGappayButton,
    PanCake,
    Cakes,
    FishChinese,
    PlatterBread,
    GhulabJamin,
    Narial,
    Fish,
    ChiniesRice,
    Shashlik,
    Kabab,
    Pratha,
    MandiMeat,
    MandiRice,
    Bhaji,
    Dosa,
    Poori,
    Jalaibi,
    ShawarmaBread,
    ShawarmaMeat
  };
  static constexpr int kFoodCount = 23;

  Ref<CookingItemManager> cookingItemManager;  // the scene's relay; copied into clones
  Ref<Stove> occupiesStove;                    // the stove holding this clone; none on counter sources
  Ref<GameObject> itemClone;                   // on a counter source: the last clone it made
  Ref<GameObject> trashObject;                 // the bin a burnt clone flies to
  // The clone's looks: 0 raw body, 1 cooked overlay, 2 burnt look. Refreshed per tier by upgradeItem.
  std::vector<std::string> imagesTransforamtion;
  std::vector<std::string> Upgraded0mages, Upgraded1Images, upgraded2Images;  // per tier, >= 3 long
  std::string plateCookingItemImage;              // what a plate shows once it takes the cooked clone
  std::vector<std::string> cookingItemPlate;      // plate sprite per tier
  std::vector<std::string> cookingItemRawImages;  // the counter source's own sprite per tier
  bool isCooked = false;                          // set by the stove when cooking ends; cleared when the item burns
  bool isBurnt = false;                           // set by the stove when the burn timer ends
  bool HastutorialRun = false;                    // source: the first tap hides the tutorial hint; clones: false
  int32_t unlockedNumber = 0;                     // scene value; nothing reads it
  // Set when a burnt clone starts its flight to the bin: from then on it takes no taps, so the bin
  // is reported once however often the player taps it on the way.
  bool isBinned = false;

  Food food() const { return food_; }
  const char* foodName() const { return typeName(); }  // its member class: "Patty", "Egg", ...

  // ---- Virtual operations, in slot order
  void OnPointerClick() override;  // the three-way tap: source, cooked clone, burnt clone
  // Writes this food's stored price (read now) into the clone's priceOfItem.
  virtual void setPriceOfItem(GameObject* clone);
  // Refreshes the counter source's sprites from the stored tier keys (level start).
  virtual void upgradeItem();
  virtual void disableTouch() { isClickable = false; }
  virtual void enaableTouch() { isClickable = true; }

  // When cooked: hides the tutorial hint (unless this item's own hint already ran) and hands the item
  // to the plates. Used by the stations that plate their item without a tap.
  void PlaceMeat();
  // Frees the stove this clone occupies, keeping the item itself; nothing without a stove.
  void doFreeStove();
  // The source's tap bounce: down to 0.7 and back over 0.1 s each.
  void setAnimationForMeat();

 protected:
  explicit CookingItem(Food food) : food_(food) {}
  // A food with a gate of its own (the coconut) may refuse the copy a tap just made; the copy is then
  // destroyed before it is priced or routed.
  virtual bool copyMayGoOn() const { return true; }

 private:
  void makeClone();
  void throwInBin();
  void offTutorial() const;
  bool copyLooks(const std::vector<std::string>& from, const char* listName);
  bool showRawTier(size_t tier);
  bool setPlateTier(size_t tier);

  Food food_;
};

}  // namespace zestoria
