#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "serving/OrderServingScript.h"

namespace zestoria {

class GameObject;
class Image;
class ItemsEconomy;
class ProductsGame;

// Base of the glasses, mugs, cups, bowls and waffles that a jug station fills where they stand, the
// juice glass its first row. A leaf is a row of constants and the calls to its hub: the tier
// refresh, the tap, the auto-serve pass and the reset after a serve are told once here.
//
// A sent item (on its way to a customer) and an unbought one (isLocked) ignore taps and passes, so
// nothing is named and paid twice, and nothing unbought is served.
class JugGlass : public OrderServingScript {
 public:
  Ref<GameObject> glassPosition;          // the slot's home point; a served item comes back to it
  std::vector<std::string> upgradeImage;  // the item's sprite, entry i for tier i + 1
  std::vector<std::string> fillImages;    // the content sprite, entry i for tier i + 1
  int32_t unlockedNumber = 0;             // the digit of the slot's stored key
  bool isFilled = false;
  bool isLocked = false;  // scene value; only the level-start refresh opens the slot

  // Tier of a jug station from a stored step key K: 3 when K + "2" is 1, else 2 when K + "1" is 1,
  // else 1.
  static int tierOf(const std::string& key);

  // Level start: tier sprites, the slot opened when its key is bought, then the row's fill request
  // (which the jug refuses for a slot that stays locked).
  virtual void upgradeItem();
  void onPointerClick() override;
  // The auto-serve pass: names the item, and offers it when it is full and auto-serve is on.
  void serveDrinkAuto();
  void onServingAction() override;

  bool canBeServed() const { return isFilled && !isLocked && !isSentToCustomer; }
  // Not bought, already full, or on its way: a jug refuses to fill it.
  bool refusesFill() const { return isFilled || isLocked || isSentToCustomer; }
  Image* fillImage() const;  // child 0's image; null (logged) when the scene lacks it

 protected:
  struct Row {
    const char* label;
    std::string (ProductsGame::*productId)() const;
    int32_t (ItemsEconomy::*price)() const;
    const std::string* glassKey;  // tier and slot key prefix
    bool fillAfterRefresh;        // the refresh ends with a fill request
    bool offTutorialOnTap;        // every tap first switches the tutorial off
    const std::string* tapFlag;   // a tap switches it off (again) when this stored flag is 1
    float resetScale;             // the local scale a served item comes back with
  };
  virtual const Row& row() const = 0;
  virtual void requestFill() = 0;         // through the hub's fill relay of the family
  virtual void offer() = 0;               // the hub's clickedOnItemForServing
  virtual void afterTap() {}              // after the serve step, on every tap
  virtual void beforeServedReset() {}     // first step of onServingAction
  virtual void afterServedReset() = 0;    // last step: the refill scan, or the row's own
  bool nameAndPrice();
  void showTier(bool withFill);  // the tier sprites; the fill sprite too when asked
  bool slotBought() const;
};

}  // namespace zestoria
