/*
 * Hub between the glasses and the level controller. Fill requests and offers come in from the
 * glasses and are relayed to gameManager. A served glass that has been reset reports back, and the
 * hub then serves what is ready and requests a fill for the first open, empty glass of that
 * family, or has the jug put back when there is none. Soup is different: its bowls are picked by
 * the soup button. These scans, the tier refresh and the boost all work on the same glass lists.
 */
#include "stations/GlassHolderManager.h"

#include "level/GameManager.h"
#include "level/Tutorial.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "services/AdsManager.h"
#include "stations/Glass.h"
#include "stations/GlassHolder_Soda.h"
#include "stations/Glass_Soda.h"
#include "stations/JugGlass.h"
#include "stations/SoupGlass.h"
#include "stations/SodaHolders.h"

namespace zestoria {
namespace {

// Seconds from a press of the soup button to the tutorial step that follows it.
constexpr float kBuffetSoupStepDelay = 3.5f;
constexpr float kSoupStepDelay = 3.0f;

// List order decides: with glass 0 full, glass 1 locked and glass 2 empty, glass 2 is returned.
// Null means that no glass can take a fill.
template <typename G>
G* firstOpenEmpty(const std::vector<Ref<G>>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (G* item = list[i].get(); item && !item->isFilled && !item->isLocked) return item;
  return nullptr;
}

// By index over the list as it is; an item that is locked or on its way declines by itself.
template <typename G>
void servePass(const std::vector<Ref<G>>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (G* item = list[i].get()) item->serveDrinkAuto();
}

// The call goes through a member pointer, so a virtual operation still reaches the item's own
// override: JugGlass::upgradeItem runs CoffeeGlass's version on a coffee cup.
template <typename G, typename Operation>
void each(const std::vector<Ref<G>>& list, Operation operation) {
  for (size_t i = 0; i < list.size(); ++i)
    if (G* item = list[i].get()) (item->*operation)();
}

}  // namespace

// The glass families that refill on their own, as rows: list, fill relay, pass and put-back.
struct GlassHolderManager::Family {
  std::vector<Ref<JugGlass>> GlassHolderManager::*list;
  void (GlassHolderManager::*fill)(GameObject*);
  void (GlassHolderManager::*pass)();
  // Belongs to the level controller, while the fill and pass entries are methods of the hub;
  // refillScan calls each on its own object.
  void (GameManager::*putBack)();
};

// The rows are picked by position: 0 for breakfast juice, 1 for the lemon drink and 2 for
// breakfast coffee. Changing their order would send a family's scan to another jug.
const GlassHolderManager::Family GlassHolderManager::kFamilies[] = {
    {&GlassHolderManager::juiceGlasses, &GlassHolderManager::fillGlassBreakFast,
     &GlassHolderManager::serveAutoGlassOfJugBreakfast, &GameManager::placeJugOnOriginalPlaceBreakfastMode},
    {&GlassHolderManager::lemonDrinkGlasses, &GlassHolderManager::fillGlassLemonDrink,
     &GlassHolderManager::serveAutoGlassOfJugLemonDrink, &GameManager::placeJugOnOriginalPlaceLemonDrinkMode},
    {&GlassHolderManager::coffeeGlassesBreakfast, &GlassHolderManager::fillGlassCoffeeBreakFast,
     &GlassHolderManager::serveAutoGlassOfJugBreakfastCoffee, &GameManager::placeJugOnOriginalPlaceBreakfastCoffeeMode},
};

// The soup button starts ShowTutorials through invoke with this same string, so the two have to
// match.
void GlassHolderManager::awake() { bindInvoke("ShowTutorials", &GlassHolderManager::ShowTutorials); }

// ---- Relays

#define ZESTORIA_RELAY(hubOperation, controllerOperation)                                   \
  void GlassHolderManager::hubOperation(GameObject* glass) {                                \
    if (gameManager)                                                                        \
      gameManager->controllerOperation(glass);                                              \
    else                                                                                    \
      Log::error("GlassHolderManager: no level controller; a glass is not filled.");        \
  }
// Each pair ties one family's fill request to one controller method. The glass goes through
// unchanged, and without a controller the request is logged and dropped.
ZESTORIA_RELAY(fillGlass, jugFillGlass)
ZESTORIA_RELAY(fillGlassBreakFast, breakfastFillGlass)
ZESTORIA_RELAY(fillGlassLemonDrink, lemonDrinkFillGlass)
ZESTORIA_RELAY(fillGlassCoffeeBreakFast, breakfastCoffeeFillGlass)
ZESTORIA_RELAY(fillGlassSoupBreakFast, breakfastSoupFillGlass)
#undef ZESTORIA_RELAY

void GlassHolderManager::clickedOnItemForServing(GameObject* item) {
  if (gameManager)
    gameManager->clickedOnItemForServing(item);
  else
    Log::error("GlassHolderManager: no level controller; a glass does not reach the customers.");
}

// ---- Scans

void GlassHolderManager::glassFilled() {
  ++glassFilledCalls;
  // Serving comes first, so the scan below sees the glasses as the serve pass leaves them.
  serveAutoGlassOfJug();
  if (Glass* next = firstOpenEmpty(glasses)) {
    fillGlass(next->gameObject());
    // One call requests one fill. The jug is put back only when no open glass is empty, so it
    // stays out between fills.
    return;
  }
  if (gameManager) gameManager->placeJugOnOriginalPlace();
}

// The same steps as glassFilled, with the list and the methods taken from the family's row.
void GlassHolderManager::refillScan(const Family& family) {
  (this->*family.pass)();
  if (JugGlass* next = firstOpenEmpty(this->*family.list)) {
    (this->*family.fill)(next->gameObject());
    return;
  }
  if (gameManager) (gameManager.get()->*family.putBack)();
}

void GlassHolderManager::glassBreakfastFilled() {
  ++glassBreakfastFilledCalls;
  refillScan(kFamilies[0]);
}
void GlassHolderManager::glassLemonDrinkFilled() {
  ++glassLemonDrinkFilledCalls;
  refillScan(kFamilies[1]);
}
void GlassHolderManager::glassBreakfastCoffeeFilled() {
  ++glassBreakfastCoffeeFilledCalls;
  refillScan(kFamilies[2]);
}

void GlassHolderManager::glassBreakfastSoupFilled() {
  ++glassBreakfastSoupFilledCalls;
  // No scan for a next bowl follows, unlike in the other families: the soup button chooses the
  // bowl, so the jug goes back right after the serve pass.
  serveAutoGlassOfJugBreakfastSoup();
  if (gameManager) gameManager->placeJugOnOriginalPlaceBreakfastSoupMode();
}

void GlassHolderManager::serveAutoGlassOfJug() { servePass(glasses); }
void GlassHolderManager::serveAutoGlassOfJugBreakfast() { servePass(juiceGlasses); }
void GlassHolderManager::serveAutoGlassOfJugLemonDrink() { servePass(lemonDrinkGlasses); }
void GlassHolderManager::serveAutoGlassOfJugBreakfastCoffee() { servePass(coffeeGlassesBreakfast); }
void GlassHolderManager::serveAutoGlassOfJugBreakfastSoup() { servePass(soupGlassesBreakfast); }

// ---- Level start and the boost

void GlassHolderManager::upgradeGlassHolders() {
  // Refreshing a glass can already request a fill, as CoffeeGlass does, so gameManager should be
  // set before this runs; without it those requests are only logged.
  ++upgradeGlassHoldersCalls;
  each(sodaGlassHolders, &GlassHolder_Soda::upgradeItem);
  each(glasses, &Glass::upgradeItem);
  // These four lists share the JugGlass type and fit one loop; the juice glasses are stored as
  // Glass and need their own call.
  for (auto* list : {&juiceGlasses, &lemonDrinkGlasses, &coffeeGlassesBreakfast, &soupGlassesBreakfast})
    each(*list, &JugGlass::upgradeItem);
}

void GlassHolderManager::autoServePowerUpisActive() {
  ++autoServePowerUpisActiveCalls;
  each(glasses, &Glass::autoServePowerUpisActive);
  for (auto* list : {&juiceGlasses, &lemonDrinkGlasses, &coffeeGlassesBreakfast, &soupGlassesBreakfast})
    each(*list, &JugGlass::autoServePowerUpisActive);
  each(glass_Sodas, &Glass_Soda::autoServePowerUpisActive);
  each(sodaGlassHolders, &GlassHolder_Soda::autoServePowerUpisActive);
}

void GlassHolderManager::serveReadyItems() {
  ++serveReadyItemsCalls;
  // The order of these calls is the order of the offers: ready juice glasses go ahead of soup, and
  // the soda holders come last.
  serveAutoGlassOfJug();
  serveAutoGlassOfJugBreakfast();
  serveAutoGlassOfJugLemonDrink();
  serveAutoGlassOfJugBreakfastCoffee();
  serveAutoGlassOfJugBreakfastSoup();
  each(sodaGlassHolders, &GlassHolder_Soda::serveReadyItems);
}

// ---- The soup button

void GlassHolderManager::OnSoupGlassesClicked() {
  // Tested first, so the button also works in a level that has no tutorial.
  if (Tutorial::instance.alive()) Tutorial::instance->offTutorial();
  if (AdsManager::CURRMODE == AdsManager::MODE_BUFFET_TABLE1) {
    if (particlesSoup) particlesSoup->setActive(true);
    for (size_t i = 0; i < soupGlassesBreakfast.size(); ++i) {
      auto* bowl = dynamic_cast<SoupGlass*>(soupGlassesBreakfast[i].get());
      // Entries that are no SoupGlass, and bowls already at work, are passed over; the loop
      // refreshes the first idle bowl and stops.
      if (!bowl || bowl->isWorking) continue;
      // Sprites and the slot only: a full bowl stays full, or its soup would be poured again.
      const bool full = bowl->isFilled;
      bowl->upgradeItem();
      bowl->isFilled = full;
      break;
    }
    invoke("ShowTutorials", kBuffetSoupStepDelay);
  }
  if (particlesSoup) particlesSoup->setActive(true);
  // The bowl's own click method starts the pour. When no bowl is both open and empty nothing is
  // poured, yet the delayed tutorial step is still set.
  if (JugGlass* bowl = firstOpenEmpty(soupGlassesBreakfast))
    if (auto* soup = dynamic_cast<SoupGlass*>(bowl)) soup->OnSoupGlassClickedToFill();
  invoke("ShowTutorials", kSoupStepDelay);
}

void GlassHolderManager::ShowTutorials() {
  // Tested again, because this runs seconds after the press and the tutorial may have gone by
  // then.
  if (!Tutorial::instance.alive()) return;
  Tutorial::instance->offTutorial();
  Tutorial::instance->sendIDForTutorial("SoupClickable");
}

// Asks for visibility in the hierarchy, so a bowl under a hidden parent does not count.
bool GlassHolderManager::showsSoup() const {
  for (size_t i = 0; i < soupGlassesBreakfast.size(); ++i)
    if (const JugGlass* bowl = soupGlassesBreakfast[i].get(); bowl && bowl->gameObject()->activeInHierarchy())
      return true;
  return false;
}

void GlassHolderManager::placeSodaGlassOnTable(GameObject* glass) {
  // Recorded before it is placed, so the list also names a glass for which no holder is free.
  sodaGlasses.push_back(glass);
  placeOnFirstFreeHolder(sodaGlassHolders, glass);
}

}  // namespace zestoria
