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

// The base of the four pre-level boost buttons on the target screen. For now the refresh that the
// screen's open runs: the gem price from the remote values, the stock on the counter ("+" for none)
// and the lock until the boost's level is open. Taps, the free tries and the buy dialog come with
// the boosts themselves.
class Boosts : public Component {
 public:
  // What tells one boost from another.
  struct Row {
    const char* priceKey;                          // remote value of the gem price
    int32_t (ItemsEconomy::*stock)() const;        // the stock property
    int32_t unlockLevel;                           // the boost opens with this level
  };

  Ref<BoostsManager> boostsManager;
  Ref<Text> textForNumberOfBoosts;
  int32_t priceOfBoost = 0;
  int32_t boostNumber = 0;
  int32_t numberOfBoostsAvailable = 0;
  bool unlocked = false;
  bool isBuy = false;
  bool isFirstTry = false;
  std::string textForStatemt, unlockReqString;
  Ref<GameObject> locks;    // the lock picture
  Ref<GameObject> counter;  // holds the stock counter

  virtual void setBoostValues() { BoostTheValues(); }

 protected:
  explicit Boosts(const Row& row) : row_(row) {}
  void BoostTheValues();

 private:
  Row row_;
};

}  // namespace zestoria
