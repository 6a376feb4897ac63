// The mixing sauce sources: the paratha sauce hands out its portion when its mix is done, after a
// time set by its tier (none under the instant-cooking boost); the mandi sauce at once on every tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Prefs.h"
#include "platform/RecordingAudioService.h"
#include "platform/Services.h"
#include "serving/AdOn4_3.h"
#include "serving/AdOn4_4.h"
#include "serving/MandiPlate.h"
#include "serving/PlatesTest.h"
#include "serving/PrathaPlate.h"
#include "serving/SauceManager.h"
#include "services/SoundManager.h"

namespace zestoria::test {
namespace {

using GC = GameConstants;

class MixingSourcesTest : public PlatesTest {
 protected:
  void SetUp() override {
    PlatesTest::SetUp();
    playScene();
  }

  // A mixing source on the counter with its bowl layer and mixer, wired as the scene wires one.
  template <typename S>
  S* makeSource(const std::string& name) {
    GameObject* object = GameObject::create(name);
    object->transform().setLocalPosition({0, -100, 0});
    object->addComponent<Image>("BOWL");
    auto* source = object->addComponent<S>();
    source->sauceManager = gm().sauceManager;
    gm().sauceManager->sauces.push_back(source);
    source->nameOfItem = name;
    source->isClickable = true;
    source->byDefaultUnlock = true;
    source->sauceUpgrade2PlateImage = {"SAUCE@0", "SAUCE@1", "SAUCE@2"};
    source->sauceRawImage = {"BOWL", "BOWL", "BOWL"};
    source->mixAnimation1 = {"BOWL_MIX@0", "SAUCE_MIX@0", "MIXER@0"};
    source->mixAnimation2 = {"BOWL_MIX@1", "SAUCE_MIX@1", "MIXER@1"};
    source->mixAnimation3 = {"BOWL_MIX@2", "SAUCE_MIX@2", "MIXER@2"};
    source->mixAnimation = {"", "", ""};
    GameObject* layer = GameObject::create(name + "Mix", object);
    layer->addComponent<Image>("SAUCE_MIX@0")->setAlpha(0);
    source->mixSauce = layer;
    GameObject* mixer = GameObject::create(name + "Mixer", object);
    mixer->addComponent<Image>("MIXER@0");
    mixer->addComponent<Animator>()->setEnabled(false);
    mixer->setActive(false);
    source->mixer = mixer;
    return source;
  }

  PrathaPlate* prathaWithKabab() {
    PrathaPlate* plate = addPlate(&PlateManager::prathaPlates, "Pratha");
    plate->isMainItemPlaced = plate->isKababPlaced = true;
    return plate;
  }

  static void setTier(const std::string& prefix, int tier) {
    Prefs::deleteKey(prefix + "1");
    Prefs::deleteKey(prefix + "2");
    if (tier > 0) storeInt(prefix + std::to_string(tier), 1);
  }

  // Effects played from these clips so far.
  static int played(const std::vector<std::string>& clips) {
    const auto& effects = Services::recordedAudio()->effects;
    return static_cast<int>(std::count_if(effects.begin(), effects.end(), [&](const RecordingAudioService::Effect& e) {
      return std::find(clips.begin(), clips.end(), e.clip) != clips.end();
    }));
  }
  // Children of a portion that stay with it.
  static size_t keptChildren(GameObject* portion) {
    const auto& children = portion->children();
    return static_cast<size_t>(
        std::count_if(children.begin(), children.end(), [](GameObject* c) { return !c->isDestroying(); }));
  }
  static int chops() { return played({SoundManager::instance->chopping}); }
  static int sparkles() { return played(SoundManager::instance->sparckles); }
};

// Tier 0 mixes for 2 s, tiers 1 and 2 for 1 s; the portion shows the tier's plate picture and takes
// slot 2 of the paratha plate. The mix shows the tier's pictures and runs the mixer, which goes away
// when the mix ends.
TEST_F(MixingSourcesTest, TheParathaSauceComesWhenTheMixOfItsTierIsDone) {
  struct Case {
    int tier;
    double mixSeconds;
  };
  for (const Case c : {Case{0, 2.0}, Case{1, 1.0}, Case{2, 1.0}}) {
    SCOPED_TRACE(c.tier);
    setTier(GC::upgradePrathaSauce, c.tier);
    auto* source = makeSource<AdOn4_3>(str("ParathaSauce", c.tier));
    source->upgradeItem();
    EXPECT_FLOAT_EQ(source->time, static_cast<float>(c.mixSeconds));
    PrathaPlate* plate = prathaWithKabab();
    const int chopsBefore = chops();

    engine.deliverTap(source->gameObject());
    EXPECT_TRUE(source->isMixing);
    EXPECT_EQ(chops(), chopsBefore + 1);
    EXPECT_EQ(source->getComponent<Image>()->sprite(), str("BOWL_MIX@", c.tier));
    EXPECT_EQ(source->mixer->getComponent<Image>()->sprite(), str("MIXER@", c.tier));
    EXPECT_TRUE(source->mixer->activeSelf());
    EXPECT_TRUE(source->mixer->getComponent<Animator>()->enabled());

    seconds(c.mixSeconds - 0.1);
    EXPECT_FALSE(plate->isAdOn2Added);
    EXPECT_EQ(source->cloneObject.get(), nullptr);
    seconds(0.2);
    EXPECT_FALSE(source->isMixing);
    EXPECT_FALSE(source->mixer->activeSelf());
    EXPECT_FALSE(source->mixer->getComponent<Animator>()->enabled());
    EXPECT_FLOAT_EQ(source->mixSauce->getComponent<Image>()->color().a, 0);
    EXPECT_FLOAT_EQ(source->getComponent<Image>()->color().a, 1);
    ASSERT_NE(source->cloneObject.get(), nullptr);
    EXPECT_TRUE(plate->isAdOn2Added);
    EXPECT_EQ(source->cloneObject->getComponent<Image>()->sprite(), str("SAUCE@", c.tier));
    EXPECT_EQ(keptChildren(source->cloneObject.get()), 0u);  // neither the mixer nor the sauce layer
  }
}

// "2" is tested before "1".
TEST_F(MixingSourcesTest, TheSecondTierKeyWinsOverTheFirst) {
  setTier(GC::upgradePrathaSauce, 1);
  storeInt(GC::upgradePrathaSauce + "2", 1);
  auto* source = makeSource<AdOn4_3>("ParathaSauce");
  source->upgradeItem();
  EXPECT_EQ(source->saucePlateImage, "SAUCE@2");
  EXPECT_EQ(source->mixAnimation[0], "BOWL_MIX@2");
}

// A tap during a mix makes nothing more; the boost switched on during a mix leaves that mix its
// time, and the next one takes none, with the sparkle sound.
TEST_F(MixingSourcesTest, TapsAndTheBoostDuringAMixLeaveItAlone) {
  setTier(GC::upgradePrathaSauce, 0);
  auto* source = makeSource<AdOn4_3>("ParathaSauce");
  source->upgradeItem();
  PrathaPlate* first = prathaWithKabab();
  PrathaPlate* second = prathaWithKabab();

  engine.deliverTap(source->gameObject());
  seconds(1.0);
  engine.deliverTap(source->gameObject());
  gm().sauceManager->instantCookPowerUp();
  seconds(0.9);
  EXPECT_FALSE(first->isAdOn2Added);
  seconds(0.2);
  EXPECT_TRUE(first->isAdOn2Added);
  frames(5);
  EXPECT_FALSE(second->isAdOn2Added);  // the tap during the mix made none

  const int sparklesBefore = sparkles();
  engine.deliverTap(source->gameObject());
  EXPECT_EQ(source->time, 0);
  EXPECT_EQ(sparkles(), sparklesBefore + 1);
  frames(3);
  EXPECT_TRUE(second->isAdOn2Added);
}

// The mandi sauce mixes nothing: every tap, however quick, makes a portion at once.
TEST_F(MixingSourcesTest, EveryTapOnTheMandiSauceMakesAPortionAtOnce) {
  auto* source = makeSource<AdOn4_4>("MandiSauce");
  source->upgradeItem();
  MandiPlate* plates[2];
  for (MandiPlate*& plate : plates) {
    plate = addPlate(&PlateManager::mandiPlates, "Mandi");
    plate->isMainItemPlaced = plate->isMeatPlaced = true;
  }
  for (MandiPlate* plate : plates) {
    engine.deliverTap(source->gameObject());
    EXPECT_FALSE(source->isMixing);
    EXPECT_TRUE(plate->isAdOn2Added);
    EXPECT_EQ(keptChildren(source->cloneObject.get()), 0u);
  }
  EXPECT_EQ(source->getComponent<Image>()->sprite(), "BOWL");  // no mixing pictures
}

}  // namespace
}  // namespace zestoria::test
