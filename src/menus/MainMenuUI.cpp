#include "menus/MainMenuUI.h"

#include <string>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "services/RemoteValues.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {
constexpr int kCountUpTo = 40;
constexpr double kCountStepSeconds = 0.03;
constexpr float kCountTickVolume = 0.5f;

int32_t storedTotal(bool coins) {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) return 0;
  return coins ? economy->SET_GET_TOTAL_COINS_OF_GAME() : economy->SET_GET_TOTAL_GEMS_OF_GAME();
}
}  // namespace

void MainMenuUI::showCoins() {
  if (textForCoins) textForCoins->setText(std::to_string(storedTotal(true)));
}

void MainMenuUI::showGems() {
  if (textForGems) textForGems->setText(std::to_string(storedTotal(false)));
}

void MainMenuUI::showCoinsWithAnimation() {
  if (isActiveAndEnabled()) startRoutine(countTotalCoins());
}

void MainMenuUI::showGemswithAnimation() {
  if (isActiveAndEnabled()) startRoutine(countTotalGems());
}

Routine MainMenuUI::countTotalCoins() { return countUp(textForCoins, true); }
Routine MainMenuUI::countTotalGems() { return countUp(textForGems, false); }

Routine MainMenuUI::countUp(Ref<Text> label, bool coins) {
  int counter = 1;
  while (true) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->coinsCountSound(kCountTickVolume);
    if (label) label->setText(std::to_string(counter));
    ++counter;
    if (counter >= kCountUpTo) {
      if (label) label->setText(std::to_string(storedTotal(coins)));
      co_return;
    }
    co_await seconds(kCountStepSeconds);
  }
}

void MainMenuUI::RewardedVideoComplete() {
  const int32_t coins = RemoteValues::Instance().getRemoteValue("CoinsOnRewardedVideo").asInt();
  if (GameConstants::checkForWatchVideo != kWatchVideoTag) return;
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) {
    Log::error("MainMenuUI: no economy object; the free coins are not given.");
    return;
  }
  economy->SET_GET_TOTAL_COINS_OF_GAME(coins);
  showCoinsWithAnimation();
  if (SoundManager* sound = SoundManager::instance.get()) sound->coinsAddSound(1);
}

}  // namespace zestoria
