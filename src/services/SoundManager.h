#pragma once
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Json.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "services/AudioSource.h"

namespace zestoria {

// Plays every sound of the game: one operation per effect, each taking a volume (0 to 1), and the
// music. Effects play once on the effects source, mixed over what still sounds; the music source
// holds one track at a time.
//
// The stored settings "SoundStatus" and "MusicStatus" (default 1) are read anew on every call, so a
// toggle takes effect with the next sound; only exactly 1 means on. The manager never writes them.
//
// Every clip field names a clip (assets/audio/<name>.wav). Which clips the fields hold is designer
// data in assets/sounds.json, read when the manager wakes, so the set can be changed without a
// rebuild. A clip list shorter than an operation needs, or an index the caller passes outside its
// list, plays nothing and logs.
//
// One live instance, reached through `instance` and kept across scene loads; a second copy destroys
// its object when it wakes.
class SoundManager final : public Component {
  Z_COMPONENT(SoundManager)

 public:
  using ClipList = std::vector<std::string>;

  static inline Ref<SoundManager> instance;
  // The entry of sounds.json that names the splash video's sound, which the video plays itself.
  static constexpr const char* kSplashVideoEntry = "splashVideo";

  AudioSource soundAudioSource{AudioSource::Channel::Effects};
  AudioSource musicAudioSource{AudioSource::Channel::Music};

  // ---- Music clips
  ClipList gamePlayMusic;  // the level tracks; the level start picks one of the first four
  std::string mainMenuMusic;
  std::string levelSelectionMusic;  // the map track

  // ---- Effect clips, single
  std::string coinsCount, coinsThrough, errorBuzz, boxOpening, DrumSound, wafleSound, microWaveSound, orderGoing,
      orderServe, cakeOrPiePlace, comboActive, powerUpActive, levelButtonAppear, upgradeItem, placePlate,
      itemRecieve, itemBurnt, itemPick, boiling, Lobsterboiling, fryingComplete, frying, itemTap, wrongPick, pouring,
      Teapouring, ovenDoorOpen, ovenDoorClose, oven, saucePouring, itemThrow, golGappyMaking, typing, dosaMaking,
      iceCream, grilling, fishGrilling, grinder, chopping, spining, spinStoped;

  // ---- Effect clips, lists
  ClipList levelComplete, levelFail, popUp, popDown, comboSound, buttons, coinsAdd, coinsSubtract, clock,
      customerEnter, customerLeave, sparckles, itemCook, trash, itemPlaced, itemUnlock, maleWaiting, custHappy,
      custAngry, cusSayHello, femaleHappy, femaleAngry;

  void awake() override;

  // Fills the clip fields from a sounds.json tree: one member per field, a clip name for a single
  // field, a list of clip names for a list field. A missing, malformed or too short entry is logged
  // (a missing or malformed one leaves its field as it was). False when anything was wrong.
  bool loadClips(const JsonNode& clips);
  // Every clip name the fields hold, in field order (repeats kept).
  std::vector<std::string> clipNames() const;

  // ---- Effects, one clip
  void itemTapSound(float volume);
  void placePlateSound(float volume);
  void grillingSound(float volume);
  void fishgrillingSound(float volume);
  void fryingSound(float volume);
  void boilingSound(float volume);
  void boilingLobsterSound(float volume);
  void dosaMakingSound(float volume);
  void microWaveMachineSound(float volume);
  void fryingCompleteSound(float volume);
  void pouringSound(float volume);
  void TeapouringSound(float volume);
  void grinderSound(float volume);
  void choppingSound(float volume);
  void wafleMachineSound(float volume);
  void golGappyMakingSound(float volume);
  void ovenDoorOpenSound(float volume);
  void ovenDoorCloseSound(float volume);
  void ovenSound(float volume);
  void cakeOrPiePlaceSound(float volume);
  void itemThrowSound(float volume);
  void itemRecieveSound(float volume);
  void wrongPickSound(float volume);
  void errorBuzzPlaySound(float volume);
  void powerUpActiveSound(float volume);
  void upgradeItemSound(float volume);
  void coinsCountSound(float volume);
  void coinsThroughSound(float volume);
  void levelButtonAppearSound(float volume);
  void boxOpeningSound(float volume);
  void spiningSound(float volume);
  void spinStopedSound(float volume);
  void orderGoingSound(float volume);
  void orderServeSound(float volume);
  void comboActiveSound(float volume);
  void itemBurntSound(float volume);
  void itemPickSound(float volume);
  void iceCreamSound(float volume);
  void saucePouringSound(float volume);
  void typingSound(float volume);

  // ---- Effects, a random clip of a list
  void trashSound(float volume);
  void itemCookSound(float volume);
  void itemUnlockSound(float volume);
  void sparckleSound(float volume);
  void buttonSound(float volume);
  void popUpSound(float volume);
  void popDownSound(float volume);
  void levelCompleteSound(float volume);
  void levelFailSound(float volume);
  void coinsSubtractSound(float volume);
  void clockSound(float volume);
  void customerEnterSound(float volume);
  void customerLeaveSound(float volume);
  void maleWaitingSound(float volume);
  void femaleHappySound(float volume);
  void femaleAngrySound(float volume);
  void itemPlacedSound(float volume);

  // ---- Effects, a fixed element of a list
  void loadOrderSound(float volume);           // popUp[0]
  void coinsCollectRewardSound(float volume);  // coinsAdd[2]
  void collectReward(float volume);            // levelComplete[1]

  // ---- Effects, the element the caller names
  void CustomerSayHelloSound(float volume, int index);
  void CustomerHappySound(float volume, int index);
  void CustomerAngrySound(float volume, int index);
  void playComboSounds(float volume, int num);

  // ---- Outside the family
  // A random coins-added clip one frame later; the setting is read then, not now.
  void coinsAddSound(float volume);
  // The routine behind coinsAddSound; a caller may start it on the manager itself.
  Routine playCoinsAddedSound(float volume);
  // play: the drum at the fixed volume 0.3 (volume is not used) when sound is on. Not play: cuts
  // every effect still sounding, whatever the setting.
  void playDrumSound(float volume, bool play);
  void playMusic();  // starts the music source only while "MusicStatus" is 1
  void stopMusic();  // whatever the setting
  // The music source takes track, playMusic runs, then the music volume becomes 0.7 for a clip named
  // exactly "musicAudioSource" and 1 for any other.
  void changeTrack(const std::string& track);

 private:
  static bool soundIsOn();
  void playSingle(std::string SoundManager::*field, float volume);
  void playRandom(ClipList SoundManager::*field, float volume);
  void playElement(ClipList SoundManager::*field, int index, float volume);
};

}  // namespace zestoria
