#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace zestoria {

class GameObject;
class Text;

// The profile dialog with the player's statistics and achievements. Reserved: nothing fills it
// yet, and its operations do nothing (two only wait).
class SetProfileValues final : public Component {
  Z_COMPONENT(SetProfileValues)

 public:
  struct AchievementsTextStory {
    std::vector<std::string> achievement_Text_Story;
  };

  Ref<Text> customer_served, coins_earned, gems_earned, levels_tried, levels_failed, angry_customers, boosts_used,
      items_burned, items_trashed, customer_likes;
  std::string trophyImage;  // sprite
  Ref<Text> diamondText;
  Ref<GameObject> position1, position2;
  Ref<Text> notificationText, notificationInDialogueText;
  std::vector<Ref<GameObject>> achievements, gems;
  std::vector<std::string> leftTargetText, rightTargetText;
  Ref<GameObject> StatsButton;

  // The map controller calls it when it is enabled.
  void updateNotificationText() {}
  void btnCollectReward(int achievementNo) {}
  void CheckingAchievementCollectionNo(int achievementNo) {}
  void hideExtraThings(int achievementNo) {}
  void showBarFillingValue(int index, int targetValue) {}

  Routine startAnimation();               // waits one frame
  Routine waitForAnim(int achievementNo);  // waits 1 s
};

}  // namespace zestoria
