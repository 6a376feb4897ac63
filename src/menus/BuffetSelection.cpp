/*
 * Goes through the buffet table rows each time the popup is enabled and either hides what an
 * earlier celebration left or schedules a new one. One index ties the parts together: it picks the
 * row, the name of the delayed call, the locked look and the effect. What has been celebrated is
 * kept in Prefs, not in this object.
 */
#include "menus/BuffetSelection.h"

#include <iterator>
#include <string>

#include "data/GameConstants.h"
#include "menus/BuffetTables.h"
#include "platform/GameObject.h"
#include "platform/ParticleEffect.h"
#include "platform/Prefs.h"

namespace zestoria {
namespace {

constexpr float kCelebrationDelaySeconds = 1.0f;
const char* const kCelebrations[] = {"UnlockBuffetLevel1", "UnlockBuffetLevel2", "UnlockBuffetLevel3",
                                     "UnlockBuffetLevel4", "UnlockBuffetLevel5"};
// A sixth table row stops the build here until it has a name; it then also needs a binding and a
// handler.
static_assert(std::size(kCelebrations) == BuffetTables::kTables.size());

// A list shorter than the tables, or an empty slot, gives null, which the callers skip.
GameObject* entry(const std::vector<Ref<GameObject>>& list, size_t index) {
  return index < list.size() ? list[index].get() : nullptr;
}

void setActive(GameObject* object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

BuffetSelection::BuffetSelection() {
  bindInvoke(kCelebrations[0], &BuffetSelection::UnlockBuffetLevel1);
  bindInvoke(kCelebrations[1], &BuffetSelection::UnlockBuffetLevel2);
  bindInvoke(kCelebrations[2], &BuffetSelection::UnlockBuffetLevel3);
  bindInvoke(kCelebrations[3], &BuffetSelection::UnlockBuffetLevel4);
  bindInvoke(kCelebrations[4], &BuffetSelection::UnlockBuffetLevel5);
}

void BuffetSelection::onEnable() {
  for (size_t k = 0; k < BuffetTables::kTables.size(); ++k) {
    const BuffetTableRow& table = BuffetTables::kTables[k];
    if (Prefs::getInt(GameConstants::levelNumber + std::to_string(table.celebrationLevel)) != 1) continue;
    if (Prefs::hasKey(table.celebratedFlag)) {
      setActive(entry(ParticlesList, k), false);
      setActive(entry(UnlockedItems, k), false);
    } else {
      // Stored when the call is scheduled, so enabling the popup again within the delay takes the
      // branch above and schedules nothing more.
      Prefs::setInt(table.celebratedFlag, 1);
      invoke(kCelebrations[k], kCelebrationDelaySeconds);
    }
  }
}

void BuffetSelection::UnlockBuffetLevel1() { celebrate(0); }
void BuffetSelection::UnlockBuffetLevel2() { celebrate(1); }
void BuffetSelection::UnlockBuffetLevel3() { celebrate(2); }
void BuffetSelection::UnlockBuffetLevel4() { celebrate(3); }
void BuffetSelection::UnlockBuffetLevel5() { celebrate(4); }

void BuffetSelection::celebrate(size_t table) {
  // Done before the effect is looked up, so a table without an effect still loses its locked look.
  setActive(entry(UnlockedItems, table), false);
  GameObject* effect = entry(ParticlesList, table);
  if (!effect) return;
  effect->setActive(true);
  if (ParticleEffect* particles = effect->getComponent<ParticleEffect>()) particles->play();
}

}  // namespace zestoria
