/*
 * Turns stored progress into the look and state of one map button, and a tap on it into a loaded
 * level. playAnimations reads the stored flags, counts newly won stars and keys, and sets isOpen
 * and subLevelNumbers. selectLevel relies on those two values, so a refresh has to come before a
 * tap. It then loads the record into the economy object, from which LevelManager fills the target
 * screen.
 */
#include "menus/Level.h"

#include <algorithm>
#include <string>

#include "data/ItemsEconomy.h"
#include "level/DialogTweens.h"
#include "menus/BuffetTables.h"
#include "menus/LevelManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Text.h"
#include "rewards/GenerateGifts.h"
#include "services/NotificationExample.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

// With a number appended this is a level's open flag; alone it holds the level chosen last.
const std::string kLevelKey = "LevelNumber";
const std::string kSubLevelKey = "SubLevelsOfResturent";
const std::string kStars = "StarValueOfResturent";
const std::string kKeys = "KeyValueOfResturent";
const std::string kTutorialStart = "TutorialStart";
const std::string kBonusLevel = "BonusLevel";
const std::string kEnergyReminderSet = "isNotificationForEnergySet";

constexpr Color kCompletedOutline{0.37f, 0.39f, 0.301f, 1};
constexpr Color kOpenOutline{0.12f, 0.38f, 0.61f, 1};
const DialogTweens::Step kPulseUp{Vec3::all(1.2f), 0.3f};
const DialogTweens::Step kPulseDown{Vec3::one(), 0.3f};

bool isStored(const std::string& key) { return Prefs::getInt(key) == 1; }
std::string levelKey(int32_t n) { return kLevelKey + std::to_string(n); }

void setActive(const Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

void showText(const Ref<GameObject>& text, Color outline) {
  if (!text) return;
  text->setActive(true);
  if (Text* label = text->getComponent<Text>()) label->setOutline(true, outline);
}

// The gift box after a level's third job.
void openGiftBox(LevelManager& map) {
  GameObject* popup = map.BonusLevel3OonEachSubLevel.get();
  if (!popup) {
    Log::error("Level: no gift box in the scene; the third job's gift is not offered.");
    return;
  }
  if (GenerateGifts* gifts = popup->getComponent<GenerateGifts>()) gifts->ShowBonusLevel3OonEachSubLevel();
  if (GameObject* panel = popup->child(0)) panel->setActive(true);
}

// Levels 121 to 124 can be played without energy.
bool playsWithoutEnergy(int32_t level) { return level >= 121 && level <= 124; }

}  // namespace

void Level::start() {
  if (LevelManager* map = levelManager.get()) map->setEnabled(Prefs::getInt(kTutorialStart) == 1);
  Button* button = gameObject()->getComponent<Button>();
  // The button is added when the scene object has none, so the tap listener has something to
  // attach to.
  if (!button) button = gameObject()->addComponent<Button>();
  button->addListener([self = Ref<Level>(this)] {
    if (self.alive()) self->selectLevel();
  });
}

// A store without a star total counts as 1 here, so levels that require 0 or 1 stars are open on a
// first run.
void Level::checkIsLevelOpen() { isOpen = Prefs::getInt(kStars, 1) >= requiredKeys; }

// Starts from the locked look and overrides it as the flags allow. The star total is shared by the
// levels, so a star counted here is already seen by the levels refreshed after this one.
void Level::playAnimations() {
  if (selfImage) selfImage->setSprite(lockImage);
  const int32_t stars = Prefs::getInt(kStars);
  if (stars >= requiredKeys) {
    gameObject()->setActive(true);
    DialogTweens::chain(gameObject(), kPulseUp, kPulseDown, nullptr);
    for (const Ref<GameObject>& door : nextKeyDoor) setActive(door, true);
  }
  // Level 1 is stored as open on every refresh, so the map has a level to play even with an empty
  // store.
  Prefs::setInt(levelKey(1), 1);
  subLevelNumbers = Prefs::getInt(kLevelKey + kSubLevelKey + std::to_string(levelNumber), 1);
  checkIsLevelOpen();

  LevelManager* map = levelManager.get();
  if (isStored(levelKey(levelNumber))) {
    const std::string keyWon = "GotKeyOfLevel" + std::to_string(levelNumber);
    const std::string keyCounted = "GotKeyOfLevelisAdded of" + std::to_string(levelNumber);
    // Two flags per level: one says the key was won, the other that it is in the total. Setting
    // the second keeps later refreshes from adding it again.
    if (isStored(keyWon) && Prefs::getInt(keyCounted) == 0) {
      Prefs::setInt(keyCounted, 1);
      Prefs::setInt(kKeys, Prefs::getInt(kKeys) + 1);
    }
    setActive(keyObject, false);
    for (const Ref<GameObject>& o : {proPic, whiteCircle, particles, text, starParent}) setActive(o, true);

    // A level counts as completed once the next one is stored as open; otherwise it is the one to
    // play next.
    if (isStored(levelKey(levelNumber + 1))) {
      const int32_t j = subLevelNumbers;
      // The job number is part of the flag, so one level can add up to three stars. Level 12 with
      // job 3 ends in "123".
      const std::string starCounted = "GotoStarOfLevelisAdded Of" + std::to_string(levelNumber) + std::to_string(j);
      if (Prefs::getInt(starCounted) == 0) {
        Prefs::setInt(kStars, Prefs::getInt(kStars) + 1);
        Prefs::setInt(starCounted, 1);
        // This sits inside the first-count branch, so the gift is offered once, not on each
        // refresh.
        if (j == 3 && map) openGiftBox(*map);
      }
      // With j = 2 the first two stars light up and job 3 comes next. With j = 3 the value becomes
      // 4, which selectLevel takes as no job left. The raised number is kept in memory only.
      if (j >= 1 && j <= 3) {
        if (starParent)
          for (int32_t s = 0; s < j; ++s)
            if (GameObject* star = starParent->child(static_cast<size_t>(s)))
              if (Image* image = star->getComponent<Image>()) image->setEnabled(true);
        subLevelNumbers = j + 1;
      }
      showText(text, kCompletedOutline);
      if (selfImage) selfImage->setSprite(completeLevelStone);
      if (map) {
        if (!BuffetTables::isBuffetLevel(levelNumber)) map->activeScrolView(scrolViewNumber);
        map->changeScrollValue(*this);
      }
      if (isStored(keyCounted)) setActive(keyObject, false);
      setActive(proPic, false);
      // At most ten items are switched on, however long the list is.
      for (size_t i = 0; i < std::min<size_t>(10, unlockedItemList.size()); ++i) setActive(unlockedItemList[i], true);
      setActive(whiteCircle, false);
      setActive(particles, false);
    } else {
      showText(text, kOpenOutline);
      if (selfImage) selfImage->setSprite(unlockLevelStone);
      if (map) {
        // The map opens on the world of the level to play next; the buttons refresh in level order,
        // so this one comes after every finished one.
        if (!BuffetTables::isBuffetLevel(levelNumber)) map->activeScrolView(scrolViewNumber);
        map->changeScrollValue(*this);
      }
    }
    if (Button* button = gameObject()->getComponent<Button>()) button->setEnabled(true);
  } else {
    setActive(starParent, false);
  }
  if (keyStatus)
    keyStatus->setText(std::to_string(std::min(Prefs::getInt(kStars), slotKeys)) + "/" + std::to_string(slotKeys));
  if (text)
    if (Text* label = text->getComponent<Text>()) label->setText(std::to_string(levelNumber));
}

// The tests run from lock to energy to remaining jobs, and the first that fails answers the tap
// with its own dialog. Nothing about the chosen level is stored until its record has loaded.
void Level::selectLevel() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->buttonSound(1);
  LevelManager* map = levelManager.get();
  if (!map) {
    Log::error(str("Level ", levelNumber, ": no map controller; the tap does nothing."));
    return;
  }
  if (!isOpen) {
    map->ShowWhyLevelCantOpen(requiredKeys, true);
    return;
  }
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if ((!economy || economy->SET_GET_TOTAL_ENERGY_OF_GAME() <= 0) && !playsWithoutEnergy(levelNumber)) {
    map->showEnergyLowMsg();
    // The flag allows one reminder per spell without energy; it is cleared further down by the
    // next tap that passes the energy test.
    if (Prefs::getInt(kEnergyReminderSet) == 0) {
      Prefs::setInt(kEnergyReminderSet, 1);
      if (map->notification) map->notification->EnergyRefillScheduleSimple();
    }
    return;
  }
  Prefs::setInt(kEnergyReminderSet, 0);
  if (subLevelNumbers > 3) {
    map->showNoJobAvailableDialogue();
    return;
  }
  // Loaded before the level and job are stored, so a failed load leaves the previous choice in
  // place.
  if (!loadRecord()) return;
  Prefs::setInt(kLevelKey, levelNumber);
  Prefs::setInt(kSubLevelKey, subLevelNumbers);
  // A bonus level stops here with its record loaded and its numbers stored; the bonus flag is left
  // alone and no target screen opens.
  if (isBonusLevel) return;
  Prefs::setInt(kBonusLevel, 0);
  // Levels above 145 need a ticket as well. It is only tested here; the play button spends it.
  if (levelNumber <= 145)
    map->showTargetScreen();
  else if (!economy || economy->SET_GET_TOTAL_TICKETS_OF_GAME() <= 0)
    map->ShowRewardedTicketsPopup();
  else
    map->showTargetScreenBuffet();
}

bool Level::loadRecord() {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  // A missing economy object counts as a failed load, since there is nowhere to put the record.
  if (economy && economy->initializeData(levelNumber, subLevelNumbers)) return true;
  // The economy has logged the fault; a screen of a half-read record would start the wrong level.
  Log::error(str("Level ", levelNumber, ": its record could not be loaded; the level does not start."));
  return false;
}

void Level::PlayByDefaultLevel1() { startWithoutLockTest(); }
bool Level::PlayLevelbetween1to10() {
  startWithoutLockTest();
  return false;
}
bool Level::PlayByDefaultLevel11to40() {
  startWithoutLockTest();
  return false;
}
bool Level::PlayByDefaultLevel41to80() {
  startWithoutLockTest();
  return false;
}
bool Level::PlayByDefaultLevel81to120() {
  startWithoutLockTest();
  return false;
}
bool Level::PlayByDefaultLevel100to145() {
  startWithoutLockTest();
  return false;
}

// Follows selectLevel without the isOpen test and without dialogs. The energy exemption for levels
// 121 to 124 does not apply, and the ordinary target screen opens whatever the level.
void Level::startWithoutLockTest() {
  if (SoundManager* sound = SoundManager::instance.get()) sound->buttonSound(1);
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy || economy->SET_GET_TOTAL_ENERGY_OF_GAME() <= 0) return;
  Prefs::setInt(kEnergyReminderSet, 0);
  if (subLevelNumbers > 3) return;
  if (!loadRecord()) return;
  Prefs::setInt(kLevelKey, levelNumber);
  Prefs::setInt(kSubLevelKey, subLevelNumbers);
  Prefs::setInt(kBonusLevel, 0);
  if (LevelManager* map = levelManager.get()) map->showTargetScreen();
}

}  // namespace zestoria
