/*
 * Links the waffles and soda holders to the level controller. Cook requests and serving taps go
 * out through gameManager; when a cook ends, glassFilled first runs the auto-serve pass, then
 * either asks for another cook or has the iron put back. Set-up and boost calls are fanned out to
 * the lists, where empty references are skipped.
 */
#include "stations/WafleHolderManager.h"

#include <array>
#include <utility>

#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "stations/GlassHolder_Soda.h"
#include "stations/Glass_Soda.h"
#include "stations/SodaHolders.h"
#include "stations/Wafle.h"

namespace zestoria {

void WafleHolderManager::fillGlass(GameObject* waffle) {
  if (gameManager)
    gameManager->wafleFillGlass(waffle);
  else
    Log::error("WafleHolderManager: no level controller; a waffle is not cooked.");
}

void WafleHolderManager::clickedOnItemForServing(GameObject* waffle) {
  if (gameManager)
    gameManager->clickedOnItemForServing(waffle);
  else
    Log::error("WafleHolderManager: no level controller; a waffle does not reach the customers.");
}

void WafleHolderManager::serveAutoGlassOfJug() {
  for (size_t i = 0; i < wafles.size(); ++i)
    if (Wafle* waffle = wafles[i].get()) waffle->serveDrinkAuto();
}

// The auto-serve pass comes first, so the flags below are read as it leaves them. A null object is
// still recorded and still triggers the pass, but goes no further.
void WafleHolderManager::glassFilled(GameObject* waflesObj) {
  filledWaffles.push_back(waflesObj);
  serveAutoGlassOfJug();
  if (!waflesObj || !gameManager) return;
  Wafle* waffle = waflesObj->getComponent<Wafle>();
  // A waffle that is clickable, unlocked and raw after the pass is sent to cook again, and its
  // iron is not put back here.
  if (waffle && waffle->isClickable && !waffle->isFilled && !waffle->isLocked) {
    fillGlass(waflesObj);
    return;
  }
  // A tag that names no iron puts nothing back.
  using PutBack = void (GameManager::*)();
  const std::array<std::pair<const char*, PutBack>, 3> irons = {{{"wafle1", &GameManager::placeWafleJugOnOriginalPlace1},
                                                                 {"wafle2", &GameManager::placeWafleJugOnOriginalPlace2},
                                                                 {"wafle3", &GameManager::placeWafleJugOnOriginalPlace3}}};
  // The tags differ, so at most one entry matches: "wafle2" calls placeWafleJugOnOriginalPlace2
  // and nothing else.
  for (const auto& [tag, putBack] : irons)
    if (waflesObj->compareTag(tag)) (gameManager.get()->*putBack)();
}

void WafleHolderManager::upgradeGlassHolders() {
  ++upgradeGlassHoldersCalls;
  for (size_t i = 0; i < sodaGlassHolders.size(); ++i)
    if (GlassHolder_Soda* holder = sodaGlassHolders[i].get()) holder->upgradeItem();
  for (size_t i = 0; i < wafles.size(); ++i) {
    Wafle* waffle = wafles[i].get();
    if (!waffle) continue;
    waffle->upgradeItem();
    // Wafle::upgradeItem unlocks only bought slots, so a waffle still locked here is not given the
    // raw picture.
    if (waffle->isLocked) continue;
    // Every open waffle starts raw; none is cooked at level start.
    if (GameObject* shown = waffle->gameObject()->child(0)) {
      if (Image* image = shown->getComponent<Image>()) image->setSprite(waffle->WafleKAchaImage);
      // A cook tap hides this object, so setting the picture alone could leave the waffle unseen.
      shown->setActive(true);
    }
  }
}

void WafleHolderManager::autoServePowerUpisActive() {
  ++autoServePowerUpisActiveCalls;
  for (size_t i = 0; i < wafles.size(); ++i)
    if (Wafle* waffle = wafles[i].get()) waffle->autoServePowerUpisActive();
  for (size_t i = 0; i < glass_Sodas.size(); ++i)
    if (Glass_Soda* soda = glass_Sodas[i].get()) soda->autoServePowerUpisActive();
  for (size_t i = 0; i < sodaGlassHolders.size(); ++i)
    if (GlassHolder_Soda* holder = sodaGlassHolders[i].get()) holder->autoServePowerUpisActive();
}

// Waffles are asked first, then the soda holders; the sodas in glass_Sodas are not asked directly
// here.
void WafleHolderManager::serveReadyItems() {
  ++serveReadyItemsCalls;
  serveAutoGlassOfJug();
  for (size_t i = 0; i < sodaGlassHolders.size(); ++i)
    if (GlassHolder_Soda* holder = sodaGlassHolders[i].get()) holder->serveReadyItems();
}

// The glass is recorded before it is placed, so sodaGlasses also gains an entry for a null glass
// and for one destroyed because no holder was free.
void WafleHolderManager::placeSodaGlassOnTable(GameObject* glass) {
  sodaGlasses.push_back(glass);
  placeOnFirstFreeHolder(sodaGlassHolders, glass);
}

}  // namespace zestoria
