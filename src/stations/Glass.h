#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "serving/OrderServingScript.h"

namespace zestoria {

class GameObject;
class GlassHolderManager;
class Image;

// A juice glass ("D1") in its slot beside the juice jug. It is never made, moved to the jug or
// destroyed: the jug fills it where it stands, a tap (or the auto-serve pass) hands it to the
// customers, and once it has reached one it comes back to its slot empty and asks the hub for the
// next fill. Its child 0 carries the fill image, whose fill amount is the drink level.
//
// A glass that is sent to a customer, or whose slot is not bought (isLocked), is neither filled nor
// offered: a second offer during the flight would name it again and have it paid twice.
class Glass final : public OrderServingScript {
  Z_COMPONENT(Glass)

 public:
  Ref<GlassHolderManager> glassHolderManager;
  Ref<GameObject> glassPosition;          // the slot's home point; a served glass comes back to it
  std::vector<std::string> upgradeImage;  // the glass sprite, entry i for tier i + 1
  std::vector<std::string> fillImages;    // the fill image's sprite, entry i for tier i + 1
  int32_t unlockedNumber = 0;             // the digit of the slot's stored key
  bool isFilled = false;
  bool isLocked = false;  // scene value; only the level-start refresh opens the slot

  // Tier of a jug station from a stored step key K: 3 when K + "2" is 1, else 2 when K + "1" is 1,
  // else 1.
  static int tierOf(const std::string& key);

  // Level start: tier sprites, the slot opened when its key is bought, then a fill request (which
  // the jug refuses for a slot that stays locked).
  void upgradeItem();
  void onPointerClick() override;
  // The auto-serve pass: names the glass, and offers it when it is full and auto-serve is on.
  void serveDrinkAuto();
  // The glass has reached its customer: back to its slot, empty, and the refill scan runs.
  void onServingAction() override;

  // Ready to be handed to a customer (full, bought, not already on its way).
  bool canBeServed() const { return isFilled && !isLocked && !isSentToCustomer; }
  Image* fillImage() const;  // child 0's image; null (logged) when the scene lacks it

 private:
  bool nameAndPrice();
  void offer();
};

}  // namespace zestoria
