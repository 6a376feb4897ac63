#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class BoostsManager;
class GameObject;
class ItemsEconomy;
class Text;

// The keys that mark the second showing of each boost after its level opened.
inline constexpr const char* kBoostTest1 = "BoostTest1";
inline constexpr const char* kBoostTest2 = "BoostTest2";
inline constexpr const char* kBoostTest3 = "BoostTest3";
inline constexpr const char* kBoostTest4 = "BoostTest4";

// The base of the four pre-level boost buttons on the target screen. A boost is switched on for the
// coming level from its stock (its stored on-flag, which the level reads at start and clears at its
// end), bought with gems through the boost dialog, or tried free on the two showings after its level
// opened. The four differ only in their row of constants; each stays a named class.
class Boosts : public Component {
 public:
  // What tells one boost from another.
  struct Row {
    const char* priceKey;                         // remote value of the gem price
    int32_t (ItemsEconomy::*stock)() const;       // the stock property
    void (ItemsEconomy::*addStock)(int32_t);      // adds to the stock
    void (ItemsEconomy::*subtractStock)(int32_t);
    int32_t unlockLevel;                          // the boost opens with this level
    const std::string* firstUseKey;
    const char* secondShowingKey;
    const std::string* onFlag;
    int32_t boostNumber;                          // the stock the dialog raises on a purchase
    const char* enableEvent;                      // a tap with stock
    const char* purchasedEvent;                   // switched on
    const char* dialogOpenEvent;
    bool hasPointingArrow;                        // the no-burn boost has the screen's hint instead
  };

  Ref<BoostsManager> boostsManager;
  std::string changeImage;  // no code reads it
  Ref<Text> textForNumberOfBoosts;
  int32_t priceOfBoost = 0;
  int32_t boostNumber = 0;
  int32_t numberOfBoostsAvailable = 0;
  bool unlocked = false;
  bool isBuy = false;
  bool isFirstTry = false;
  std::string textForStatemt, unlockReqString;  // English keys, translated on display
  Ref<GameObject> locks;                        // the lock picture
  Ref<GameObject> targetScreenBoostTutorial;    // the no-burn boost's hint on the target screen
  Ref<GameObject> counter;                      // holds the stock counter
  bool isPurchased = false;                     // bought or taken free while the map is loaded
  Ref<GameObject> pointingArrow;

  virtual void clickOnBoost();
  virtual void boostItem();
  virtual void unBoostItem();
  virtual void setBoostValues() { BoostTheValues(); }
  virtual void AfterPurchasedSetValues();
  void boostItemCommon();
  void unBoostItemCommon();
  void BoostTheValues();

  void onPointerClick() override { clickOnBoost(); }

 protected:
  explicit Boosts(const Row& row) : boostNumber(row.boostNumber), row_(&row) {}

 private:
  // The first child shows while the boost is on, the second while it is off and on the free tries.
  void showChild(size_t index, bool shown);
  void showCounter(bool shown);
  void showStock(int32_t stock);
  void setOnFlag(int32_t value) const;
  void sendEvent(const char* event) const;

  const Row* row_;
};

}  // namespace zestoria
