// The tandoor, its naan and naan holders on a hand-built counter in an Indian level: taps that start
// a making or are ignored, the naan per tier and where they go, the instant boost, the flip-book's
// pace, serving that frees the holder without restarting the oven, and a naan that is never paid twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/Customer.h"
#include "level/LevelHarness.h"
#include "level/Tutorial.h"
#include "platform/Image.h"
#include "platform/RecordingAudioService.h"
#include "platform/Services.h"
#include "services/SoundManager.h"
#include "stations/IndianDishesHolderManager.h"
#include "stations/Nan.h"
#include "stations/NanHolder.h"
#include "stations/Tandoor.h"

namespace zestoria::test {
namespace {

// Written to TIMER_OF_TANDOOR by build(), so waits for a making allow kMakingSeconds + 1 seconds.
// With the four entries of kFrames it gives 5 / 4 = 1.25 s a frame, which the flip-book test's
// times depend on; changing either constant means reworking those times.
constexpr int kMakingSeconds = 5;
const std::vector<std::string> kFrames = {"bake0", "bake1", "bake2", "bake3"};

class TandoorTest : public LevelTest {
 protected:
  // An Indian level whose customers want the given rows and never lose patience, with a tandoor of
  // `holders` free naan holders beside it.
  void build(int holders, std::vector<std::vector<std::string>> rows = {{"A1"}}) {
    ItemsEconomy::instance->set(ItemsEconomy::Property::TIMER_OF_TANDOOR, kMakingSeconds);
    LevelRecord record;
    record.rows = std::move(rows);
    record.customerTime = 900;
    play(record);
    closeGirlPopup();

    hub_ = GameObject::create("TestNanHub")->addComponent<IndianDishesHolderManager>();
    for (int i = 0; i < holders; ++i) {
      auto* h = GameObject::create("TestNanHolder" + std::to_string(i))->addComponent<NanHolder>();
      h->transform().setPosition({100.0f * static_cast<float>(i), 0, 0});
      holders_.push_back(h);
      // The same holders go into both lists in the same order: the oven reaches them through the
      // hub, the tests by index through holders_.
      hub_->nanHolder.push_back(h);
    }
    // The template for baked naan. It stays inactive, and its fields are filled in here because
    // the parked naan are expected to show one of these sprites, "nan2" at the top tier.
    GameObject* naan = GameObject::create("TestNan");
    naan->addComponent<Image>();
    auto* n = naan->addComponent<Nan>();
    n->gameManager = &gm();
    n->isClickable = true;
    n->upgradedImage = {"nan0", "nan1", "nan2"};
    naan->setActive(false);

    GameObject* oven = GameObject::create("TestTandoor");
    oven->addComponent<Image>();
    tandoor_ = oven->addComponent<Tandoor>();
    tandoor_->isClickable = true;
    // Lets the oven show without a stored unlock key. The unlock test turns it off again so that
    // the key decides.
    tandoor_->byDefaultUnlock = true;
    tandoor_->indianDishesHolderManager = hub_;
    tandoor_->nan = naan;
    tandoor_->nanAnimationImages = kFrames;
    tandoor_->upgradeImage = {"tandoor0", "tandoor1", "tandoor2"};
    GameObject* inside = GameObject::create("TestNanInTandoor", oven);
    inside->addComponent<Image>();
    inside->setActive(false);
    tandoor_->nanInTandoor = inside;
    GameObject* timer = GameObject::create("TestTandoorTimer", oven);
    GameObject::create("Fill", timer)->addComponent<Image>();
    timer->setActive(false);
    tandoor_->timer = timer;
  }

  // Gives null for an empty holder, so a test can check for "nothing parked" without touching a
  // missing object.
  Nan* parkedOn(int i) const {
    GameObject* item = holders_[static_cast<size_t>(i)]->nanOnPlace.get();
    return item ? item->getComponent<Nan>() : nullptr;
  }
  // Taps the oven and runs until its naan have landed.
  void bake() {
    tandoor_->OnPointerClick();
    // An ASSERT in a helper leaves only the helper, so after a timeout the calling test goes on
    // with its failure recorded; most callers then check parkedOn() for null themselves.
    ASSERT_TRUE(waitFor([&] { return !tandoor_->isWorking; }, kMakingSeconds + 1));
    // isWorking drops before the naan have finished flying, so the wait goes on until they rest in
    // their holders.
    seconds(0.2 + 0.3 + 0.1);
  }
  // True if one of the clips was played after the counter stood at `since`. The recorder may hold
  // fewer effects than it has counted, so `skip` is how many are gone from the front: with 70
  // played and 64 kept, skip is 6, and since = 68 starts at index 62, the last two. The comparison
  // comes before the subtraction because size_t would wrap below zero.
  static bool played(const std::vector<std::string>& clips, size_t since) {
    const auto& effects = Services::recordedAudio()->effects;
    const size_t skip = Services::recordedAudio()->effectsPlayed - effects.size();
    for (size_t i = since > skip ? since - skip : 0; i < effects.size(); ++i)
      if (std::find(clips.begin(), clips.end(), effects[i].clip) != clips.end()) return true;
    return false;
  }
  std::string insideSprite() const { return tandoor_->nanInTandoor->getComponent<Image>()->sprite(); }

  // Null or empty until build() has run, so each test calls build() before it touches them.
  IndianDishesHolderManager* hub_ = nullptr;
  std::vector<NanHolder*> holders_;
  Tandoor* tandoor_ = nullptr;
};

// Each case leaves just one reason to refuse the tap: "Working" stays clickable, and
// "NotClickable" is idle.
struct IgnoredTap {
  const char* name;
  bool working, clickable;
};
class IgnoredTapTest : public TandoorTest, public ::testing::WithParamInterface<IgnoredTap> {};

TEST_P(IgnoredTapTest, ATapOnAWorkingOrUnclickableOvenDoesNothingAndIsSilent) {
  build(1);
  // This tap has to start a making, so it comes before isClickable is overwritten. The frame that
  // follows lets its effects be counted before `before` is read.
  if (GetParam().working) tandoor_->OnPointerClick();
  tandoor_->isClickable = GetParam().clickable;
  frames(1);
  const size_t before = Services::recordedAudio()->effectsPlayed;
  tandoor_->OnPointerClick();
  frames(1);
  EXPECT_EQ(Services::recordedAudio()->effectsPlayed, before);
  EXPECT_EQ(tandoor_->isWorking, GetParam().working);
  // Only the idle case checks the timer, since a making in progress may rightly show it.
  if (!GetParam().working) {
    EXPECT_FALSE(tandoor_->timer->activeSelf());
  }
}

INSTANTIATE_TEST_SUITE_P(Taps, IgnoredTapTest,
                         ::testing::Values(IgnoredTap{"Working", true, true}, IgnoredTap{"NotClickable", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TandoorTest, TheTopTierBakesThreeNaanOneFreeHolderParksTheFirstAndTheOthersGo) {
  // The step-2 key alone is enough for the top tier; the step-1 key is left unset.
  storeInt(GameConstants::upgradeTandoor + "2", 1);
  build(1);
  tandoor_->upgradeItem();
  EXPECT_EQ(tandoor_->nanToMake, 3);
  EXPECT_EQ(tandoor_->getComponent<Image>()->sprite(), "tandoor2");
  tandoor_->OnPointerClick();
  EXPECT_TRUE(tandoor_->nanInTandoor->activeSelf());
  ASSERT_TRUE(waitFor([&] { return !tandoor_->isWorking; }, kMakingSeconds + 1));
  // Taken as soon as the making ends, while the third naan still exists. A Ref can be asked
  // alive() after the object is destroyed, which a raw pointer could not survive.
  const Ref<GameObject> last = tandoor_->nanClone;
  frames(1);
  EXPECT_FALSE(tandoor_->nanInTandoor->activeSelf());
  EXPECT_FALSE(last.alive()) << "the third naan found no holder";
  Nan* parked = parkedOn(0);
  ASSERT_NE(parked, nullptr);
  EXPECT_EQ(parked->getComponent<Image>()->sprite(), "nan2");
  seconds(0.6);
  EXPECT_EQ(parked->gameObject()->parent(), holders_[0]->gameObject()) << "it lands in its holder";
  // Naan without a holder must not stay behind as children of the oven, so the children that carry
  // a Nan are counted.
  int naanLeft = 0;
  for (GameObject* child : tandoor_->gameObject()->children()) naanLeft += child->getComponent<Nan>() ? 1 : 0;
  EXPECT_EQ(naanLeft, 0);
}

// Shown by its unlock key; the celebration (particles and the upgrade sound) comes once in the game.
TEST_F(TandoorTest, TheOvenShowsOnlyWithItsUnlockKeyAndCelebratesOnce) {
  build(1);
  tandoor_->byDefaultUnlock = false;
  GameObject* particles = GameObject::create("TestTandoorParticles");
  particles->setActive(false);
  tandoor_->unlockParticles = particles;
  // The unlock key ends in the object's own name, so this text must match the name build() gives
  // the oven.
  const std::string key = GameConstants::unlockItemsStatus + "TestTandoor";
  tandoor_->upgradeItem();
  EXPECT_FALSE(tandoor_->gameObject()->activeSelf());
  EXPECT_FALSE(particles->activeSelf());

  storeInt(key, 1);
  const size_t before = Services::recordedAudio()->effectsPlayed;
  tandoor_->upgradeItem();
  EXPECT_TRUE(tandoor_->gameObject()->activeSelf());
  EXPECT_TRUE(particles->activeSelf());
  EXPECT_TRUE(played({SoundManager::instance->upgradeItem}, before));
  // A second key, the unlock key plus a suffix, remembers that the celebration was shown; the last
  // refresh below stays quiet because of it.
  EXPECT_EQ(storedInt(key + GameConstants::unlockItemsStatusParticles), 1);

  // Hidden by hand, so that a repeated celebration would show up as the particles turning active
  // again.
  particles->setActive(false);
  const size_t again = Services::recordedAudio()->effectsPlayed;
  tandoor_->upgradeItem();
  EXPECT_FALSE(particles->activeSelf());
  EXPECT_FALSE(played({SoundManager::instance->upgradeItem}, again));
}

TEST_F(TandoorTest, InstantCookEndsTheMakingOnTheNextFrameWithTheSparkle) {
  build(1);
  tandoor_->activeInstantCooking();
  const size_t before = Services::recordedAudio()->effectsPlayed;
  tandoor_->OnPointerClick();
  // Two frames are far less than the five seconds of a normal making, so only the boost can have
  // ended it.
  frames(2);
  EXPECT_FALSE(tandoor_->isWorking);
  EXPECT_TRUE(played(SoundManager::instance->sparckles, before));
  EXPECT_NE(parkedOn(0), nullptr);
}

TEST_F(TandoorTest, FiveSecondsOverFourFramesShowsAFrameEveryOneAndAQuarterSeconds) {
  build(1);
  tandoor_->OnPointerClick();
  frames(1);
  EXPECT_EQ(insideSprite(), "bake0");
  // Frames change at 1.25, 2.5 and 3.75 s, and the times sit 0.05 s to either side of each change.
  // For example 1.2 / 1.25 is below 1 and still shows bake0, while 1.3 / 1.25 is above 1 and shows
  // bake1.
  const std::vector<std::pair<double, const char*>> checks = {
      {1.2, "bake0"}, {1.3, "bake1"}, {2.45, "bake1"}, {2.55, "bake2"}, {3.7, "bake2"}, {3.8, "bake3"}, {4.9, "bake3"}};
  // One frame has already run since the tap, so the first step is 1.2 - 1/60 s and every time in
  // the table counts from the tap.
  double at = 1.0 / 60;
  for (const auto& [when, frame] : checks) {
    seconds(when - at);
    at = when;
    EXPECT_EQ(insideSprite(), frame) << "at " << when << " s";
  }
}

TEST_F(TandoorTest, ServingANaanFreesItsHolderAndLeavesTheOvenIdle) {
  build(1);
  bake();
  Nan* parked = parkedOn(0);
  ASSERT_NE(parked, nullptr);
  // Serving destroys the naan, so `parked` must not be used after the next frame; the Ref is what
  // tells that it has gone.
  const Ref<GameObject> naan(parked->gameObject());
  parked->onServingAction();
  frames(1);
  EXPECT_TRUE(holders_[0]->isFree);
  EXPECT_EQ(holders_[0]->nanOnPlace.get(), nullptr);
  EXPECT_FALSE(naan.alive());
  EXPECT_FALSE(tandoor_->isWorking);
}

TEST_F(TandoorTest, EveryPlacementSendsTheNaanClickTutorialId) {
  build(2);
  // Step 1 bakes two naan and build(2) gives each a holder, so one making causes two placements
  // and two requests.
  storeInt(GameConstants::upgradeTandoor + "1", 1);
  tandoor_->upgradeItem();
  // Counted before and after, because starting the level may already have requested tutorial ids.
  const int before = static_cast<int>(std::count(Tutorial::instance->requestedIds.begin(), Tutorial::instance->requestedIds.end(),
                                                 std::string("D1_2_Click")));
  bake();
  const int after = static_cast<int>(std::count(Tutorial::instance->requestedIds.begin(), Tutorial::instance->requestedIds.end(),
                                                std::string("D1_2_Click")));
  EXPECT_EQ(after - before, 2);
}

TEST_F(TandoorTest, ASentNaanIgnoresTapsAndAutomaticServing) {
  build(1, {{"D1_2"}, {"D1_2"}});
  bake();
  // Both customers must be waiting with their patience timers running, or the second could not
  // have taken the naan and the last check would prove nothing.
  ASSERT_TRUE(waitFor([&] {
    int waiting = 0;
    for (Customer* c : seated()) waiting += c->isWaiting && !c->timerCoroutineOfCustomer.isNull() ? 1 : 0;
    return waiting >= 2;
  }));
  Nan* naan = parkedOn(0);
  ASSERT_NE(naan, nullptr);
  naan->onPointerClick();
  ASSERT_TRUE(naan->isSentToCustomer);
  naan->onPointerClick();
  // Switched on so that a missing boost cannot be the reason the automatic serving does nothing;
  // only isSentToCustomer is left to stop it.
  naan->isAutoServeOn = true;
  naan->serveNanAuto();
  EXPECT_TRUE(naan->idOfProduct.empty()) << "the naan named itself again";
  EXPECT_TRUE(someoneWaitsFor("D1_2")) << "a second customer was given the same naan";
}

}  // namespace
}  // namespace zestoria::test
