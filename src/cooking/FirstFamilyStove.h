#pragma once
#include "cooking/Stove.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;

// The first stove family: eleven stove classes of one design that differ in constants (unlock key,
// load sound, cook and burn times, timer pop, fades, tutorial id; see the table in the source).
//
// A load pops the item to 1.1 and then to scaleOfItem (0.1 s each); then the timer shows and pops,
// the raw body fades out while the cooked overlay fades in, and the cook routine fills the ring over
// the cook time. When it ends the item is cooked and, unless the family never burns the food, the
// level is its tutorial level (1) or the no-burn boost is on, the burn routine fills the ring again
// over the burn time, after which the item is burnt and the burn is reported.
class FirstFamilyStove : public Stove {
 public:
  enum class Member { Patty, Egg, Ghingha, PanCake, FishChinese, Platter, GhulabJamin, Cake, Fish, GolGapppay, Narial };
  static constexpr int kMemberCount = 11;

  void getItem(GameObject* item) override;
  void disableSmoke() override;
  void stopBurnCoroutine() override;
  void stopCookCoroutine() override;
  void upgradeItems() override;
  // doFreeStoves: the base's.

  // The cook time of the item being loaded: 0 under the instant-cook boost, else the stored time (read
  // now, so a change takes effect with the next item).
  void setCookingTime();
  Routine waitTillItemCooked();
  Routine waitTillItemBurnt();

  Member member() const { return member_; }

 protected:
  explicit FirstFamilyStove(Member member) : member_(member) {}
  // Called when the stored unlock key opens the stove, after its flags are set.
  virtual void onUnlocked() {}
  // The last load step: the timer has just been shown, before its pop.
  virtual void onTimerShown() {}
  // The raw body has begun its fade; the cooked overlay's fade starts next.
  virtual void afterRawFadeStarted(GameObject* item) {}
  // Right before the cook routine starts.
  virtual void beforeCookRoutine(GameObject* item) {}
  // Cooking has ended (hasDoneCook is set), before anything else of its end.
  virtual void onCookDone() {}

 private:
  void startCooking(GameObject* item);

  Member member_;
};

}  // namespace zestoria
