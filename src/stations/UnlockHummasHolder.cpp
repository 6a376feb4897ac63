#include "stations/UnlockHummasHolder.h"

#include "data/GameConstants.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "stations/HummusHolder.h"

namespace zestoria {
namespace {
constexpr float kDelaySeconds = 0.5f;
int32_t storedCount() { return Prefs::getInt(GameConstants::upgradeHummusMakingCount, 0); }
}  // namespace

void UnlockHummasHolder::awake() { bindInvoke("unlockHolders", &UnlockHummasHolder::unlockHolders); }

void UnlockHummasHolder::start() { invoke("unlockHolders", kDelaySeconds); }

void UnlockHummasHolder::unlockHolders() {
  Log::info(str("value: ", storedCount()));
  // The count is read again at every test, as the shop may have raised it meanwhile.
  for (size_t i = 0; static_cast<int64_t>(i) < storedCount() && i < hummerHolderOnTable.size(); ++i) {
    GameObject* object = hummerHolderOnTable[i].get();
    if (auto* holder = object ? object->getComponent<HummusHolder>() : nullptr) {
      holder->isFree = true;
      holder->isLocked = false;
    }
  }
}

}  // namespace zestoria
