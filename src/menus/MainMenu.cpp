/*
 * Runs the menu's start sequence, which ends by switching to the map and turning this object off.
 * The install day is stored as text and read back through the same format and parse pair that
 * yields the current day. The wallet calls go on to the menu interface and do nothing without one.
 */
#include "menus/MainMenu.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "data/GameConstants.h"
#include "menus/LevelManager.h"
#include "menus/MainMenuUI.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "platform/Tween.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {
// Both ends are included. MainMenuUI::sceneForLevel has its own cases for these numbers, so the
// two change together.
constexpr int kFirstBuffetLevel = 146;
constexpr int kLastBuffetLevel = 150;
}  // namespace

void MainMenu::start() {
  // 1. No tween of an earlier scene runs on.
  Tweens::killAll();
  // 2.
  for (int n = kFirstBuffetLevel; n <= kLastBuffetLevel; ++n) Prefs::setInt(GameConstants::levelNumber + std::to_string(n), 1);
  // 3. The map opens either way.
  Prefs::setInt(GameConstants::shouldLevelScreenActive, 0);
  // 4.
  const std::string stored = Prefs::getString(GameConstants::installDateDay);
  // Written only when nothing is stored, so later starts keep the first day.
  if (stored.empty()) Prefs::setString(GameConstants::installDateDay, formatDate(today()));
  AppLaunchDate = parseDate(Prefs::getString(GameConstants::installDateDay));
  if (!AppLaunchDate)
    Log::error("MainMenu: the stored install date '" + Prefs::getString(GameConstants::installDateDay) +
               "' is not a MM/dd/yyyy date; it counts as absent.");
  CurrentDate = parseDate(formatDate(today()));
  // 5.
  clickOnPlayButton();
}

void MainMenu::clickOnPlayButton() {
  if (maineMenuUI) maineMenuUI->isOnLevelScreen = true;
  SoundManager* sound = SoundManager::instance.get();
  if (sound) sound->buttonSound(1);
  // The map becomes active before its LevelManager is asked to play the level animations.
  if (levelSelection) levelSelection->setActive(true);
  gameObject()->setActive(false);
  LevelManager* map = levelSelection ? levelSelection->getComponent<LevelManager>() : nullptr;
  if (map)
    map->playAnimationsOfLevel();
  else
    Log::error("MainMenu: no map controller on the map; the level buttons are not refreshed.");
  if (sound) sound->changeTrack(sound->levelSelectionMusic);
}

void MainMenu::showCoins() {
  if (maineMenuUI) maineMenuUI->showCoins();
}
void MainMenu::showGems() {
  if (maineMenuUI) maineMenuUI->showGems();
}
void MainMenu::showCoinsWithAnimation() {
  if (maineMenuUI) maineMenuUI->showCoinsWithAnimation();
}
void MainMenu::showGemsWithAnimation() {
  if (maineMenuUI) maineMenuUI->showGemswithAnimation();
}
void MainMenu::showEnergy() {
  if (maineMenuUI) maineMenuUI->showEnergy();
}

std::string MainMenu::formatDate(const MenuDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.month, date.day, date.year);
  return text;
}

std::optional<MenuDate> MainMenu::parseDate(const std::string& text) {
  // The fixed layout needs two-digit months and days: 03/07/2024 passes, 3/7/2024 has 8 characters
  // and does not.
  if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
  // With digits proven here, std::stoi below cannot throw.
  for (size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u})
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
  const MenuDate date{std::stoi(text.substr(6, 4)), std::stoi(text.substr(0, 2)), std::stoi(text.substr(3, 2))};
  const std::chrono::year_month_day check{std::chrono::year(date.year), std::chrono::month(static_cast<unsigned>(date.month)),
                                          std::chrono::day(static_cast<unsigned>(date.day))};
  // Digits alone would let 02/30/2024 through; the calendar check turns it down.
  if (!check.ok()) return std::nullopt;
  return date;
}

MenuDate MainMenu::today() {
  const WallClock& clock = Services::wallClock();
  // The offset is added before rounding down to days, so the date changes at local midnight: 23:30
  // UTC with an offset of one hour is already the next day.
  const int64_t localMillis = clock.utcMillis() + clock.utcOffsetMillis();
  const auto days = std::chrono::floor<std::chrono::days>(std::chrono::sys_time<std::chrono::milliseconds>(
      std::chrono::milliseconds(localMillis)));
  const std::chrono::year_month_day ymd{days};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

}  // namespace zestoria
