#include <gtest/gtest.h>

#include "menus/MenuHarness.h"
#include "rewards/SetProfileValues.h"
#include "rewards/achievementManager.h"

namespace zestoria::test {
namespace {

class AchievementRecordsTest : public MenuTest {};

TEST_F(AchievementRecordsTest, OneManagerOutlivesTheMenuLoadsAndLaterCopiesDestroyTheirObjects) {
  achievementManager::instance = {};  // none from another test's engine
  returningPlayer();
  loadMenu();
  achievementManager* first = achievementManager::instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "AchievementManager");
  loadMenu();  // the menu's layout brings a second copy
  EXPECT_EQ(achievementManager::instance.get(), first);
  int managers = 0;
  for (auto* m : engine.findObjectsOfType<achievementManager>()) managers += m->gameObject()->isDestroying() ? 0 : 1;
  EXPECT_EQ(managers, 1);
  // The profile dialog sits in the achievements dialog the settings fan opens.
  EXPECT_NE(object("AchievementsDialogue")->getComponent<SetProfileValues>(), nullptr);
}

}  // namespace
}  // namespace zestoria::test
