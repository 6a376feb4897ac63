#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "rewards/Achievement.h"

namespace zestoria {

class Text;

// Keeper of the player's statistics and staged achievements, one live copy kept across scene loads
// (a later scene's copy destroys its object). Reserved: it reads and stores nothing yet, and its
// operations do nothing.
class achievementManager final : public Component {
  Z_COMPONENT(achievementManager)
 public:
  // The player's statistics and achievement list.
  struct PlayerData {
    int customer_served = 0;
    int coins_earned = 0;
    int gems_earned = 0;
    int levels_tried = 0;
    int levels_failed = 0;
    int angry_customers = 0;
    int boosts_used = 0;
    int items_burned = 0;
    int items_trashed = 0;
    int customer_likes = 0;
    std::vector<Achievement> achievements;
  };

  static inline Ref<achievementManager> instance;

  Ref<Text> tempText;
  std::map<std::string, std::string> achievementInfo;
  PlayerData data;
  bool isReady = false;
  std::string dataAsJson;

  void awake() override;

  void getLatestData() {}
  void LoadAndStorDataToDevice() {}
  void writeDataOnNewCreateFile() {}
  void LoadAchievementsData() {}
  void saveData() {}
};

}  // namespace zestoria
