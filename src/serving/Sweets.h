#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "cooking/TappingItems.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class SweetManager;

// A sweet add-on source on the counter: the kheer and gulab jamun of the jalebi plate and the sauce
// and fries of the shawarma plate. It works as a sauce source does (see Sauce): a tap makes a portion,
// a copy of the source that shows the add-on's plate picture and carries its price and order name,
// and hands it through the manager to the plates' routing, which finds it a plate or destroys it.
// The instant-cooking boost does not reach the sweets.
//
// The members differ only in constants (tier key, price): this is their one implementation and each
// add-on is a thin final class that names its row (see Sweets.cpp).
//
// Pictures: each sweet has its own tier only, so sweetUpgrade2PlateImage by that tier is what every
// portion shows; the other two plate lists are kept for the scene data and not read.
class Sweets : public TappingItems {
 public:
  enum class Member { AdOn1_3, AdOn1_4, AdOn3_3, AdOn3_4 };
  static constexpr int kMemberCount = 4;

  Ref<SweetManager> sweetManager;  // the level's manager; portions keep it
  Ref<GameObject> cloneObject;     // the portion made last; nothing reads it again
  std::string sweetPlateImage;     // what every portion shows, chosen at level start
  std::vector<std::string> sweetUpgrade0PlateImage, sweetUpgrade1PlateImage, sweetUpgrade2PlateImage;
  std::vector<std::string> sweetRawImage;
  int32_t unlockedNumber = 0;      // scene value; nothing reads it
  int32_t siblingIndexNumber = 0;  // scene value; nothing reads it

  Member member() const { return member_; }
  const char* memberName() const { return typeName(); }

  // ---- Virtual operations, in slot order
  void OnPointerClick() override { clickOnItem(); }
  // Shows the source when it is unlocked for the level, hides it otherwise; the first showing in the
  // whole game also plays its unlock effect and sound.
  virtual void DoActiveItems();
  // Level start: showing, then the plate picture, the counter picture and the price from the stored
  // tier.
  virtual void upgradeItem();
  // A portion keeps the price copied with it.
  virtual void setPrice(GameObject* portion) {}
  // A tap: one portion per tap while the source is clickable.
  virtual void clickOnItem();
  virtual void disableTouch() { isClickable = false; }
  virtual void enableTouch() { isClickable = true; }
  // The portion path without the clickable test.
  virtual void autoServe();

 protected:
  explicit Sweets(Member member) : member_(member) {}

 private:
  void makePortion();

  Member member_;
};

}  // namespace zestoria
