#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cooking/TappingItems.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class SauceManager;

// A sauce-type add-on source on the counter: the ketchups, sauces and the salads and chicken of the
// sea-food plates. A tap makes a portion, a copy of the source that shows the add-on's plate picture
// and carries its price and order name, and hands it through the manager to the plates' sauce
// routing, which finds it a plate or destroys it. There is no stock and no wait.
//
// A source shows itself only when the level has unlocked it (or the scene unlocks it by default), and
// takes its pictures and price from the stored upgrade tiers at level start. The members differ only
// in constants (tier keys, price): this is their one implementation and each add-on is a thin final
// class that names its row (see Sauce.cpp).
//
// Pictures: sauceUpgrade0/1/2PlateImage are the plate pictures for dish tier 0, 1 and 2, each indexed
// by the source's own tier; members without a dish tier use sauceUpgrade2PlateImage only.
// sauceRawImage is the source's own counter picture by its own tier.
class Sauce : public TappingItems {
 public:
  enum class Member {
    AdOn3,
    AdOn2_1,
    AdOn2_2,
    AdOn3_1,
    AdOn3_2,
    AdOn4,
    ChickenAdOn,
    FishKatchupAdOn,
    FishSaladAdOn,
    FishMusterdAdOn,
    PanCakeAdOn,
    PlatterKatchupAdOn,
    PlatterSaladAdOn,
    AdOn4_3,  // mixed in a bowl before it goes out
    AdOn4_4,  // likewise
  };
  static constexpr int kMemberCount = 15;

  Ref<SauceManager> sauceManager;  // the level's manager; portions keep it
  Ref<GameObject> cloneObject;     // the portion made last; nothing reads it again
  std::string saucePlateImage;     // what every portion shows, chosen at level start
  std::vector<std::string> sauceUpgrade0PlateImage, sauceUpgrade1PlateImage, sauceUpgrade2PlateImage;
  std::vector<std::string> sauceRawImage;
  int32_t unlockedNumber = 0;      // scene value; nothing reads it
  int32_t siblingIndexNumber = 0;  // scene value; nothing reads it

  Member member() const { return member_; }
  const char* memberName() const { return typeName(); }  // its member class: "AdOn3", ...

  // ---- Virtual operations, in slot order
  void OnPointerClick() override { clickOnItem(); }
  // Shows the source when it is unlocked for the level, hides it otherwise; the first showing in the
  // whole game also plays its unlock effect and sound.
  virtual void DoActiveItems();
  // Level start: showing, then the plate picture, the counter picture and the price from the stored
  // tiers. The price is read here only, so a change shows from the next level on.
  virtual void upgradeItem();
  // A portion keeps the price copied with it.
  virtual void setPrice(GameObject* portion) {}
  // The instant-cooking boost; only a mixing source takes time to react to it.
  virtual void activeInstantCooking() {}
  // A tap: one portion per tap while the source is clickable.
  virtual void clickOnItem();
  virtual void disableTouch() { isClickable = false; }
  virtual void enableTouch() { isClickable = true; }
  // The portion path without the clickable test.
  virtual void autoServe();

 protected:
  explicit Sauce(Member member) : member_(member) {}
  // What shows and hides with the source (the burger ketchup's stand).
  virtual GameObject* stand() const { return nullptr; }
  // After the counter picture is set (the platter salad takes its picture's size).
  virtual void counterPictureSet() {}
  // The source's own upgrade tier, from its row's key.
  int ownTier() const;

 private:
  void makePortion();

  Member member_;
};

}  // namespace zestoria
