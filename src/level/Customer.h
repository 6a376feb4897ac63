#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class CustomerManager;
class CustomerMoodAnimator;
class CustomerStayPosition;
class GameObject;
class Image;
class Text;

// One pooled customer figure. The manager gives it a seat and an order row; it walks to the seat,
// opens its order bubble with one icon group per product, starts its patience, takes the items the
// manager flies to its slots and, when every slot is served or 3.5 s after its patience ran out,
// collects: the reward is paid through the level controller, the customer frees its seat as it
// starts to walk out, and its departure lets the controller send the next customer.
//
// A visit: free (hidden at the waiting point) -> walking in -> opening the order (0.4 s) -> waiting
// (patience running, items arriving) -> [timed out: still served for 3.5 s] -> collecting (paid
// after 0.6 s) -> leaving (bubble closes, seat freed, walk out) -> free again.
class Customer final : public Component {
  Z_COMPONENT(Customer)

 public:
  Customer();

  // ---- Scene references and designer data
  Ref<CustomerManager> customerManager;
  Ref<CustomerStayPosition> customerStayPosition;  // set when seated, cleared as it starts to leave
  Ref<GameObject> orderBox;                 // the bubble: parent of the slots and the coin pops
  std::vector<Ref<GameObject>> orders;      // slot i shows product i; its children are the icons
  Ref<GameObject> coinsParticles;           // shown when a customer of a coins level pays
  Ref<GameObject> shashkaParticles;         // template of the sparkles that fly to endPointOfShashka
  Ref<GameObject> endPointOfShashka;
  Ref<GameObject> targetobjScale;           // pulses when the sparkles arrive
  Ref<GameObject> body;                     // its child 1 takes bodySprites[0]
  Ref<GameObject> CustAnimation;            // the figure with its mood animator; its tag picks the voice
  std::vector<Ref<GameObject>> positionsOfCustomer;         // 0 exit point, 1 waiting point
  std::vector<Ref<GameObject>> positionsOfMoveTargetImages; // 0 rest of the target icon, 1 and 2 its hops
  std::vector<Ref<GameObject>> textPositions;               // 0 where the coin text flies, 1 its rest
  Ref<Image> patienceBar;                   // filled image; its parent is the bar group
  Ref<Image> targetedImage;                 // the target icon: coins, dish or thumbs up
  Ref<Text> coinsText;                      // "+" and the reward
  std::string bunTop;                       // sprite of the bun top above a burger's icons
  std::string patienceBarOrange, patienceBarRed, patienceBarGreen;
  std::vector<std::string> imagesOfTarget;  // by main-target kind: 0 coins, 1 dishes, 2 thumbs up
  std::vector<std::string> bodySprites;
  bool isAutoServeOn = false;               // the in-level auto-serve boost is on; stays on
  std::vector<std::string> wowSprites;      // praise images; the first six are used
  Ref<GameObject> imageWow;

  // ---- Visit state
  std::vector<std::string> orderID;  // one product id per slot; a served slot holds "Garbage_Customer"
  float timeOfCustomer = 0;          // patience left, seconds
  bool isWaiting = false;            // seated and not yet leaving; only waiting customers are matched
  bool isSent = false;               // taken from the pool, until the walk out ends
  bool isAngery = false;             // patience fell to half: no thumbs up
  int32_t rewardOfItems = 0;
  int32_t targetedNumber = 0;        // the level's main-target kind
  int32_t dishesServed = 0;
  int32_t totalTime = 0;             // the level's full patience, seconds
  bool isAutoOn = false;             // no-angry-customer power-up: patience frozen; stays on
  RoutineHandle timerCoroutineOfCustomer;  // the running count-down, or none
  bool isWaitPlayed = false, isSadPlayed = false;  // once per figure and scene
  // The row this visit was sent with, copied when seated (the controller reuses its row field for
  // the next customer); it becomes orderID when the customer reaches its seat.
  std::vector<std::string> sentOrderRow;

  static constexpr const char* kServedSlot = "Garbage_Customer";
  static constexpr const char* kCoinPopTag = "GarbageCoins";
  static constexpr float kCollectAfterRunOutSeconds = 3.5f;
  static constexpr float kQuitAfterPaymentSeconds = 1.0f;

  // ---- Arrival, order and serving
  void setTimeOfCustomer(int seconds);
  void sendCustomerWithOrder(const std::vector<std::string>& orderIDs, int targetedObjectNumber);
  void openOrderBox();
  void loadOrders();
  void checkIfIsAutoServe();
  void getDishesAndSet();
  void gotFood();
  void collectReward();
  void quitCustomer();
  void sendNextCustomer();
  void resetThing();
  void resetCustomer();
  void autoServePowerUpisActive();
  void doOffAnimationOfCustomer();
  void SetCustomerToNormal();

  // ---- Patience and moods
  Routine startTimerOfCustomer();
  void playAnimationOfCustomer(int animationNumber, bool onAnimator = true);
  void giveCupCakeToCustomer(GameObject* cupCake);
  void refreshCustomer();
  void offPatienceBar();
  void stopTimer();

  // ---- Voices, by the figure's tag
  void SayHelloCustomerSound();
  void happySound();
  void angrySound();

  void ChangeAlphaColor();  // one step of the praise image's fade

 private:
  void onReachedSeat();
  void stopCountDown();
  void startCountDown();
  void payReward();
  CustomerMoodAnimator* moodAnimator() const;
  GameObject* patienceBarGroup() const;
  GameObject* slot(size_t index) const;
  const std::string& figureTag() const;

  bool collected_ = false;  // this visit's reward collection has run: it runs once
};

}  // namespace zestoria
