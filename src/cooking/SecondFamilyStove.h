#pragma once
#include "cooking/Stove.h"
#include "platform/Routine.h"

namespace zestoria {

class CookingItem;
class GameObject;

// The second stove family: twelve stove classes of one design that differ in constants (unlock key,
// load sound, cook and burn times, timer pop, the level without burning, tutorial id, where the item's
// parts and its burnt look go; see the table in the source).
//
// A load pops the item to 1.1 and then to scaleOfItem (0.1 s each); then the timer shows and pops and
// the item's look starts: on most stoves the raw body fades out over the cook time while the cooked
// overlay fades in a second sooner, and the cook routine fills the ring. When it ends the item is
// cooked and, unless the no-burn boost is on or the stove skips burning on level 21, the burn routine
// fills the ring again over the burn time, after which the item is burnt and the burn is reported.
// The cook routine is not tracked (nothing stops it; it ends before its item can leave), the burn
// routine is.
//
// The dosa griddle and the frame-animated stoves change the look (see DosaStove, FrameAnimatedStove).
class SecondFamilyStove : public Stove {
 public:
  enum class Member {
    Shashlik,
    ChiniesRice,
    Kabab,
    Pratha,
    MandiMeat,
    RiceCooker,
    Bhaji,
    Dosa,
    Poori,
    Jalaibi,
    Shawarma,
    ShawarmaMachine
  };
  static constexpr int kMemberCount = 12;

  void getItem(GameObject* item) override;
  void disableSmoke() override;
  void stopBurnCoroutine() override;
  void upgradeItems() override;
  // stopCookCoroutine and doFreeStoves: the base's.

  // The cook time of the item being loaded: 0 under the instant-cook boost, else the stored time (read
  // now, so a change takes effect with the next item).
  void setCookingTime();
  Routine waitTillItemCooked();
  Routine waitTillItemBurnt();

  Member member() const { return member_; }

 protected:
  explicit SecondFamilyStove(Member member) : member_(member) {}

  // The last load step, once the timer shows: the fades and the cook routine.
  virtual void startLook(GameObject* item);
  // When the stored unlock key opens the stove, after its flags are set.
  virtual void onUnlocked() {}
  // The end of the burn wait: smoke 1, the item burnt, the report, the burnt sprite.
  virtual void itemBurnt(GameObject* item);

  // The raw body fades to 0 over the cook time, the cooked overlay to 1 a second sooner.
  void startFades(GameObject* item) const;
  void startCookRoutine() { startRoutine(waitTillItemCooked()); }
  // The burnt sprite where the member shows it (the overlay, the item's own image, or nowhere).
  void putBurntSprite(GameObject* item, const CookingItem* food) const;

 private:
  Member member_;
};

}  // namespace zestoria
