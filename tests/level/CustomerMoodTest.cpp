// The figure's moods as its visit goes on, in the order the animator plays them, and its voices.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/GameConstants.h"
#include "level/Customer.h"
#include "level/CustomerMoodAnimator.h"
#include "level/LevelHarness.h"
#include "platform/RecordingAudioService.h"
#include "platform/Services.h"
#include "platform/SkeletonAnimation.h"
#include "services/SoundManager.h"

namespace zestoria::test {
namespace {

class CustomerMoodTest : public LevelTest {
 protected:
  struct Mood {
    std::string animation;
    int drawingOrder;
    bool looping;
    double since;  // level time
  };
  static SkeletonAnimation& skeleton(Customer& c) { return *c.CustAnimation->getComponent<SkeletonAnimation>(); }
  // Runs frames until `done`, noting each change of the figure's animation.
  template <typename F>
  std::vector<Mood> watch(Customer& c, F done) {
    std::vector<Mood> moods;
    for (int n = 0; n < 60 * 60 && !done(); ++n) {
      const Mood now{skeleton(c).animationName(), skeleton(c).sortingOrder, skeleton(c).looping(), levelTime()};
      if (moods.empty() || moods.back().animation != now.animation) moods.push_back(now);
      frames(1);
    }
    return moods;
  }
  static std::vector<std::string> names(const std::vector<Mood>& moods) {
    std::vector<std::string> out;
    for (const Mood& m : moods) out.push_back(m.animation);
    return out;
  }
  // A level of single-dish customers with 10 s of patience each.
  void playSingleDishes(int rows) {
    LevelRecord record;
    record.rows = std::vector<std::vector<std::string>>(static_cast<size_t>(rows), {"A1"});
    record.customerTime = 30;
    play(record);
    frames(1);
  }
};

// Served within its patience: it walks in (drawn low), idles at its seat (drawn high), waits and is
// sad as its bar drains, is happy once at payment and walks out. The idle in between is the one the
// walk-in scheduled 8 s after it began, which no later mood cancels.
TEST_F(CustomerMoodTest, AServedCustomersMoodsInOrder) {
  playSingleDishes(1);
  Customer& c = *pool()[0];
  std::vector<Mood> moods = watch(c, [&] { return c.isSadPlayed; });
  ASSERT_FALSE(c.isAngery);
  serve(servable("A1", 40));
  for (const Mood& m : watch(c, [&] { return !c.isSent; }))
    if (moods.back().animation != m.animation) moods.push_back(m);
  EXPECT_EQ(names(moods), (std::vector<std::string>{"", "walk", "idle", "waiting", "sad", "happy", "idle", "walk"}));
  ASSERT_EQ(moods.size(), 8u);
  EXPECT_EQ(moods[1].drawingOrder, CustomerMoodAnimator::kWalkingOrder);
  EXPECT_EQ(moods[2].drawingOrder, CustomerMoodAnimator::kIdleOrder);
  EXPECT_EQ(moods[7].drawingOrder, CustomerMoodAnimator::kWalkingOrder);
  EXPECT_FALSE(moods[5].looping);  // happy plays once
}

// Out of patience: the angry animation loops until the walk out; the second visit of the figure in
// the scene shows no waiting or sad animation.
TEST_F(CustomerMoodTest, AnAngryCustomerStaysAngryUntilItWalksOutAndMoodsPlayOncePerFigure) {
  playSingleDishes(6);
  Customer& first = *pool()[0];
  const std::vector<Mood> firstVisit = watch(first, [&] { return !first.isSent && levelTime() > 5; });
  // The walk-in's idle follow-up (8 s after it began) comes between sad and angry.
  EXPECT_EQ(names(firstVisit), (std::vector<std::string>{"", "walk", "idle", "waiting", "sad", "idle", "angry", "walk"}));
  ASSERT_EQ(firstVisit.size(), 8u);
  EXPECT_TRUE(firstVisit[6].looping);
  EXPECT_GE(firstVisit[7].since - firstVisit[6].since, 5.0);  // 3.5 s to collect, 1.6 s to leave
  EXPECT_TRUE(first.isWaitPlayed && first.isSadPlayed);

  // It walked out before the opening's last send at 24 s, which brings it again.
  untilLevelTime(24);
  ASSERT_TRUE(first.isSent);
  const std::vector<std::string> secondVisit = names(watch(first, [&] { return first.timeOfCustomer <= 0; }));
  EXPECT_EQ(std::count(secondVisit.begin(), secondVisit.end(), "waiting"), 0);
  EXPECT_EQ(std::count(secondVisit.begin(), secondVisit.end(), "sad"), 0);
}

// The figure's tag picks its voice in the sound manager's lists; an unknown tag is silent. Every
// paying customer counts in the lifetime served total.
TEST_F(CustomerMoodTest, TheTagPicksTheVoice) {
  struct Case {
    const char* tag;
    int hello, happy, angry;  // -1: silent
  };
  for (Case c : {Case{"customer1", 0, 0, 0}, Case{"customer7", 1, 6, 6}, Case{"customer8", 6, 1, 1},
                 Case{"stranger", -1, -1, -1}}) {
    SCOPED_TRACE(c.tag);
    playSingleDishes(1);
    Customer& customer = *pool()[0];
    customer.CustAnimation->setTag(c.tag);
    const int servedBefore = storedInt(GameConstants::totalCustomersServed);
    Services::recordedAudio()->effects.clear();
    untilLevelTime(25);  // in, out of patience, paid, gone
    std::vector<std::string> played;
    for (const auto& e : Services::recordedAudio()->effects) played.push_back(e.clip);
    const SoundManager& sounds = *SoundManager::instance;
    auto count = [&](const std::vector<std::string>& list, int index) {
      return index < 0 ? 0 : std::count(played.begin(), played.end(), list[static_cast<size_t>(index)]);
    };
    auto anyOf = [&](const std::vector<std::string>& list) {
      return std::count_if(played.begin(), played.end(),
                           [&](const std::string& clip) { return std::find(list.begin(), list.end(), clip) != list.end(); });
    };
    EXPECT_EQ(count(sounds.cusSayHello, c.hello), c.hello < 0 ? 0 : 1);
    EXPECT_EQ(count(sounds.custAngry, c.angry), c.angry < 0 ? 0 : 2);  // at half time and at the end
    EXPECT_EQ(count(sounds.custHappy, c.happy), c.happy < 0 ? 0 : 1);
    EXPECT_EQ(anyOf(sounds.cusSayHello) + anyOf(sounds.custAngry) + anyOf(sounds.custHappy), c.hello < 0 ? 0 : 4);
    EXPECT_EQ(storedInt(GameConstants::totalCustomersServed), servedBefore + 1);
  }
}

}  // namespace
}  // namespace zestoria::test
