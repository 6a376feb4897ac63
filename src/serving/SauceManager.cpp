#include "serving/SauceManager.h"

#include "level/GameManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "serving/AdOn3.h"
#include "serving/AdOn4.h"
#include "serving/Sauce.h"

namespace zestoria {

template <typename F>
void SauceManager::forEachSource(F&& f) {
  // A source gone from the scene is skipped; the others still get the call.
  for (size_t i = 0; i < sauces.size(); ++i)
    if (Sauce* source = sauces[i].get()) f(*source);
}

void SauceManager::clickOnSauce(GameObject* sauce) {
  if (!sauce) return;
  if (gameManager) {
    gameManager->clickeOnSauce(sauce);
    return;
  }
  // Nothing could take the portion: it would stay on its source for good.
  Log::error(str("SauceManager: no level controller; the portion '", sauce->name(), "' is dropped."));
  sauce->engine().destroy(sauce);
}

void SauceManager::upgradSauce() {
  ++upgradSauceCalls;
  forEachSource([](Sauce& source) { source.upgradeItem(); });
}

void SauceManager::instantCookPowerUp() {
  ++instantCookPowerUpCalls;
  forEachSource([](Sauce& source) { source.activeInstantCooking(); });
}

void SauceManager::adAdOn3InPlateAuto() {
  forEachSource([](Sauce& source) {
    if (source.getComponent<AdOn3>()) source.autoServe();
  });
}

void SauceManager::adAdOn2InPlateAuto() {
  forEachSource([](Sauce& source) {
    if (source.getComponent<AdOn4>()) source.autoServe();
  });
}

void SauceManager::disableTouch() {
  forEachSource([](Sauce& source) { source.disableTouch(); });
}

void SauceManager::enableTouch() {
  forEachSource([](Sauce& source) { source.enableTouch(); });
}

}  // namespace zestoria
