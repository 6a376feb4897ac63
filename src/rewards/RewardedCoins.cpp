/*
 * Has the menu count up the coins a watched video paid.
 */
#include "rewards/RewardedCoins.h"

#include "menus/MainMenuUI.h"

namespace zestoria {

void RewardedCoins::refreshCounter() {
  if (_mainMenuUI) _mainMenuUI->showCoinsWithAnimation();
}

}  // namespace zestoria
