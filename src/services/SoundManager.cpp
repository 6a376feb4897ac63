/*
 * Plays the game's effects and music by clip name, with the names read from sounds.json. awake
 * keeps the first manager across scenes and passes the file to loadClips, which fills the clip
 * fields by walking one table, clipFields. To play, an effect method names a field and ends in
 * playSingle, playRandom or playElement, which check the sound setting and the clip, then play it
 * once on the shared soundAudioSource. Music runs on musicAudioSource under its own setting. A
 * missing effect clip costs a log line and silence.
 */
#include "services/SoundManager.h"

#include <set>
#include <string_view>

#include "data/GameConstants.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Services.h"

namespace zestoria {
namespace {

// The drum is always played this loud, whatever the caller asks.
constexpr float kDrumVolume = 0.3f;
// The one track that plays quieter than the rest.
constexpr const char* kQuietTrackName = "musicAudioSource";
constexpr float kQuietTrackVolume = 0.7f;
constexpr float kTrackVolume = 1.0f;

// Every clip field, as sounds.json names it, with the fewest clips its operations need: a random
// pick needs one; fixed elements and callers' indices need their highest position plus one.
struct ClipField {
  // One of the two member pointers is set and the other null, which tells a single name from a
  // list. The macros below fill the members by position, so their order matters.
  std::string_view name;
  std::string SoundManager::*single = nullptr;
  SoundManager::ClipList SoundManager::*list = nullptr;
  size_t minimum = 1;
};

// The member's own name becomes the JSON key, so renaming a clip member also changes the key that
// sounds.json must use.
#define Z_SINGLE(field) ClipField{#field, &SoundManager::field, nullptr, 1}
#define Z_LIST(field, minimum) ClipField{#field, nullptr, &SoundManager::field, minimum}

constexpr size_t kVoices = 7;  // customer figures' voice indices run 0 to 6

// The one roster of clip fields: a field left out here is neither loaded nor listed by clipNames,
// and its key in sounds.json is warned about as unknown. The minimums follow the fixed elements
// used further down: 3 for coinsAdd because coinsCollectRewardSound plays element 2, and 2 for
// levelComplete because collectReward plays element 1.
const std::vector<ClipField>& clipFields() {
  static const std::vector<ClipField> fields = {
      Z_LIST(gamePlayMusic, 4), Z_SINGLE(mainMenuMusic), Z_SINGLE(levelSelectionMusic),
      Z_SINGLE(coinsCount), Z_SINGLE(coinsThrough), Z_SINGLE(errorBuzz), Z_SINGLE(boxOpening),
      Z_SINGLE(DrumSound), Z_SINGLE(wafleSound), Z_SINGLE(microWaveSound), Z_SINGLE(orderGoing),
      Z_SINGLE(orderServe), Z_SINGLE(cakeOrPiePlace), Z_SINGLE(comboActive), Z_SINGLE(powerUpActive),
      Z_SINGLE(levelButtonAppear), Z_SINGLE(upgradeItem), Z_SINGLE(placePlate), Z_SINGLE(itemRecieve),
      Z_SINGLE(itemBurnt), Z_SINGLE(itemPick), Z_SINGLE(boiling), Z_SINGLE(Lobsterboiling),
      Z_SINGLE(fryingComplete), Z_SINGLE(frying), Z_SINGLE(itemTap), Z_SINGLE(wrongPick), Z_SINGLE(pouring),
      Z_SINGLE(Teapouring), Z_SINGLE(ovenDoorOpen), Z_SINGLE(ovenDoorClose), Z_SINGLE(oven),
      Z_SINGLE(saucePouring), Z_SINGLE(itemThrow), Z_SINGLE(golGappyMaking), Z_SINGLE(typing),
      Z_SINGLE(dosaMaking), Z_SINGLE(iceCream), Z_SINGLE(grilling), Z_SINGLE(fishGrilling), Z_SINGLE(grinder),
      Z_SINGLE(chopping), Z_SINGLE(spining), Z_SINGLE(spinStoped),
      Z_LIST(levelComplete, 2), Z_LIST(levelFail, 1), Z_LIST(popUp, 1), Z_LIST(popDown, 1),
      Z_LIST(comboSound, 3), Z_LIST(buttons, 1), Z_LIST(coinsAdd, 3), Z_LIST(coinsSubtract, 1), Z_LIST(clock, 1),
      Z_LIST(customerEnter, 1), Z_LIST(customerLeave, 1), Z_LIST(sparckles, 1), Z_LIST(itemCook, 1),
      Z_LIST(trash, 1), Z_LIST(itemPlaced, 1), Z_LIST(itemUnlock, 1), Z_LIST(maleWaiting, kVoices),
      Z_LIST(custHappy, kVoices), Z_LIST(custAngry, kVoices), Z_LIST(cusSayHello, kVoices),
      Z_LIST(femaleHappy, kVoices), Z_LIST(femaleAngry, kVoices),
  };
  return fields;
}

#undef Z_SINGLE
#undef Z_LIST

// Finds a field's name for log lines by comparing member pointers along the table. List rows hold
// null in single, so they never match a real field. The play helpers call it only when there is no
// clip to play.
std::string_view nameOf(std::string SoundManager::*field) {
  for (const ClipField& f : clipFields())
    if (f.single == field) return f.name;
  return "?";
}

std::string_view nameOf(SoundManager::ClipList SoundManager::*field) {
  for (const ClipField& f : clipFields())
    if (f.list == field) return f.name;
  return "?";
}

}  // namespace

// ---- Singleton and clips

void SoundManager::awake() {
  // alive() is tested as well, so a reference to a manager already destroyed does not stop a new
  // one from taking over.
  if (instance.alive() && instance.get() != this) {
    // A later scene brought its own copy: the first one keeps playing.
    gameObject()->engine().destroy(gameObject());
    return;
  }
  instance = this;
  gameObject()->engine().dontDestroyOnLoad(gameObject());
  if (auto clips = Resources::loadJson("sounds"))
    loadClips(clips->root());
  else
    Log::error("SoundManager: assets/sounds.json is missing or not JSON; the game plays no sound.");
}

// Returns true only if every field in the table had a well-formed entry with enough clips; unknown
// entries just give a warning. A bad entry does not end the walk, so one run logs the problems of
// all fields, and a false answer may still leave many of them loaded.
bool SoundManager::loadClips(const JsonNode& clips) {
  if (!clips.isObject()) {
    Log::error("SoundManager: sounds.json must hold one object of clip fields; no clips loaded.");
    return false;
  }
  bool complete = true;
  std::set<std::string, std::less<>> known;
  for (const ClipField& f : clipFields()) {
    known.emplace(f.name);
    const JsonNode entry = clips.member(f.name);
    if (!entry.valid()) {
      Log::error(str("SoundManager: sounds.json has no entry for '", f.name, "'; left as it is."));
      complete = false;
      continue;
    }
    if (f.single) {
      std::optional<std::string> name = entry.asText();
      if (!name || name->empty()) {
        Log::error(str("SoundManager: sounds.json '", f.name, "' must be one clip name; left as it is."));
        complete = false;
        continue;
      }
      this->*f.single = *name;
      continue;
    }
    ClipList list;
    // Names are gathered in a local list, and the loop ends at the first one that is empty or not
    // text, so a half-read list is not stored. An empty array passes this step and is caught by
    // the minimum below.
    bool wellFormed = entry.isArray();
    for (size_t i = 0; wellFormed && i < entry.count(); ++i) {
      std::optional<std::string> name = entry.at(i).asText();
      if (name && !name->empty())
        list.push_back(*name);
      else
        wellFormed = false;
    }
    if (!wellFormed) {
      Log::error(str("SoundManager: sounds.json '", f.name, "' must be a list of clip names; left as it is."));
      complete = false;
      continue;
    }
    if (list.size() < f.minimum) {
      Log::error(str("SoundManager: sounds.json '", f.name, "' holds ", list.size(), " clips, its sounds need ",
                     f.minimum, "; the missing ones play nothing."));
      complete = false;
    }
    // A short list is stored all the same: with two coinsAdd clips, random picks still play and
    // only the request for element 2 is turned down.
    this->*f.list = std::move(list);
  }
  // Clips that other players play, named here so that the sound generator makes them.
  known.emplace(kSplashVideoEntry);
  // Looks the other way, from the file to the table, so a misspelt key shows up twice: as a
  // missing field above and as an unknown entry here.
  for (size_t i = 0; i < clips.count(); ++i)
    if (!known.count(clips.at(i).memberName()))
      Log::warning(str("SoundManager: sounds.json entry '", clips.at(i).memberName(), "' is no clip field; ignored."));
  return complete;
}

// Lists the loaded clips in table order, skipping empty single fields; a clip used by several
// fields appears once for each use.
std::vector<std::string> SoundManager::clipNames() const {
  std::vector<std::string> names;
  for (const ClipField& f : clipFields()) {
    if (f.single && !(this->*f.single).empty()) names.push_back(this->*f.single);
    if (f.list)
      for (const std::string& clip : this->*f.list) names.push_back(clip);
  }
  return names;
}

// ---- How an effect plays

bool SoundManager::soundIsOn() {
  // Read from the preferences at every request, so a changed setting counts from the next effect
  // on. Only the value 1 means on.
  return Prefs::getInt(GameConstants::soundStatus, GameConstants::soundStatusDefault) == 1;
}

// Takes a pointer to the member rather than the clip name, so that the log can say which field was
// empty. With the sound off it returns before that check and logs nothing.
void SoundManager::playSingle(std::string SoundManager::*field, float volume) {
  if (!soundIsOn()) return;
  const std::string& clip = this->*field;
  if (clip.empty()) {
    Log::warning(str("SoundManager: no clip in '", nameOf(field), "'; nothing played."));
    return;
  }
  soundAudioSource.playOneShot(clip, volume);
}

void SoundManager::playRandom(ClipList SoundManager::*field, float volume) {
  if (!soundIsOn()) return;
  const ClipList& clips = this->*field;
  if (clips.empty()) {
    Log::warning(str("SoundManager: no clips in '", nameOf(field), "'; nothing played."));
    return;
  }
  // The size is passed as the upper bound and the result is checked before use: with three clips,
  // 0 to 2 play, while 3 or -1 would be logged instead of read outside the list.
  const int pick = Services::random().intInRange(0, static_cast<int>(clips.size()));
  if (pick < 0 || static_cast<size_t>(pick) >= clips.size()) {
    Log::error(str("SoundManager: random pick ", pick, " outside '", nameOf(field), "'; nothing played."));
    return;
  }
  soundAudioSource.playOneShot(clips[static_cast<size_t>(pick)], volume);
}

void SoundManager::playElement(ClipList SoundManager::*field, int index, float volume) {
  if (!soundIsOn()) return;
  const ClipList& clips = this->*field;
  // Indices count from 0: a list of seven takes 0 to 6, and 7 or -1 is logged. The sign is tested
  // first, before the cast to an unsigned type.
  if (index < 0 || static_cast<size_t>(index) >= clips.size()) {
    Log::error(str("SoundManager: no clip ", index, " in '", nameOf(field), "' (it holds ", clips.size(),
                   "); nothing played."));
    return;
  }
  soundAudioSource.playOneShot(clips[static_cast<size_t>(index)], volume);
}

// ---- Effects, one clip

void SoundManager::itemTapSound(float v) { playSingle(&SoundManager::itemTap, v); }
void SoundManager::placePlateSound(float v) { playSingle(&SoundManager::placePlate, v); }
void SoundManager::grillingSound(float v) { playSingle(&SoundManager::grilling, v); }
void SoundManager::fishgrillingSound(float v) { playSingle(&SoundManager::fishGrilling, v); }
void SoundManager::fryingSound(float v) { playSingle(&SoundManager::frying, v); }
void SoundManager::boilingSound(float v) { playSingle(&SoundManager::boiling, v); }
void SoundManager::boilingLobsterSound(float v) { playSingle(&SoundManager::Lobsterboiling, v); }
void SoundManager::dosaMakingSound(float v) { playSingle(&SoundManager::dosaMaking, v); }
void SoundManager::microWaveMachineSound(float v) { playSingle(&SoundManager::microWaveSound, v); }
void SoundManager::fryingCompleteSound(float v) { playSingle(&SoundManager::fryingComplete, v); }
void SoundManager::pouringSound(float v) { playSingle(&SoundManager::pouring, v); }
void SoundManager::TeapouringSound(float v) { playSingle(&SoundManager::Teapouring, v); }
void SoundManager::grinderSound(float v) { playSingle(&SoundManager::grinder, v); }
void SoundManager::choppingSound(float v) { playSingle(&SoundManager::chopping, v); }
void SoundManager::wafleMachineSound(float v) { playSingle(&SoundManager::wafleSound, v); }
void SoundManager::golGappyMakingSound(float v) { playSingle(&SoundManager::golGappyMaking, v); }
void SoundManager::ovenDoorOpenSound(float v) { playSingle(&SoundManager::ovenDoorOpen, v); }
void SoundManager::ovenDoorCloseSound(float v) { playSingle(&SoundManager::ovenDoorClose, v); }
void SoundManager::ovenSound(float v) { playSingle(&SoundManager::oven, v); }
void SoundManager::cakeOrPiePlaceSound(float v) { playSingle(&SoundManager::cakeOrPiePlace, v); }
void SoundManager::itemThrowSound(float v) { playSingle(&SoundManager::itemThrow, v); }
void SoundManager::itemRecieveSound(float v) { playSingle(&SoundManager::itemRecieve, v); }
void SoundManager::wrongPickSound(float v) { playSingle(&SoundManager::wrongPick, v); }
void SoundManager::errorBuzzPlaySound(float v) { playSingle(&SoundManager::errorBuzz, v); }
void SoundManager::powerUpActiveSound(float v) { playSingle(&SoundManager::powerUpActive, v); }
void SoundManager::upgradeItemSound(float v) { playSingle(&SoundManager::upgradeItem, v); }
void SoundManager::coinsCountSound(float v) { playSingle(&SoundManager::coinsCount, v); }
void SoundManager::coinsThroughSound(float v) { playSingle(&SoundManager::coinsThrough, v); }
void SoundManager::levelButtonAppearSound(float v) { playSingle(&SoundManager::levelButtonAppear, v); }
void SoundManager::boxOpeningSound(float v) { playSingle(&SoundManager::boxOpening, v); }
void SoundManager::spiningSound(float v) { playSingle(&SoundManager::spining, v); }
void SoundManager::spinStopedSound(float v) { playSingle(&SoundManager::spinStoped, v); }
void SoundManager::orderGoingSound(float v) { playSingle(&SoundManager::orderGoing, v); }
void SoundManager::orderServeSound(float v) { playSingle(&SoundManager::orderServe, v); }
void SoundManager::comboActiveSound(float v) { playSingle(&SoundManager::comboActive, v); }
void SoundManager::itemBurntSound(float v) { playSingle(&SoundManager::itemBurnt, v); }
void SoundManager::itemPickSound(float v) { playSingle(&SoundManager::itemPick, v); }
void SoundManager::iceCreamSound(float v) { playSingle(&SoundManager::iceCream, v); }
void SoundManager::saucePouringSound(float v) { playSingle(&SoundManager::saucePouring, v); }
void SoundManager::typingSound(float v) { playSingle(&SoundManager::typing, v); }

// ---- Effects, a random clip of a list

void SoundManager::trashSound(float v) { playRandom(&SoundManager::trash, v); }
void SoundManager::itemCookSound(float v) { playRandom(&SoundManager::itemCook, v); }
void SoundManager::itemUnlockSound(float v) { playRandom(&SoundManager::itemUnlock, v); }
void SoundManager::sparckleSound(float v) { playRandom(&SoundManager::sparckles, v); }
void SoundManager::buttonSound(float v) { playRandom(&SoundManager::buttons, v); }
void SoundManager::popUpSound(float v) { playRandom(&SoundManager::popUp, v); }
void SoundManager::popDownSound(float v) { playRandom(&SoundManager::popDown, v); }
void SoundManager::levelCompleteSound(float v) { playRandom(&SoundManager::levelComplete, v); }
void SoundManager::levelFailSound(float v) { playRandom(&SoundManager::levelFail, v); }
void SoundManager::coinsSubtractSound(float v) { playRandom(&SoundManager::coinsSubtract, v); }
void SoundManager::clockSound(float v) { playRandom(&SoundManager::clock, v); }
void SoundManager::customerEnterSound(float v) { playRandom(&SoundManager::customerEnter, v); }
void SoundManager::customerLeaveSound(float v) { playRandom(&SoundManager::customerLeave, v); }
void SoundManager::maleWaitingSound(float v) { playRandom(&SoundManager::maleWaiting, v); }
void SoundManager::femaleHappySound(float v) { playRandom(&SoundManager::femaleHappy, v); }
void SoundManager::femaleAngrySound(float v) { playRandom(&SoundManager::femaleAngry, v); }
void SoundManager::itemPlacedSound(float v) { playRandom(&SoundManager::itemPlaced, v); }

// ---- Effects, a fixed element or the caller's index

void SoundManager::loadOrderSound(float v) { playElement(&SoundManager::popUp, 0, v); }
// The order of clips in sounds.json matters for this method and the next: they play the third
// coinsAdd clip and the second levelComplete clip each time.
void SoundManager::coinsCollectRewardSound(float v) { playElement(&SoundManager::coinsAdd, 2, v); }
void SoundManager::collectReward(float v) { playElement(&SoundManager::levelComplete, 1, v); }
// Volume comes before the index here, but playElement takes the index first. Both convert
// implicitly between int and float, so the compiler would accept them swapped.
void SoundManager::CustomerSayHelloSound(float v, int index) { playElement(&SoundManager::cusSayHello, index, v); }
void SoundManager::CustomerHappySound(float v, int index) { playElement(&SoundManager::custHappy, index, v); }
void SoundManager::CustomerAngrySound(float v, int index) { playElement(&SoundManager::custAngry, index, v); }
void SoundManager::playComboSounds(float v, int num) { playElement(&SoundManager::comboSound, num, v); }

// ---- Outside the family

void SoundManager::coinsAddSound(float volume) { startRoutine(playCoinsAddedSound(volume)); }

// A coroutine that waits a frame before it picks the clip, so the sound setting is read after the
// wait, not when coinsAddSound is called. The volume is taken by value, since a reference could be
// gone by the time the routine resumes.
Routine SoundManager::playCoinsAddedSound(float volume) {
  co_await nextFrame();
  playRandom(&SoundManager::coinsAdd, volume);
}

void SoundManager::playDrumSound(float volume, bool play) {
  if (!play) {
    // Stops the source shared by the effects, not one of the drum's own. The sound setting is not
    // asked, so a drum started before the sound was turned off can still be ended.
    soundAudioSource.stop();
    return;
  }
  playSingle(&SoundManager::DrumSound, kDrumVolume);
}

// Music has its own preference, separate from that of the effects; with it off this call does
// nothing, while stopMusic works either way.
void SoundManager::playMusic() {
  if (Prefs::getInt(GameConstants::musicStatus, GameConstants::musicStatusDefault) == 1) musicAudioSource.play();
}

void SoundManager::stopMusic() { musicAudioSource.stop(); }

void SoundManager::changeTrack(const std::string& track) {
  // The clip is set before playMusic so that the new track is the one started. Clip and volume are
  // set even with music off, ready for a later playMusic: 0.7 for the quiet track, 1 for others.
  musicAudioSource.setClip(track);
  playMusic();
  musicAudioSource.setVolume(track == kQuietTrackName ? kQuietTrackVolume : kTrackVolume);
}

}  // namespace zestoria
