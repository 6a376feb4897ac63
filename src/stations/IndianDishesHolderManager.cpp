/*
 * Places finished dishes and drinks on holders and passes counter-wide events on to the stations.
 * A maker or machine hands over a fresh object, a placing method scans the matching list in order,
 * and the chosen holder's own method takes the object from there. The fan-out methods work through
 * references that a scene may leave empty, and an empty one is skipped without a message. Nothing
 * is remembered here between calls: whether a slot is taken is read from the holder's isFree each
 * time.
 */
#include "stations/IndianDishesHolderManager.h"

#include "level/GameManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "stations/Chatti_Lassi.h"
#include "stations/CoffeeCup.h"
#include "stations/CoffeeHolder.h"
#include "stations/CoffeeMachine.h"
#include "stations/GlassHolder_Lassi.h"
#include "stations/GlassHolder_SugerCane.h"
#include "stations/Glass_Lassi.h"
#include "stations/GolGappy.h"
#include "stations/GolGappyHolder.h"
#include "stations/GolGappyMaker.h"
#include "stations/Hummus.h"
#include "stations/HummusHolder.h"
#include "stations/HummusMaking.h"
#include "stations/Nan.h"
#include "stations/NanHolder.h"
#include "stations/SugerCaneMachine.h"
#include "stations/SugerCan_JuiceGlass.h"
#include "stations/Tandoor.h"

namespace zestoria {
namespace {

// The item ends up with one holder or is destroyed, so a caller cannot count on it still existing
// afterwards. List order decides: with holders 0 and 1 taken and 2 and 3 free, the item goes to
// holder 2.
template <typename H>
void placeOnFirstFree(const std::vector<Ref<H>>& holders, GameObject* item, void (H::*place)(GameObject*)) {
  // Tested first because the destroy at the end reaches the engine through the item itself.
  if (!item) return;
  for (size_t i = 0; i < holders.size(); ++i) {
    H* holder = holders[i].get();
    // An empty list entry is passed over just like a taken holder.
    if (!holder || !holder->isFree) continue;
    (holder->*place)(item);
    // Without this return the same item would go to the other free holders too and then be
    // destroyed below.
    return;
  }
  // Reached with an empty list as well, so a kind without holders loses what is made for it.
  item->engine().destroy(item);
}

// The operation may be the element's own or its base's.
template <typename T, typename Base>
void each(const std::vector<Ref<T>>& list, void (Base::*op)()) {
  // Size and element are read afresh on each step, so no iterator goes stale if an operation
  // changes the list.
  for (size_t i = 0; i < list.size(); ++i)
    if (T* element = list[i].get()) (element->*op)();
}

// Base is deduced apart from T because a pointer to an inherited method carries the class that
// declares it; with one shared parameter the two deductions would conflict.
template <typename T, typename Base>
void ifPresent(const Ref<T>& ref, void (Base::*op)()) {
  if (T* target = ref.get()) (target->*op)();
}

}  // namespace

// This and the five placing methods below differ only in the list they scan and the holder method
// they call.
void IndianDishesHolderManager::sendSugerCaneGlassOnPositions(GameObject* glass) {
  placeOnFirstFree(holder_SugerCanes, glass, &GlassHolder_SugerCane::placeGlassiOnPosition);
}

void IndianDishesHolderManager::sendLassiGlassOnPositions(GameObject* glass) {
  placeOnFirstFree(glassHolder_Lassi, glass, &GlassHolder_Lassi::placeLassiOnPosition);
}

void IndianDishesHolderManager::sendCoffeePositions(GameObject* cup) {
  placeOnFirstFree(holder_Coffee, cup, &CoffeeHolder::placeGlassiOnPosition);
}

void IndianDishesHolderManager::placeNanOnPlace(GameObject* item) {
  placeOnFirstFree(nanHolder, item, &NanHolder::placeNanOnPosition);
}

void IndianDishesHolderManager::placeGolGappyOnPlace(GameObject* item) {
  placeOnFirstFree(golGappyHolders, item, &GolGappyHolder::placeGolGappyOnPosition);
}

void IndianDishesHolderManager::placeHummusOnPlace(GameObject* item) {
  // The number logged is the length of the list, taken holders and empty entries included, not the
  // number of free places.
  Log::info(str("IndianDishesHolderManager: a hummus to park (", hummusHolder.size(), " holders)."));
  placeOnFirstFree(hummusHolder, item, &HummusHolder::placeHummusOnPosition);
}

void IndianDishesHolderManager::clickedOnItemForServing(GameObject* item) {
  if (gameManager)
    gameManager->clickedOnItemForServing(item);
  else
    Log::error("IndianDishesHolderManager: no controller; a tapped drink is not offered.");
}

void IndianDishesHolderManager::upgradeItems() {
  ifPresent(golGappyMaker, &GolGappyMaker::upgradeItem);
  ifPresent(chatti_Lassi, &Chatti_Lassi::upgradeItem);
  ifPresent(tandoor, &Tandoor::upgradeItem);
  each(golGappyHolders, &GolGappyHolder::upgradeItem);
  each(glassHolder_Lassi, &GlassHolder_Lassi::upgradeItem);
  each(holder_SugerCanes, &GlassHolder_SugerCane::upgradeItem);
  each(nanHolder, &NanHolder::upgradeItem);
  each(holder_Coffee, &CoffeeHolder::upgradeItem);
}

// IndianDishMaker's version only sets a flag, so a repeated call changes nothing there.
void IndianDishesHolderManager::activeInstantCooking() {
  ifPresent(golGappyMaker, &GolGappyMaker::activeInstantCooking);
  ifPresent(chatti_Lassi, &Chatti_Lassi::activeInstantCooking);
  ifPresent(tandoor, &Tandoor::activeInstantCooking);
  ifPresent(hummus, &HummusMaking::activeInstantCooking);
  ifPresent(sugerCaneMachine, &SugerCaneMachine::activeInstantCooking);
  ifPresent(sugerCoffeeMachine, &CoffeeMachine::activeInstantCooking);
}

// The holders alone would not reach the template objects that later drinks start from, so those
// are switched as well.
void IndianDishesHolderManager::autoServePowerUpisActive() {
  if (Glass_Lassi* g = glass_Lassi.get()) g->autoServePowerUpisActive();
  if (GolGappy* g = golGappy_Script.get()) g->autoServePowerUpisActive();
  if (SugerCan_JuiceGlass* g = sugerCan_JuiceGlass.get()) g->autoServePowerUpisActive();
  if (Nan* n = nan.get()) n->autoServePowerUpisActive();
  each(nanHolder, &NanHolder::autoServePowerUpisActive);
  each(holder_Coffee, &CoffeeHolder::autoServePowerUpisActive);
  each(holder_SugerCanes, &GlassHolder_SugerCane::autoServePowerUpisActive);
  each(golGappyHolders, &GolGappyHolder::autoServePowerUpisActive);
  each(glassHolder_Lassi, &GlassHolder_Lassi::autoServePowerUpisActive);
  // These two keep their taps: only the automatic serve is switched on.
  if (CoffeeCup* cup = coffeeCup.get()) cup->isAutoServeOn = true;
  if (Hummus* h = hummusInts.get()) h->isAutoServeOn = true;
}

// The hub does not test isFree here; each holder is called and decides for itself. The order of
// the lists, and of the slots within them, sets who is served first.
void IndianDishesHolderManager::serveReadyItems() {
  each(glassHolder_Lassi, &GlassHolder_Lassi::serveItemAuto);
  each(golGappyHolders, &GolGappyHolder::serveItemAuto);
  each(holder_SugerCanes, &GlassHolder_SugerCane::serveItemAuto);
  each(nanHolder, &NanHolder::serveItemAuto);
  each(holder_Coffee, &CoffeeHolder::serveItemAuto);
}

}  // namespace zestoria
