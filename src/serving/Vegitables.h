#pragma once
#include <string>
#include <vector>

#include "cooking/TappingItems.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class VegitableManager;

// A vegetable-type add-on source on the counter: a salad, a topping, a cream, the breakfast bread and
// butter, the prawn dish's oranges and salad, the gol-gappa water and curd. A tap makes a portion, a
// copy of the source that shows the add-on's plate picture and carries its price and order name, and
// hands it through the manager to the plates' add-on routing, which finds it a plate or destroys it.
//
// A source shows itself only when the level has unlocked it (or the scene unlocks it by default), and
// takes its pictures and price from the stored upgrade tiers at level start. The members differ only
// in constants (tier keys, price, two small tap rules): this is their one implementation and each
// add-on is a thin final class that names its row (see Vegitables.cpp).
//
// Pictures: vegiUpgrade0/1/2PlateImage are the plate pictures for dish tier 0, 1 and 2, each indexed
// by the source's own tier; members without a dish tier use vegiUpgrade2PlateImage only. vegiRawImage
// is the source's own counter picture by its own tier.
class Vegitables : public TappingItems {
 public:
  enum class Member {
    AdOn1,
    AdOn2,
    AdOn1_1,
    AdOn4_1,
    BreadAdOn,
    ButterAdOn,
    CreamPurpleAdOn,
    CreamRedAdOn,
    CreamYellowAdOn,
    ChocolateAdOn,
    PurpleBerryAdOn,
    StrawbrryAdOn,
    GhinghaOrangesAdOn,
    GhingaSaladAdOn,
    GolGapppayWater,
    GolGapppayDheeAdOn,
    AdOn1_2,
    AdOn2_3,
    AdOn2_4,
    AdOn4_2,  // cut on a board before it goes out
    AdOn4_5,  // likewise
  };
  static constexpr int kMemberCount = 21;

  Ref<VegitableManager> vegitableManager;  // the level's manager; portions keep it
  Ref<GameObject> cloneObject;             // the portion made last; nothing reads it again
  std::string vegiPlateImage;              // what every portion shows, chosen at level start
  std::vector<std::string> vegiUpgrade0PlateImage, vegiUpgrade1PlateImage, vegiUpgrade2PlateImage;
  std::vector<std::string> vegiRawImage;

  Member member() const { return member_; }
  const char* memberName() const { return typeName(); }  // its member class: "AdOn1", ...

  // Tier of a stored step-key prefix: 2 when prefix + "2" reads 1, else 1 when prefix + "1" reads 1,
  // else 0.
  static int tierOf(const std::string& prefix);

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
  // The instant-cooking boost; the plain sources take no time anyway.
  virtual void activeInstantCooking() {}
  virtual void disableTouch() { isClickable = false; }
  virtual void enableTouch() { isClickable = true; }
  // A tap: one portion per tap while the source is clickable, no cool-down.
  virtual void clickOnItem();
  // The portion path without the clickable test.
  virtual void autoServe();

 protected:
  explicit Vegitables(Member member) : member_(member) {}
  // The stand drawn under the source, shown with it (the burger's two sources have one).
  virtual GameObject* stand() const { return nullptr; }
  // The source's own upgrade tier, from its row's key.
  int ownTier() const;

 private:
  void makePortion();

  Member member_;
};

}  // namespace zestoria
