#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Tween.h"

namespace zestoria {

class BreakFastCoffee;
class BreakFastJuicer;
class CakeMaker;
class CoffeHolderManager;
class CoffeeJuicer;
class CookingItemManager;
class CupCakes;
class CustomerManager;
class DessertHolderManager;
class GameComplete;
class GameObject;
class GlassHolderManager;
class Image;
class IndianDishesHolderManager;
class Jicer_Soda_Manager;
class Juicer;
class LemonDrinkJuicer;
class PieMaker;
class PlateManager;
class PowerUp;
class SauceManager;
class SweetManager;
class SoupBreakFastJuicer;
class StoveManager;
class Text;
class UiMAnager;
class VegitableManager;
class WafleHolderManager;
class WafleJuicer;

// The in-level controller of a restaurant scene. It sets the level up from the record the map left
// in ItemsEconomy, sends the customers with their order rows, scores what they pay against the
// level's main target, watches the side target, and decides the level: won (rate dialog, then the
// level-complete dialog) or missed (an offer of more time or customers, at most twice, else the
// level-failed dialog). There is no static instance: everything in the scene holds a reference.
//
// A new scene makes a new controller, so every counter and flag starts at 0 / false per level.
class GameManager final : public Component {
  Z_COMPONENT(GameManager)

 public:
  GameManager();

  // ---- Scene references (any may be empty; an empty one is skipped)
  Ref<StoveManager> stoveManager;
  Ref<CookingItemManager> cookingItemManager;
  Ref<PlateManager> plateManager;
  Ref<VegitableManager> vegitableManager;
  Ref<GlassHolderManager> glassHolderManager;
  Ref<WafleHolderManager> wafleHolderManager;
  Ref<CoffeHolderManager> coffeeHolderManager;
  Ref<CustomerManager> customerManager;
  Ref<DessertHolderManager> dessertHolderManager;
  Ref<IndianDishesHolderManager> indianDishesHolderManager;
  Ref<Jicer_Soda_Manager> jicerSodaManager;  // the soda fountain; may be empty
  Ref<GameComplete> gameComplete;
  Ref<UiMAnager> uiManager;
  Ref<SauceManager> sauceManager;
  Ref<SweetManager> sweetManager;
  Ref<Juicer> juicer;
  Ref<LemonDrinkJuicer> lemonDrinkJuicer;
  Ref<BreakFastJuicer> juicerBreakfast;
  Ref<BreakFastCoffee> coffeeBreakfast;
  Ref<SoupBreakFastJuicer> soupBreakfast;
  Ref<WafleJuicer> waflejuicer1, waflejuicer2, waflejuicer3;
  Ref<CoffeeJuicer> coffeejuicer;
  Ref<CakeMaker> cakeMaker;
  Ref<PieMaker> pieMaker;  // the pie oven; set by the scene, may be empty
  Ref<PowerUp> powerUps;
  Ref<CupCakes> cupCakes;  // the cupcake station; may be empty
  // Each dialog sits under a parent overlay that is shown and hidden with it.
  Ref<GameObject> rateDialogue, shopDialogue, warningDialogue;
  Ref<GameObject> gamePlayUI;  // the in-level interface group, hidden once the level is decided
  std::vector<Ref<GameObject>> gplays;  // the two table layouts
  // The scene's unlockable objects, by position. Band-1 levels use the fixed positions 4 (gol-gappa
  // button), 5 (gulab-jamun button), 6 (gol-gappa water) and 7 to 10; the plate manager reads 0 to 2.
  std::vector<Ref<GameObject>> unlockItemsbyLevel;
  std::vector<Ref<GameObject>> objectsForTutorial;  // taps locked on a tutorial level's first play
  Ref<GameObject> TopBarBase;

  // ---- Level state
  std::vector<std::string> idsOfOrders;  // the order row of the customer being sent
  int32_t serveDishes = 0;
  int32_t thumbsUp = 0;
  int32_t currentCoins = 0;
  int32_t totalCustomersOfLevel = 0;
  int32_t customerCounter = 0;  // send steps taken (one order row each)
  int32_t customersInOut = 0;   // customers that have left while the level ran
  int32_t levelNumber = 0;
  int32_t subLevelNumber = 0;  // counted from 0
  int32_t targetLTime = 0;     // clock seconds; below 1 a customer level
  int32_t targetLDishes = 0, targetLThumbsUp = 0, targetLCoins = 0;
  int32_t targetLKeys = 0;
  int32_t targetLCustomerTime = 0;
  int32_t sideTarget = 0;      // 0 none, 1 no burnt item, 2 no binned item, 3 no angry customer
  int32_t warningNumber = 0;   // 0 time level, 1 customer level
  int32_t shopStatus = 0;      // 1 when the shown offer costs more gems than the player has
  int32_t gpNumber = 0;
  int32_t randomGemNumber = 0; // gem price of the shown offer
  std::vector<int32_t> unlockItemNumber;
  int32_t currentTask = 0;     // main target: 0 coins, 1 dishes, 2 thumbs up
  bool sideTargetStatus = false;  // the side target was broken; stays so for the level
  bool isTimeOut = false;
  bool isGameCompleted = false;   // decided; a bought offer sets it back
  bool doubleCoinsOn = false;
  bool isWarningDialogueClicked = false;
  bool isSucceeded = false;

  // ---- Interface parts
  Ref<Text> warningdialogueText, warningHeading;
  Ref<Text> textForCoins, textForGems;
  Ref<Text> priceOfWarningDialogue;
  // Wallet icons; the FrameAnimation on the same object (if any) plays when the total is shown.
  Ref<Image> coinsForShowOnBar, gemsForShowOnBar;
  std::vector<Ref<Image>> bg;  // backgrounds matching the two layouts
  Ref<Image> imageOfAlertDialogue;
  std::vector<std::string> iconOfAlertDialogue;  // sprites: 0 clock, 1 customers
  std::string topBarBaseClock;                   // top-bar sprite of time levels; may be empty
  int32_t warningDialogueCounter = 0;            // offers shown in this level

  // ---- Set-up
  void start() override;
  void playGame();
  void showCoins();
  void showGems();
  void doOffClicksOfObjectsForTutorial();
  void doClickOffOnBreakFastTable();
  void EnableCLickEvents();
  void tutorialCallbackEventIndian();
  void tutorialCallbackEventChineseTable();
  void tutorialCallbackEventBurger();
  void tutorialCallbackEventBakery();
  void tutorialCallbackEventBreakfastTable();
  void tutorialCallbackEventBreakfast();
  void tutorialCallbackGolGappay();
  void tutorialCallbackGhulabJamin();
  void UpgradeItemsAllItems();
  void startDrinkMachines();  // the end of the refresh: the Indian hub, the fountain, the machines
  void activePowerUp(int number);

  // ---- Customers and the level end
  Routine startSendingCustomer();
  Routine startTutorial();
  Routine startSendingCustomerForBuffet();
  Routine commonThingsOnGameComplete(int time);  // the level-end check after `time` seconds
  Routine doGameComplete();
  Routine waitForCustomerGone();
  void commonThingsOnCustomerSend();
  void commonThingsOnCustomerSendBuffetSystem();
  void prePareOrder();
  void prePareOrderForBuffet();
  void sendNextCustomer();  // a customer leaves
  void getAndSetTargetesThing(int rewardOfItems, int dishesServed, bool isAngery);  // a customer pays
  void timeEndOfLevel();
  void commonThingsOnGameComplete();  // the level-end decision

  // ---- Side target, offer, shop and rate dialog
  void setSideTargetStatus(int sideTargetNumber);
  void doLevelFailOrShowWarningdialogue();
  void showWarningDialogue();
  void clickOnBuyButtonOfWarningDialogue();
  void clickOnNoButtonOdWarningDialogue();
  void openShopDialogue();
  void clickOnCrossButtonOfShop();
  void levelCompleted();
  void callRateDialogue();
  void clickOnLikeButton();
  void clickOnDontLikeButton();
  void clickOnNotNow();
  void commonThingsOnRateDialogue(const std::string& text);

  // ---- Station event relay: each forwarder is one call on the controller's reference to the station
  // that handles the event; an empty reference is skipped.
  // Cooking and plating (item clones).
  void assignMeatToStove(GameObject* item);  // a raw clone to the stoves; without them it is dropped
  void placeMeatInPLate(GameObject* item);
  void clickeOnVegitable(GameObject* vegi);
  void clickeOnSauce(GameObject* sauce);
  void clickeOnSweet(GameObject* sweet);
  void clickOnBun(GameObject* buns);  // a burger bun (PattyBun) first, else a hot-dog bun (SausagesBun)
  void changePLateImage();
  // Jugs, glasses and waffles.
  void jugFillGlass(GameObject* glass);
  void lemonDrinkFillGlass(GameObject* glass);
  void breakfastFillGlass(GameObject* glass);
  void breakfastCoffeeFillGlass(GameObject* glass);
  void breakfastSoupFillGlass(GameObject* glass);
  void coffeFillGlass(GameObject* glass);
  void wafleFillGlass(GameObject* glass);  // the iron named by the glass's tag "wafle1" to "wafle3"
  void glassFilled();
  void glassLemonDrinkFilled();
  void glassBreakfastsFilled();
  void glassBreakfastsCoffeeFilled();
  void glassBreakfastsSoupFilled();
  void coffeeFilled();
  void wafleFilled(GameObject* waflesObj);
  void placeJugOnOriginalPlace();  // always the juice jug
  void placeJugOnOriginalPlaceLemonDrinkMode();
  void placeJugOnOriginalPlaceBreakfastMode();
  void placeJugOnOriginalPlaceBreakfastCoffeeMode();
  void placeJugOnOriginalPlaceBreakfastSoupMode();
  void placeWafleJugOnOriginalPlace1();
  void placeWafleJugOnOriginalPlace2();
  void placeWafleJugOnOriginalPlace3();
  // Makers and holders.
  void sendCakeOnPositions(GameObject* cake);
  void sendPieOnPositions(GameObject* pie);
  void sendSodaGlassOnPositions(GameObject* glass);
  void sendSodaWafleOnPositions(GameObject* glass);
  void fillSodaGlass() {}
  void sendGlassOnPositions(GameObject* glass) {}
  void sendWafleOnPositions(GameObject* glass) {}
  void upgradeJuicer();
  // Serving, customers and interface.
  void clickedOnItemForServing(GameObject* plateClicked);
  void adComboCoins(int coins, GameObject* pos);
  int getComboCoins();
  int isAnyCustomerWaiting();  // seat index of the least patient waiting customer, 10 when none
  void giveCupCakeToCustomer(GameObject* cupCake, int waitingCustomerNumber);
  void sendIDForTutorial(const std::string& id);
  void resetBoosts();
  void changeScene(int number);  // the menu scene, whatever the number
  void clickOnAdsButton();
  // Auto-serve, switched on through the power-up bar.
  void autoServePowerUpisActive();
  void serveReadyItems();

  // The offer adds this many customers on a customer level (its text says so).
  static constexpr int32_t kMoreCustomers = 4;

 private:
  GameObject* unlockItemAt(size_t position) const;
  void setTapTarget(GameObject* object, bool on) const;
  void setUnlockItemTapTarget(size_t position, bool on) const;
  void setUnlockItemActive(size_t position, bool on) const;
  void sendTutorialStep(const std::string& id) const;
  void offTutorial() const;
  void bandStep();
  void levelFailed(int reason) const;

  // The opening tween chain of each dialog that can still be running when a button closes it.
  TweenRef warningOpening_, shopOpening_, rateOpening_;
  bool timeOutWaitOver_ = false;  // the 5 s after the latest time-out have passed
};

}  // namespace zestoria
