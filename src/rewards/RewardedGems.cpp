/*
 * Has the menu count up the gems a watched video paid.
 */
#include "rewards/RewardedGems.h"

#include "menus/MainMenuUI.h"

namespace zestoria {

void RewardedGems::refreshCounter() {
  if (_mainMenuUI) _mainMenuUI->showGemswithAnimation();
}

}  // namespace zestoria
