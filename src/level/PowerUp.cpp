/*
 * Turns stored boost flags into effects in the level and icons on the bar.
 * activeAnyPowerUpAvailable walks the flag table and hands each number that is set to
 * activePowerUp, which takes a slot, has the game manager apply the effect and then flies the icon
 * to that slot. resetPowerUps clears only the slots and flags, and does not touch the icons. The
 * remaining methods pass auto-serve between its boost object and the game manager, and do nothing
 * when the reference they need is empty.
 */
#include "level/PowerUp.h"

#include <array>
#include <string>

#include "data/GameConstants.h"
#include "level/AutoServeCustomerBoost.h"
#include "level/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Tween.h"
#include "services/AdsManager.h"
#include "services/CustomAnalytics.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

constexpr float kIconFlightSeconds = 1.0f;

struct PowerUpRow {
  // A pointer, so each read sees the key string itself and not a copy taken when the table was
  // built.
  const std::string* flagKey;  // stored 1 by the boost chosen on the map
  const char* designEvent;
};

// By power-up number. Built on first use: the keys live in another translation unit.
const std::array<PowerUpRow, PowerUp::kPowerUpCount>& powerUpRows() {
  // The row index is passed on as the power-up number and also picks the icon, so reordering rows
  // would pair a flag with another boost's effect.
  static const std::array<PowerUpRow, PowerUp::kPowerUpCount> rows = {{
      {&GameConstants::autoOfCustomer, "HappyPowerUpActive"},
      {&GameConstants::autoOfStoves, "NoBurnPowerUpActive"},
      {&GameConstants::instantOfStoves, "QuickCookPowerUpActive"},
      {&GameConstants::doubleCoins, "2XCoinsPowerUpActive"},
  }};
  return rows;
}

constexpr int kNoBurn = 1;

}  // namespace

void PowerUp::activeAnyPowerUpAvailable() {
  if (AdsManager::CURRMODE == AdsManager::MODE_BUFFET_TABLE1) {
    positionStatus.assign(positions.size(), false);
    return;
  }
  for (int number = 0; number < kPowerUpCount; ++number) {
    const PowerUpRow& row = powerUpRows()[static_cast<size_t>(number)];
    // A key that was never stored reads as 0 and is skipped.
    if (Prefs::getInt(*row.flagKey, 0) != 1) continue;
    activePowerUp(number);
    if (number == kNoBurn) Log::info(" Yes Come here no burn");
    CustomAnalytics::logDesignEvent(row.designEvent);
  }
}

void PowerUp::activePowerUp(int powerUpNumber) {
  // The first free slot; with every slot taken the icon goes to slot 0, over the one already there.
  positionStatus.resize(positions.size(), false);
  // With three slots and only the first taken, the loop stops at i = 1 and the icon flies to slot
  // 1.
  size_t slot = 0;
  for (size_t i = 0; i < positionStatus.size(); ++i) {
    if (!positionStatus[i]) {
      positionStatus[i] = true;
      slot = i;
      break;
    }
  }

  // The effect comes before the icon checks, so a missing icon costs only the picture, the sound
  // and the flight.
  if (gameManager) gameManager->activePowerUp(powerUpNumber);

  if (powerUpNumber < 0 || static_cast<size_t>(powerUpNumber) >= powerUpImages.size() || !powerUpImages[powerUpNumber]) {
    Log::error(str("PowerUp: no icon for power-up ", powerUpNumber, "; its effect is on all the same."));
    return;
  }
  GameObject* icon = powerUpImages[powerUpNumber]->gameObject();
  icon->setActive(true);
  if (SoundManager::instance) SoundManager::instance->powerUpActiveSound(1);
  if (slot < positions.size() && positions[slot])
    Tweens::move(icon, positions[slot]->transform().position(), kIconFlightSeconds);
  else
    Log::error("PowerUp: the bar has no slots; the icon stays where it is.");
}

void PowerUp::resetPowerUps() {
  positionStatus.assign(positions.size(), false);
  for (const PowerUpRow& row : powerUpRows()) Prefs::setInt(*row.flagKey, 0);
}

void PowerUp::autoServePowerUpisActive() {
  if (gameManager) gameManager->autoServePowerUpisActive();
}

void PowerUp::clickOnAutoServePowerUp() {
  if (autoServe && autoServe->Particles) autoServe->Particles->setActive(true);
}

void PowerUp::diableAutoServe() {
  if (!autoServe) return;
  autoServe->unBoostItem();
  if (autoServe->Particles) autoServe->Particles->setActive(false);
}

}  // namespace zestoria
