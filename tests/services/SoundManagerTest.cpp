/*
 * Checks SoundManager from its clip data to the effects and music calls that reach the audio
 * service. A sound call reads the stored setting, picks a clip by fixed, given or random index,
 * and passes it on with a volume; a clip that doesn't exist is logged and skipped. The recorder
 * keeps effects and calls in order, and scripted random numbers make the random picks predictable.
 * coinsAddSound() is the one that needs a step() before its effect can be seen.
 */
#include <filesystem>
#include <functional>

#include "CoreServicesFixture.h"
#include "data/GameConstants.h"
#include "platform/Prefs.h"
#include "platform/RecordingAudioService.h"
#include "platform/Resources.h"
#include "platform/ScriptedRandomSource.h"
#include "services/SoundManager.h"

namespace zestoria::test {
namespace {
using Effect = RecordingAudioService::Effect;

// A sound manager woken with the shipped clips, whose fields the cases then replace with short names.
class SoundManagerTest : public CoreServicesTest {
 protected:
  SoundManagerTest() {
    sound = engine.createObject("Sound")->addComponent<SoundManager>();
    sound->itemTap = "tap";
    sound->DrumSound = "drum";
    sound->trash = {"trash0", "trash1"};
    sound->popUp = {"pop0", "pop1"};
    sound->levelComplete = {"win0", "win1"};
    sound->coinsAdd = {"coin0", "coin1", "coin2"};
    sound->comboSound = {"combo0", "combo1", "combo2"};
    // Seven voices make 6 the last valid index and 7 the first one outside, which the index cases
    // below rely on.
    sound->custHappy = {"h0", "h1", "h2", "h3", "h4", "h5", "h6"};
    sound->cusSayHello = {"hi0", "hi1", "hi2", "hi3", "hi4", "hi5", "hi6"};
  }
  RecordingAudioService& audio() { return *Services::recordedAudio(); }
  std::vector<Effect>& played() { return audio().effects; }

  SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, ShippedClipSetIsCompleteAndEveryClipHasItsFile) {
  auto clips = Resources::loadJson("sounds");
  ASSERT_TRUE(clips);
  LogCapture log;
  // Loads the real data over the short names from the constructor; clipNames() below then lists
  // the shipped clips.
  EXPECT_TRUE(sound->loadClips(clips->root())) << "sounds.json lacks an entry or a list is too short";
  EXPECT_FALSE(log.contains("SoundManager:"));

  const std::filesystem::path audioDir = Resources::assetsDir() / "audio";
  uintmax_t bytes = 0;
  const std::vector<std::string> names = sound->clipNames();
  EXPECT_GE(names.size(), 100u);
  for (const std::string& name : names) {
    const std::filesystem::path file = audioDir / (name + ".wav");
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << "no " << file << "; run tools/gen_sounds.py";
    // Asked again because file_size() throws for a missing file, and the loop should go on to
    // report the other missing clips too.
    if (std::filesystem::is_regular_file(file)) bytes += std::filesystem::file_size(file);
  }
  EXPECT_LT(bytes, 3'200'000u) << "the sound folder should stay small";
}

TEST_F(SoundManagerTest, MalformedClipDataIsLoggedAndPlaysNothing) {
  // One document with a different mistake per entry: a number for a name, two clips where three
  // are needed, a name for a list, and an unknown key. popUp is left out altogether.
  auto doc = JsonDocument::parse(R"({"itemTap": 3, "coinsAdd": ["a", "b"], "trash": "one", "stray": "x"})");
  ASSERT_TRUE(doc);
  LogCapture log;
  EXPECT_FALSE(sound->loadClips(doc->root()));
  EXPECT_TRUE(log.contains("'itemTap' must be one clip name"));
  EXPECT_TRUE(log.contains("'coinsAdd' holds 2 clips, its sounds need 3"));
  EXPECT_TRUE(log.contains("'trash' must be a list"));
  EXPECT_TRUE(log.contains("no entry for 'popUp'"));
  EXPECT_TRUE(log.contains("'stray' is no clip field"));
  EXPECT_EQ(sound->itemTap, "tap");       // a malformed entry leaves the field as it was
  EXPECT_EQ(sound->coinsAdd.size(), 2u);  // a short list is kept: its clips still play
  sound->itemTapSound(1);
  // Wants coinsAdd[2], which the two-clip list doesn't have, so only the tap from the line before
  // is recorded.
  sound->coinsCollectRewardSound(1);
  EXPECT_EQ(played(), (std::vector<Effect>{{"tap", 1}}));
}

TEST_F(SoundManagerTest, SecondCopyDestroysItselfAndTheFirstOutlivesSceneLoads) {
  GameObject* second = engine.createObject("Sound (2)");
  second->addComponent<SoundManager>();
  // The second copy is gone after this step; instance must still point to the first, which sits in
  // the persistent scene and so isn't removed with a menu or level.
  step();
  EXPECT_EQ(SoundManager::instance.get(), sound);
  EXPECT_EQ(engine.findObject("Sound (2)"), nullptr);
  EXPECT_EQ(sound->gameObject()->sceneId(), Engine::kPersistentScene);
}

TEST_F(SoundManagerTest, SoundSettingIsReadOnEveryCall) {
  struct Case {
    const char* stored;  // nullptr: no stored setting
    bool plays;
  };
  // A missing setting counts as on, and of the stored values only 1 plays; 2 is silent just like
  // 0.
  for (const Case& c : {Case{nullptr, true}, Case{"1", true}, Case{"0", false}, Case{"2", false}}) {
    SCOPED_TRACE(c.stored ? c.stored : "missing");
    played().clear();
    if (c.stored)
      Prefs::setInt(GameConstants::soundStatus, std::stoi(c.stored));
    else
      Prefs::deleteKey(GameConstants::soundStatus);
    // One call for each way of picking a clip, single, random and by index, so three effects are
    // expected when sound is on.
    sound->itemTapSound(1);
    sound->trashSound(1);
    sound->CustomerHappySound(1, 2);
    EXPECT_EQ(played().size(), c.plays ? 3u : 0u);
  }
  // A toggle takes effect with the very next call.
  played().clear();
  Prefs::setInt(GameConstants::soundStatus, 1);
  sound->itemTapSound(1);
  Prefs::setInt(GameConstants::soundStatus, 0);
  sound->itemTapSound(1);
  EXPECT_EQ(played(), (std::vector<Effect>{{"tap", 1}}));
}

TEST_F(SoundManagerTest, EachFormPicksItsClipAndPassesTheVolume) {
  struct Case {
    const char* what;
    std::function<void(SoundManager&)> call;
    Effect expected;
  };
  // Where an index is fixed in the method, the expected clip names it: coinsCollectRewardSound()
  // takes coinsAdd[2], so "coin2". The drum is the exception on volume: asked for 0.4, it plays at
  // 0.3.
  const std::vector<Case> cases = {
      {"single", [](SoundManager& s) { s.itemTapSound(0.7f); }, {"tap", 0.7f}},
      {"random (scripted 1)", [](SoundManager& s) { s.trashSound(1); }, {"trash1", 1}},
      {"fixed popUp[0]", [](SoundManager& s) { s.loadOrderSound(0.5f); }, {"pop0", 0.5f}},
      {"fixed coinsAdd[2]", [](SoundManager& s) { s.coinsCollectRewardSound(1); }, {"coin2", 1}},
      {"fixed levelComplete[1]", [](SoundManager& s) { s.collectReward(1); }, {"win1", 1}},
      {"caller's index", [](SoundManager& s) { s.CustomerHappySound(1, 6); }, {"h6", 1}},
      {"combo index", [](SoundManager& s) { s.playComboSounds(1, 2); }, {"combo2", 1}},
      {"drum ignores the volume", [](SoundManager& s) { s.playDrumSound(0.4f, true); }, {"drum", 0.3f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    played().clear();
    // Pushed for all cases although only trashSound() draws a number; the 1 makes it pick
    // "trash1".
    Services::scriptedRandom()->pushInt(1);
    c.call(*sound);
    EXPECT_EQ(played(), (std::vector<Effect>{c.expected}));
  }
}

TEST_F(SoundManagerTest, ClipOutsideItsListPlaysNothingAndLogs) {
  struct Case {
    const char* what;
    std::function<void(SoundManager&)> call;
  };
  // Some cases shorten or empty a list on the shared manager. That works because no later case
  // uses the same list.
  const std::vector<Case> cases = {
      {"index 7 of 7 voices", [](SoundManager& s) { s.CustomerSayHelloSound(1, 7); }},
      {"negative index", [](SoundManager& s) { s.CustomerSayHelloSound(1, -1); }},
      {"combo index 3 of 3", [](SoundManager& s) { s.playComboSounds(1, 3); }},
      {"coinsAdd[2] of a short list", [](SoundManager& s) { s.coinsAdd.resize(2); s.coinsCollectRewardSound(1); }},
      {"random of an empty list", [](SoundManager& s) { s.femaleAngry.clear(); s.femaleAngrySound(1); }},
      {"empty single clip", [](SoundManager& s) { s.typing.clear(); s.typingSound(1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new capture per case, so a line logged by an earlier case can't satisfy the check.
    LogCapture log;
    c.call(*sound);
    EXPECT_TRUE(played().empty());
    EXPECT_TRUE(log.contains("SoundManager: no clip"));
  }
}

TEST_F(SoundManagerTest, CoinsAddPlaysOneFrameLaterReadingTheSettingThen) {
  Services::scriptedRandom()->pushInt(1);
  sound->coinsAddSound(0.6f);
  // Nothing may play within the call itself; the effect comes with the next frame.
  EXPECT_TRUE(played().empty());
  step();
  EXPECT_EQ(played(), (std::vector<Effect>{{"coin1", 0.6f}}));

  played().clear();
  sound->coinsAddSound(1);
  Prefs::setInt(GameConstants::soundStatus, 0);  // switched off within that frame
  // Three frames rather than one, so an effect that was merely late would still be caught.
  step(3);
  EXPECT_TRUE(played().empty());
}

TEST_F(SoundManagerTest, DrumStopCutsEffectsWhateverTheSetting) {
  Prefs::setInt(GameConstants::soundStatus, 0);
  // Silent because sound is off. Stopping isn't tied to the setting, so the call list holds just
  // the "stopEffects" of the next line.
  sound->playDrumSound(1, true);
  sound->playDrumSound(1, false);
  EXPECT_EQ(audio().calls, (std::vector<std::string>{"stopEffects"}));
}

TEST_F(SoundManagerTest, ChangeTrackSetsClipPlaysWhenMusicIsOnAndPicksTheVolume) {
  sound->changeTrack("musicAudioSource");
  EXPECT_EQ(audio().musicClip(), "musicAudioSource");
  EXPECT_TRUE(audio().isMusicPlaying());
  // The volume depends on the track: 0.7 for this one, 1.0 for "music_map" below.
  EXPECT_FLOAT_EQ(audio().musicVolume(), 0.7f);

  // Stopped first, so that silence after the next changeTrack() shows it didn't start the music.
  // Clip and volume are set even while music is off, which lets playMusic() start the right track
  // later.
  sound->stopMusic();
  Prefs::setInt(GameConstants::musicStatus, 0);
  sound->changeTrack("music_map");
  EXPECT_EQ(audio().musicClip(), "music_map");
  EXPECT_FLOAT_EQ(audio().musicVolume(), 1.0f);
  EXPECT_FALSE(audio().isMusicPlaying());

  Prefs::setInt(GameConstants::musicStatus, 1);
  sound->playMusic();
  EXPECT_TRUE(audio().isMusicPlaying());
}

}  // namespace
}  // namespace zestoria::test
