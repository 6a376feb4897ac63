#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace zestoria {

class GameObject;
class LevelManager;
class UpgradeItems;

// The kitchen upgrade shop of the map. For now what the target screen uses: the cards' refresh at
// Play, whether every card is finished (the upgrade button), whether a card of the current table is
// worth buying (the exclamation mark), its first window and its page arrows, and leaving the shop.
class UpgradeItemsManager final : public Component {
  Z_COMPONENT(UpgradeItemsManager)

 public:
  Ref<LevelManager> levelManager;
  std::vector<Ref<UpgradeItems>> upgradeItems;
  std::vector<Ref<GameObject>> upgradeWindows;  // entry 0 is the window the map opens
  std::vector<Ref<GameObject>> arrows;          // page arrows, each with an Animator

  // Every card re-reads its bought steps.
  void upgradeAllITemStatus();
  // Refreshes the cards in order and stops at the first unfinished one; true for none.
  bool checkIsAllItemsUpgraded();
  // Some unlocked, unfinished card of the loaded level's table costs no more than the coins.
  bool isAnyRecomendationAvailabe() const;
  // Leaves the shop.
  void clickOnContineuButton();
};

}  // namespace zestoria
