#include "menus/ActiveNewWorld.h"

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "menus/MainMenuUI.h"
#include "menus/NewWorld.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "services/GoogleGameCenter.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

// Ten steps of 0.1 in single precision pass 1 with the tenth; in double precision the tenth sum
// stays just below 1 and an eleventh step would follow.
constexpr float kLoadingStep = 0.1f;
constexpr double kLoadingStepSeconds = 0.5;

// The reward is due while the key is absent or 0; a default of 1 would never give it.
constexpr int32_t kRewardNotGiven = 0;

}  // namespace

void ActiveNewWorld::loadWorld(GameObject* worldButton) {
  const NewWorld* world = worldButton ? worldButton->getComponent<NewWorld>() : nullptr;
  if (!world) {
    Log::error("ActiveNewWorld: the world button carries no NewWorld; nothing opens.");
    return;
  }
  const ItemsEconomy* economy = ItemsEconomy::instance.get();
  const int32_t keys = economy ? economy->GET_KEYS() : 0;
  MainMenuUI* ui = mainMenuUI.get();
  if (keys < world->needKeys) {
    if (ui) ui->ShowWhyWorldCantOpen(world->needKeys);
    return;
  }
  if (ui && ui->loading) ui->loading->setActive(true);
  startRoutine(loading(world->worldNumber));
}

Routine ActiveNewWorld::loading(int32_t worldNumber) {
  float counter = 0;
  while (counter < 1) {
    counter += kLoadingStep;
    if (mainMenuUI && mainMenuUI->fillLoadingImage) mainMenuUI->fillLoadingImage->setFillAmount(counter);
    co_await seconds(kLoadingStepSeconds);
  }
  for (size_t i = 0; i < worlds.size(); ++i)
    if (worlds[i]) worlds[i]->setActive(static_cast<int32_t>(i) == worldNumber);
  if (MainMenuUI* ui = mainMenuUI.get()) {
    if (ui->loading) ui->loading->setActive(false);
    if (ui->fillLoadingImage) ui->fillLoadingImage->setFillAmount(0);
  }
  if (SoundManager* sound = SoundManager::instance.get()) sound->sparckleSound(1);
}

void ActiveNewWorld::unlockWorld() {
  if (Prefs::getInt(GameConstants::unlockNewWorld, kRewardNotGiven) != kRewardNotGiven) return;
  Prefs::setInt(GameConstants::unlockNewWorld, 1);
  GoogleGameCenter::unlockAchievement(GameConstants::achievmentNewWorldUnlock);
  if (ItemsEconomy* economy = ItemsEconomy::instance.get()) economy->SET_GET_TOTAL_GEMS_OF_GAME(kNewWorldGems);
  // The wallet bar shows over the main menu.
  if (MainMenuUI* ui = mainMenuUI.get()) ui->showGems();
}

}  // namespace zestoria
