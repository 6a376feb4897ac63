/*
 * Sends each new raw food clone to a stove of its food and carries scene-wide commands to the
 * stoves. A table pairs a food class with its stove list; placement takes the first matching pair,
 * then the first free, unlocked stove in that list, and otherwise destroys the clone. Boosts and
 * stored unlocks share one helper that gathers the typed lists into base pointers, so a single
 * loop serves each of them. Burn reports run the other way, from a stove to the controller, and
 * can end the level. No record of cooking is kept here: placement reads isFree and isLocked from
 * the stoves themselves.
 */
#include "cooking/StoveManager.h"

#include <array>

#include "cooking/Bhaji.h"
#include "cooking/BhajiStove.h"
#include "cooking/CakeStove.h"
#include "cooking/Cakes.h"
#include "cooking/ChiniesRice.h"
#include "cooking/Chinies_Rice_Stove.h"
#include "cooking/Dosa.h"
#include "cooking/DosaStove.h"
#include "cooking/Egg.h"
#include "cooking/EggStove.h"
#include "cooking/Fish.h"
#include "cooking/FishChinese.h"
#include "cooking/FishChineseStove.h"
#include "cooking/FishStove.h"
#include "cooking/Ghinga.h"
#include "cooking/GhinghaStove.h"
#include "cooking/GhulabJamin.h"
#include "cooking/GhulabJaminStove.h"
#include "cooking/GolGappayButton.h"
#include "cooking/GolGapppayStove.h"
#include "cooking/Jalaibi.h"
#include "cooking/JalaibiStove.h"
#include "cooking/Kabab.h"
#include "cooking/KababStove.h"
#include "cooking/MandiMeat.h"
#include "cooking/MandiMeatStove.h"
#include "cooking/MandiRice.h"
#include "cooking/Narial.h"
#include "cooking/NarialStove.h"
#include "cooking/PanCake.h"
#include "cooking/PanCakeStove.h"
#include "cooking/Patty.h"
#include "cooking/PattyStove.h"
#include "cooking/PlatterBread.h"
#include "cooking/PlatterStove.h"
#include "cooking/Poori.h"
#include "cooking/PooriStove.h"
#include "cooking/Pratha.h"
#include "cooking/PrathaStove.h"
#include "cooking/RiceCookerStove.h"
#include "cooking/Shashlik.h"
#include "cooking/ShashlikStove.h"
#include "cooking/ShawarmaBread.h"
#include "cooking/ShawarmaMachineStove.h"
#include "cooking/ShawarmaMeat.h"
#include "cooking/ShawarmaStove.h"
#include "level/GameComplete.h"
#include "level/GameManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "services/AdsManager.h"
#include "services/SoundManager.h"
#include "serving/NarialPlate.h"
#include "serving/PlateManager.h"

namespace zestoria {
namespace {

// Keeps the list order, on which "first free stove" depends. Empty references are dropped, so
// callers use the pointers without a test: three references with the middle one gone give two
// pointers.
template <typename S>
std::vector<Stove*> stovesOf(const std::vector<Ref<S>>& list) {
  std::vector<Stove*> out;
  for (const auto& ref : list)
    if (S* stove = ref.get()) out.push_back(stove);
  return out;
}

template <typename FoodT>
bool isFood(const GameObject& item) {
  return item.getComponent<FoodT>() != nullptr;
}

// A food and its stove list. The clone's class is tested in this order and the first match decides.
struct Route {
  bool (*isFood)(const GameObject&);
  // Builds the list anew on each call, so a placement sees the manager's references as they are at
  // that moment.
  std::vector<Stove*> (*stoves)(const StoveManager&);
};
// The lambda captures nothing, which is what lets it convert to the plain function pointer in
// Route.
#define ZESTORIA_ROUTE(FoodT, list)                                        \
  Route {                                                                  \
    &isFood<FoodT>, [](const StoveManager& m) { return stovesOf(m.list); } \
  }
// Keep the size equal to the number of rows. A row too many does not compile, while a size too
// large leaves a null isFood at the end, which the search would call for an object that matches no
// row.
const std::array<Route, 23> kRoutes = {{
    ZESTORIA_ROUTE(Fish, fishStove),
    ZESTORIA_ROUTE(Patty, pattyStove),
    ZESTORIA_ROUTE(Egg, eggStove),
    ZESTORIA_ROUTE(Ghinga, ghingaStove),
    ZESTORIA_ROUTE(GolGappayButton, golGapppayStove),
    ZESTORIA_ROUTE(PanCake, panCakeStoves),
    ZESTORIA_ROUTE(FishChinese, fishChineseStoves),
    ZESTORIA_ROUTE(PlatterBread, platterStoves),
    ZESTORIA_ROUTE(GhulabJamin, GhulabJaminStove),
    ZESTORIA_ROUTE(Narial, narialStoves),
    ZESTORIA_ROUTE(Cakes, cakeStoves),
    ZESTORIA_ROUTE(ChiniesRice, chinies_Rice_Stove),
    ZESTORIA_ROUTE(Shashlik, shashlikStove),
    ZESTORIA_ROUTE(Bhaji, bhajiStoves),
    ZESTORIA_ROUTE(Poori, pooriStoves),
    ZESTORIA_ROUTE(Dosa, dosaStoves),
    ZESTORIA_ROUTE(Pratha, prathaStoves),
    ZESTORIA_ROUTE(Kabab, kababStoves),
    ZESTORIA_ROUTE(MandiRice, riceCookerStove),
    ZESTORIA_ROUTE(MandiMeat, mandiMeatStove),
    ZESTORIA_ROUTE(Jalaibi, jalaibiStoves),
    ZESTORIA_ROUTE(ShawarmaBread, shawarmaStoves),
    ZESTORIA_ROUTE(ShawarmaMeat, shawarmaMachineStoves),
}};
#undef ZESTORIA_ROUTE

// The cover is expected to rest at zero rotation, because resetCover writes zero instead of
// restoring a saved angle.
constexpr Vec3 kCoverTilt{0, 0, -20};
constexpr double kCoverBackSeconds = 0.5;
constexpr int kBurntItemReason = 0;  // the level-failed reason of a buffet table's burn
constexpr size_t kCoconutPlatesLookedAt = 3;

}  // namespace

// Each non-null clone ends in one of two ways: handed to a stove's getItem or passed to destroy. A
// caller should not go on using it.
void StoveManager::placeItemOnStove(GameObject* item) {
  if (!item) return;
  const Route* route = nullptr;
  for (const Route& r : kRoutes)
    if (r.isFood(*item)) {
      route = &r;
      break;
    }
  if (!route) {
    Log::error(str("StoveManager: '", item->name(), "' is no cookable food; destroyed."));
    item->engine().destroy(item);
    return;
  }

  // A class in the route table must also be found as a CookingItem on the same object, since the
  // lines below read its food and state.
  const auto* food = item->getComponent<CookingItem>();
  const bool coconut = food->food() == CookingItem::Food::Narial;
  // The coconut test does not depend on the stove: with every coconut plate full, no station qualifies.
  const bool stovesMayTakeIt = !food->isCooked && !food->isBurnt && (!coconut || aCoconutPlateIsFree());
  // With stove 0 cooking, stove 1 locked and stove 2 free, stove 2 is chosen. It stays null when
  // the item itself is refused, so both refusals share the destroy below.
  Stove* chosen = nullptr;
  if (stovesMayTakeIt)
    for (Stove* stove : route->stoves(*this))
      if (stove->isFree && !stove->isLocked) {
        chosen = stove;
        break;
      }
  if (!chosen) {
    item->engine().destroy(item);  // nothing is reported: the player saw the source bounce
    return;
  }

  if (auto* cooker = dynamic_cast<RiceCookerStove*>(chosen); cooker && cooker->cover) {
    cooker->cover->transform().setLocalEulerAngles(kCoverTilt);
    startRoutine(resetCover(cooker->cover));
  }
  // Refused clones have returned by now, so the tap sound marks an accepted one.
  if (SoundManager::instance) SoundManager::instance->itemTapSound(1);
  chosen->getItem(item);
}

// The short-circuit in placeItemOnStove calls this for a raw coconut alone, so its errors are not
// logged for other foods.
bool StoveManager::aCoconutPlateIsFree() const {
  const PlateManager* plates = gameManager && gameManager->plateManager ? gameManager->plateManager.get() : nullptr;
  if (!plates) {
    Log::error("StoveManager: no plate manager, so no coconut plate; the coconut is dropped.");
    return false;
  }
  const auto& list = plates->narialPlates;
  if (list.size() < kCoconutPlatesLookedAt)
    Log::error(str("StoveManager: the plate manager has ", list.size(), " coconut plates, needs ",
                   kCoconutPlatesLookedAt, "; a missing one counts as full."));
  for (size_t i = 0; i < kCoconutPlatesLookedAt && i < list.size(); ++i)
    if (list[i] && !list[i]->isMainItemPlaced) return true;  // locks are not looked at here
  return false;
}

// The reference is taken by value so that it lives in the routine across the wait, and it is
// tested afterwards because the cover may be gone by then.
Routine StoveManager::resetCover(Ref<GameObject> cover) {
  co_await seconds(kCoverBackSeconds);
  if (cover) cover->transform().setLocalEulerAngles({0, 0, 0});
}

// Locked stoves get the flag too, so one unlocked later in the scene already has the boost.
void StoveManager::saveBurntPowerUp() {
  ++saveBurntPowerUpCalls;
  for (Stove* stove : allStoves(false)) stove->isAutoOn = true;
}

void StoveManager::activeInstantCooking() {
  ++activeInstantCookingCalls;
  for (Stove* stove : allStoves(true)) stove->isInstantCook = true;
}

void StoveManager::upgradeStoves() {
  ++upgradeStovesCalls;
  for (Stove* stove : allStoves(false)) stove->upgradeItems();
}

// The side target is updated before the mode is tested, so a burn counts there in each mode, also
// when it fails the level.
void StoveManager::itemIsBurnt(int number) {
  if (!gameManager) {
    Log::error("StoveManager: no controller; a burnt item is not reported.");
    return;
  }
  gameManager->setSideTargetStatus(number);
  if (AdsManager::CURRMODE != AdsManager::MODE_BUFFET_TABLE1) return;
  if (auto* complete = gameManager->gameObject()->getComponent<GameComplete>())
    complete->levelFailed(kBurntItemReason);
  else
    Log::error("StoveManager: the controller's object has no level-end dialogs; the buffet table goes on.");
}

// Has its own selection of lists: a list added to allStoves is not emptied here unless it is added
// here as well.
void StoveManager::doFreeStoves() {
  std::vector<Stove*> stoves;
  auto add = [&stoves](std::vector<Stove*> list) { stoves.insert(stoves.end(), list.begin(), list.end()); };
  add(stovesOf(fishStove));
  add(stovesOf(pattyStove));
  add(stovesOf(eggStove));
  add(stovesOf(ghingaStove));
  add(stovesOf(cakeStoves));
  add(stovesOf(panCakeStoves));
  add(stovesOf(fishChineseStoves));
  add(stovesOf(platterStoves));
  add(stovesOf(GhulabJaminStove));
  add(stovesOf(narialStoves));
  for (Stove* stove : stoves) stove->doFreeStoves();
}

// Locked and busy stoves are included. A new stove class needs a line here besides its route; with
// the route alone it would cook but miss boosts and unlocks.
std::vector<Stove*> StoveManager::allStoves(bool withGolGapppay) const {
  std::vector<Stove*> out;
  auto add = [&out](std::vector<Stove*> list) { out.insert(out.end(), list.begin(), list.end()); };
  add(stovesOf(pattyStove));
  add(stovesOf(eggStove));
  add(stovesOf(ghingaStove));
  if (withGolGapppay) add(stovesOf(golGapppayStove));
  add(stovesOf(cakeStoves));
  add(stovesOf(panCakeStoves));
  add(stovesOf(fishChineseStoves));
  add(stovesOf(platterStoves));
  add(stovesOf(GhulabJaminStove));
  add(stovesOf(narialStoves));
  add(stovesOf(fishStove));
  add(stovesOf(shashlikStove));
  add(stovesOf(chinies_Rice_Stove));
  add(stovesOf(bhajiStoves));
  add(stovesOf(pooriStoves));
  add(stovesOf(dosaStoves));
  add(stovesOf(prathaStoves));
  add(stovesOf(kababStoves));
  add(stovesOf(jalaibiStoves));
  add(stovesOf(shawarmaStoves));
  add(stovesOf(shawarmaMachineStoves));
  add(stovesOf(riceCookerStove));
  add(stovesOf(mandiMeatStove));
  return out;
}

}  // namespace zestoria
