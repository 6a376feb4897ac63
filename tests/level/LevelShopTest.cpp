// The restaurant scene's gem shop, opened by the extension offer when the gems are short: its tabs
// and free coins work in the level and refresh the level's own wallet display.
#include <gtest/gtest.h>

#include "data/GameConstants.h"
#include "level/LevelHarness.h"
#include "platform/RecordingAdsService.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "services/AdsUtility.h"

namespace zestoria::test {
namespace {

class LevelShopTest : public LevelTest {
 protected:
  // A time level whose clock ran out short of its coins, with too few gems for the offer.
  void missTimeLevelWithFewGems() {
    storeInt(GameConstants::totalGems, 20);
    LevelRecord record;
    record.time = 30;
    record.rows = LevelRecord::numberedRows(10);
    record.customerTime = 900;
    random().pushInt(36);
    play(record);
    closeGirlPopup();
    seconds(30 + 5 + 1);
    ASSERT_TRUE(gm().isGameCompleted);
  }
  std::string label(const std::string& name) const { return componentOf<Text>(name)->text(); }
};

TEST_F(LevelShopTest, TheOffersShopPaysFreeCoinsIntoTheLevelsDisplayAndItsCloseBringsTheOfferBack) {
  missTimeLevelWithFewGems();
  tapOnScreen("BuyButton");
  seconds(1.5);
  ASSERT_TRUE(isShown("ShopDialogue"));
  EXPECT_EQ(label("ShopGemsText"), "20");

  // A boost too dear for the 20 gems leads to the gems tab.
  tapOnScreen("ShopTab2");
  EXPECT_TRUE(isShown("ShopNoBurnOverlay"));
  tapOnScreen("ShopNoBurnBuy");
  EXPECT_TRUE(isShown("ShopPanel1"));
  EXPECT_EQ(walletGems(), 20);

  tapOnScreen("ShopTab0");
  const int32_t coins = walletCoins();
  tapOnScreen("ShopFreeCoinsButton");
  EXPECT_EQ(GameConstants::checkForWatchVideo, "ShopCheck");
  Services::recordedAds()->endRewardedVideo(AdsUtility::kRewardedPlacement, true);
  frames(2);
  EXPECT_EQ(walletCoins(), coins + 100);
  EXPECT_EQ(label("CoinsText"), std::to_string(coins + 100));

  tapOnScreen("ShopCrossButton");
  random().pushInt(31);
  seconds(0.6);
  EXPECT_FALSE(isShown("ShopLayer"));
  EXPECT_TRUE(isShown("WarningDialogue"));
  EXPECT_EQ(label("WarningPrice"), "31");
}

}  // namespace
}  // namespace zestoria::test
