// The buffet tables on the map: the buffet button with its arrow and the gifted tickets, the popup's
// tables and their one-time celebrations, the buffet target screen and the tickets popup.
#include <gtest/gtest.h>

#include <string>

#include "data/ItemsEconomy.h"
#include "menus/MenuHarness.h"
#include "platform/ParticleEffect.h"

namespace zestoria::test {
namespace {

class BuffetTablesTest : public MenuTest {
 protected:
  static void open(int level) {
    Prefs::setInt("LevelNumber" + std::to_string(level), 1);
    if (level % 7 == 0) Prefs::setInt("LevelNumberDailyBonus" + std::to_string(level), 1);  // wheel offered already
  }
  void onTheMap() {
    returningPlayer();
    Prefs::setInt("firstTimeGiveAssets", 1);
    Prefs::setInt(GameConstants::totalEnergy, 5);
    loadMenu();
    skipSplash();
  }
  static int32_t tickets() { return ItemsEconomy::instance->SET_GET_TOTAL_TICKETS_OF_GAME(); }
  void openBuffetPopup() {
    tapOnScreen("BuffetButton");
    stepSeconds(0.9);
  }
  // The buffet target screen of a table, opened as the map opens it.
  void buffetScreenOf(int level) {
    ItemsEconomy::instance->initializeData(level, 1);
    map().showTargetScreenBuffet();
    stepSeconds(0.5);
  }
  bool celebrating(int table) const {
    const std::string k = std::to_string(table);
    return isShown("BuffetParticles" + k) && object("BuffetParticles" + k)->getComponent<ParticleEffect>()->isPlaying();
  }
};

TEST_F(BuffetTablesTest, LevelElevenShowsTheButtonPointsAtItAndGiftsThreeTicketsOnce) {
  onTheMap();
  EXPECT_FALSE(isShown("BuffetButton"));
  EXPECT_EQ(tickets(), 0);

  open(11);
  nextRun();
  skipSplash();
  EXPECT_TRUE(isShown("BuffetButton"));
  EXPECT_TRUE(isShown("PointingArrowBuffetButton"));
  EXPECT_EQ(tickets(), 3);
  EXPECT_EQ(label("TicketsText"), "x3");

  nextRun();
  skipSplash();
  EXPECT_EQ(tickets(), 3);
  EXPECT_TRUE(isShown("PointingArrowBuffetButton"));

  openBuffetPopup();
  EXPECT_FALSE(isShown("PointingArrowBuffetButton"));
  nextRun();
  skipSplash();
  EXPECT_FALSE(isShown("PointingArrowBuffetButton"));
  EXPECT_EQ(tickets(), 3);
}

// Each table whose level is open celebrates a second after the popup shows, once for ever; the
// others keep their locked look.
TEST_F(BuffetTablesTest, OpenTablesCelebrateOnceASecondAfterThePopupShows) {
  open(11);
  open(31);
  onTheMap();
  openBuffetPopup();
  EXPECT_TRUE(isShown("BuffetLock1"));
  EXPECT_FALSE(celebrating(1));
  stepSeconds(0.2);
  for (int table : {1, 2}) {
    EXPECT_FALSE(isShown("BuffetLock" + std::to_string(table))) << table;
    EXPECT_TRUE(celebrating(table)) << table;
  }
  for (int table : {3, 4, 5}) {
    EXPECT_TRUE(isShown("BuffetLock" + std::to_string(table))) << table;
    EXPECT_FALSE(celebrating(table)) << table;
  }
  EXPECT_EQ(Prefs::getInt("isLevel18BuffetOpen"), 1);
  EXPECT_FALSE(Prefs::hasKey("isLevel44BuffetOpen"));

  tapOnScreen("BuffetClose");
  stepSeconds(0.3);
  EXPECT_FALSE(isShown("BuffetLayer"));
  openBuffetPopup();
  stepSeconds(1.5);
  for (int table : {1, 2}) {
    EXPECT_FALSE(isShown("BuffetLock" + std::to_string(table))) << table;
    EXPECT_FALSE(isShown("BuffetParticles" + std::to_string(table))) << table;
  }
  EXPECT_TRUE(isShown("BuffetLock3"));
}

TEST_F(BuffetTablesTest, WithoutTicketsTheBuffetScreenOffersTicketsInsteadOfPlay) {
  open(11);
  Prefs::setInt("isTicket3Gifted", 1);
  Prefs::setInt("is3TicketsGifted", 1);
  Prefs::setInt(GameConstants::customerServedTable3, 7);
  onTheMap();
  buffetScreenOf(148);
  EXPECT_EQ(label("BuffetTicketsText"), "x0");
  EXPECT_EQ(label("BuffetBestText"), "7");
  EXPECT_TRUE(isShown("BuffetGetTicketsButton"));
  EXPECT_FALSE(isShown("BuffetTargetPlayButton"));
  EXPECT_FALSE(isShown("BuffetTargetContent"));

  tapOnScreen("BuffetGetTicketsButton");
  stepSeconds(1);
  EXPECT_TRUE(isShown("TicketsPopup"));
  EXPECT_TRUE(isShown("RewardedTicketButton"));
  tapOnScreen("TicketsClose");
  stepSeconds(0.3);
  EXPECT_FALSE(isShown("TicketsLayer"));

  // With a ticket the screen shows Play again, and another table its own best count.
  ItemsEconomy::instance->SET_GET_TOTAL_TICKETS_OF_GAME(1);
  tapOnScreen("BuffetTargetCloseButton");
  stepSeconds(0.5);
  buffetScreenOf(146);
  EXPECT_EQ(label("BuffetTicketsText"), "x1");
  EXPECT_EQ(label("BuffetBestText"), "0");
  EXPECT_TRUE(isShown("BuffetTargetPlayButton"));
  EXPECT_FALSE(isShown("BuffetGetTicketsButton"));
}

// The gifted tickets' hint shows by itself on the first buffet screen once level 11 is open, for
// 5 s; the other hints show on their buttons, alone, for 2 s.
TEST_F(BuffetTablesTest, TheGiftedTicketsHintShowsOnceForFiveSecondsAndTheOthersForTwo) {
  open(11);
  onTheMap();
  buffetScreenOf(146);
  EXPECT_TRUE(isShown("BuffetTargetContent"));
  EXPECT_TRUE(isShown("BuffetHint3"));
  EXPECT_EQ(Prefs::getInt("is3TicketsGifted"), 1);
  stepSeconds(4.3);
  EXPECT_TRUE(isShown("BuffetHint3"));
  stepSeconds(0.3);
  EXPECT_FALSE(isShown("BuffetTargetContent"));

  struct Case {
    const char* button;
    const char* hint;
  };
  for (const Case& c : {Case{"BuffetTicketsHintButton", "BuffetHint1"}, Case{"BuffetBestHintButton", "BuffetHint2"},
                        Case{"BuffetRuleHintButton", "BuffetHint0"}}) {
    tapOnScreen(c.button);
    EXPECT_TRUE(isShown(c.hint)) << c.button;
    EXPECT_FALSE(isShown("BuffetHint3")) << c.button;
    stepSeconds(1.9);
    EXPECT_TRUE(isShown("BuffetTargetContent")) << c.button;
    stepSeconds(0.2);
    EXPECT_FALSE(isShown("BuffetTargetContent")) << c.button;
  }

  // A tap on the panel closes it at once.
  tapOnScreen("BuffetTicketsHintButton");
  tapOnScreen("BuffetTargetContent");
  EXPECT_FALSE(isShown("BuffetTargetContent"));

  tapOnScreen("BuffetTargetCloseButton");
  stepSeconds(0.5);
  buffetScreenOf(147);
  EXPECT_FALSE(isShown("BuffetTargetContent"));
}

}  // namespace
}  // namespace zestoria::test
