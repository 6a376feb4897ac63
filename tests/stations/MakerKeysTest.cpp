// The maker cards' step keys reach the makers' holders, which no shipped scene holds yet: holder n
// opens at its refresh once step n is bought and stays locked while it is not.
#include <gtest/gtest.h>

#include "data/GameConstants.h"
#include "platform/EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "stations/GolGappyHolder.h"
#include "stations/HummusHolder.h"
#include "stations/NanHolder.h"

namespace zestoria::test {
namespace {

class MakerKeysTest : public EngineTest {
 protected:
  template <typename H>
  bool opensAt(int slot) {
    auto* holder = engine.createObject("Holder")->addComponent<H>();
    holder->unlockedNumber = slot;
    holder->isLocked = true;
    holder->isFree = false;
    holder->upgradeItem();
    return !holder->isLocked && holder->isFree;
  }
  template <typename H>
  void expectStepOpensItsHolder(const char* card, const std::string& key) {
    SCOPED_TRACE(card);
    Prefs::setInt(key + "1", 1);
    EXPECT_TRUE(opensAt<H>(1));
    EXPECT_FALSE(opensAt<H>(2));
  }
};

TEST_F(MakerKeysTest, EachMakerCardsStepOpensTheHolderOfItsSlot) {
  expectStepOpensItsHolder<GolGappyHolder>("GolGappy_MakerUpgrade", GameConstants::upgradeGolGappyMaker);
  expectStepOpensItsHolder<HummusHolder>("HummusMakerUpgrade", GameConstants::upgradeHummusMaking);
  expectStepOpensItsHolder<NanHolder>("TandoorUpgrade", GameConstants::upgradeTandoor);
}

}  // namespace
}  // namespace zestoria::test
