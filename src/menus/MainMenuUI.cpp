/*
 * Answers the menu's clicks and engine callbacks around one start sequence that fills the wallet
 * bar, the icons and the splash. Totals come from ItemsEconomy and the toggles from Prefs, while
 * the service singletons are looked up at each use and skipped when absent. Dialogs open and close
 * through tween chains, and a closing chain switches its object off in the callback, after the
 * last step. Count-ups, the folding of the fan and the scene load run as routines. The flags
 * `toggleSettings`, `isEscapPressed` and `isSceneLoading` keep repeated input from starting the
 * same thing twice.
 */
#include "menus/MainMenuUI.h"

#include <cmath>
#include <exception>
#include <string>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/DialogTweens.h"
#include "menus/LevelManager.h"
#include "menus/LocalizationManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/SceneManager.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/Tween.h"
#include "rewards/EnergyHandler.h"
#include "rewards/Shop.h"
#include "services/AdsManager.h"
#include "services/AdsUtility.h"
#include "services/Consent.h"
#include "services/CustomAnalytics.h"
#include "services/GoogleGameCenter.h"
#include "services/NuAdsManager.h"
#include "services/RemoteValues.h"
#include "services/SoundManager.h"

namespace zestoria {
namespace {

constexpr int kCountUpTo = 40;
constexpr double kCountStepSeconds = 0.03;
constexpr float kCountTickVolume = 0.5f;
constexpr float kFanSeconds = 0.3f;
constexpr float kSplashSeconds = 5.0f;
constexpr float kAdsDelaySeconds = 1.0f;
constexpr int kNativePlacement = 1;
constexpr int kLevelScenePlacement = 2;
constexpr int kMenuDialogPlacement = 3;
constexpr int kShopPlacement = 10;
constexpr int kLoadingBannerPlacement = 1;
const char* const kContactUrlSetting = "contactUrl";

// Steps are used in pairs: an opening dialog goes to scale 0.85 and then rests at 0.8, the
// services dialog goes to 1.1 and then rests at 1. Some steps serve several dialogs:
// kServicesOpenFirst also begins the services closing, and kServicesOpenSecond also ends the
// opening of the achievements, so a change here reaches both.
const DialogTweens::Step kOpenFirst{Vec3::all(0.85f), 0.2f};
const DialogTweens::Step kOpenSecond{Vec3::all(0.8f), 0.5f};
const DialogTweens::Step kCloseFirst{Vec3::all(0.85f), 0.2f};
const DialogTweens::Step kCloseSecond{Vec3::all(0.7f), 0.2f};
const DialogTweens::Step kServicesOpenFirst{Vec3::all(1.1f), 0.3f};
const DialogTweens::Step kServicesOpenSecond{Vec3::one(), 1.5f, Ease::OutElastic};
const DialogTweens::Step kServicesCloseSecond{Vec3::one(), 0.3f};
const DialogTweens::Step kAchievementsFirst{Vec3::all(1.1f), 0.25f};
const DialogTweens::Step kAchievementsHide{Vec3::all(0), 0.25f};
const DialogTweens::Step kListFirst{Vec3::all(0.9f), 0.25f};
const DialogTweens::Step kListOpenSecond{Vec3::all(0.72f), 1.5f, Ease::OutElastic};
const DialogTweens::Step kLanguagePopupClose{Vec3::all(0.75f), 0.2f};

SoundManager* soundManager() { return SoundManager::instance.get(); }
void buttonSound() {
  if (SoundManager* s = soundManager()) s->buttonSound(1);
}
void popUpSound() {
  if (SoundManager* s = soundManager()) s->popUpSound(1);
}

// Without an economy object the total counts as 0, so the bar shows 0 and not an older number.
int32_t storedTotal(bool coins) {
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) return 0;
  return coins ? economy->SET_GET_TOTAL_COINS_OF_GAME() : economy->SET_GET_TOTAL_GEMS_OF_GAME();
}

void setActive(const Ref<GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

// Exactly one marker stays visible; an index past the end would hide them all, and empty
// references are passed over.
void showMarker(const std::vector<Ref<GameObject>>& markers, size_t shown) {
  for (size_t i = 0; i < markers.size(); ++i) setActive(markers[i], i == shown);
}

// The parent is switched off with the dialog, so whatever else sits under that parent disappears
// too.
void hideWithParent(GameObject* dialog) {
  if (!dialog) return;
  dialog->setActive(false);
  if (GameObject* parent = dialog->parent()) parent->setActive(false);
}

void playBarAnimation(const Ref<Image>& icon) {
  // A short pulse of the icon stands for its one-shot animation.
  if (icon) DialogTweens::chain(icon->gameObject(), {Vec3::all(1.2f), 0.1f}, {Vec3::one(), 0.1f}, nullptr);
}

}  // namespace

// The strings must equal the ones start passes to invoke, since the delayed call finds its method
// by name.
MainMenuUI::MainMenuUI() {
  bindInvoke("DeactiveSplash", &MainMenuUI::DeactiveSplash);
  bindInvoke("Adshandler", &MainMenuUI::Adshandler);
}

void MainMenuUI::start() {
  // 1.
  if (NuAdsManager::isFirstPlayDone) invoke("Adshandler", kAdsDelaySeconds);
  // 2.
  auto picture = [](const Ref<Image>& image, const std::vector<std::string>& sprites, const std::string& key) {
    // A missing entry reads as 1, so a player who never used the toggle gets the "on" sprite.
    // Lists with fewer than two sprites are skipped, which keeps index 1 in range.
    if (image && sprites.size() > 1) image->setSprite(sprites[Prefs::getInt(key, 1) == 1 ? 0 : 1]);
  };
  picture(sound, soundImages, GameConstants::soundStatus);
  picture(music, musicImages, GameConstants::musicStatus);
  // 3, 4, 5.
  if (energyHandler) energyHandler->calculateEnergy();
  if (gameVersion) gameVersion->setText("V:" + Services::application().version());
  showCoins();
  showGems();
  // 6.
  if (Consent::getConsentValue() == Consent::kAccepted && consentDialogue) {
    // A consent already accepted runs its follow-up at once and closes the dialog, so the player
    // is not asked again. With another value the dialog stays as the scene has it.
    if (Consent* consent = consentDialogue->getComponent<Consent>()) consent->InitEveryThingAfterConsent(Consent::kAccepted);
    consentDialogue->setActive(false);
  }
  // 7.
  if (!AdsManager::isMainSplashDone) {
    // The flag belongs to the class and not to this object, so it outlives the scene and a return
    // to the menu skips the splash. It is set even when no splash object is assigned.
    AdsManager::isMainSplashDone = true;
    if (splash) {
      splash->setActive(true);
      invoke("DeactiveSplash", kSplashSeconds);
    }
  } else {
    setActive(splash, false);
  }
}

void MainMenuUI::DeactiveSplash() { setActive(splash, false); }

void MainMenuUI::Adshandler() {
  NuAdsManager* ads = NuAdsManager::Instance.get();
  if (!ads) return;
  ads->ShowNativeAds(nativeAdObject.get(), kNativePlacement);
  // Takes down a banner such as the one LoadScene puts up while a level loads.
  ads->HideBanner();
}

void MainMenuUI::update() {
  // Holding the back key opens the exit dialog once, until the player chooses to stay.
  if (Input::backPressed() && !isEscapPressed) {
    // Set before the dialog opens, because the key is polled every frame. clickOnPlayOn clears it,
    // so the exit dialog has to be closed that way for the back key to work again.
    isEscapPressed = true;
    clickOnAboutUsOrShop(exitDialogue.get());
  }
}

void MainMenuUI::onApplicationPause(bool paused) {
  // A paused app can be ended by the system without another callback, so the energy is saved now
  // and calculated anew on return.
  if (paused)
    saveEnergyValues();
  else if (energyHandler)
    energyHandler->calculateEnergy();
}

void MainMenuUI::onDestroy() { saveEnergyValues(); }

// ---- Wallet bar

void MainMenuUI::showCoins() {
  if (textForCoins) textForCoins->setText(std::to_string(storedTotal(true)));
}

void MainMenuUI::showGems() {
  if (textForGems) textForGems->setText(std::to_string(storedTotal(false)));
}

void MainMenuUI::showCoinsWithAnimation() {
  // A routine needs an active, enabled component. Otherwise the bar keeps its old text until
  // showCoins or a later count-up.
  if (isActiveAndEnabled()) startRoutine(countTotalCoins());
}

void MainMenuUI::showGemswithAnimation() {
  if (isActiveAndEnabled()) startRoutine(countTotalGems());
}

Routine MainMenuUI::countTotalCoins() { return countUp(textForCoins, coinsForShowOnBar, true); }
Routine MainMenuUI::countTotalGems() { return countUp(textForGems, gemsForShowOnBar, false); }

Routine MainMenuUI::countUp(Ref<Text> label, Ref<Image> icon, bool coins) {
  int counter = 1;
  while (true) {
    if (SoundManager* s = soundManager()) s->coinsCountSound(kCountTickVolume);
    if (label) label->setText(std::to_string(counter));
    ++counter;
    // On the 39th pass the counter reaches 40 and the stored total replaces the 39 without a wait.
    // That makes 38 waits of 0.03 s, about 1.14 s however large the total is. The total is read
    // only here, so a wallet change during the run is included.
    if (counter >= kCountUpTo) {
      playBarAnimation(icon);
      if (label) label->setText(std::to_string(storedTotal(coins)));
      co_return;
    }
    co_await seconds(kCountStepSeconds);
  }
}

// ---- Energy

void MainMenuUI::showEnergy() {
  if (energyHandler) energyHandler->showEnergy();
}
void MainMenuUI::showEnergyOnScreen() {
  if (energyHandler) energyHandler->showEnergyOnScreen();
}
void MainMenuUI::saveEnergyValues() {
  if (energyHandler) energyHandler->saveEnergyValuesOnApllicationQuit();
}

// ---- Settings fan and toggles

void MainMenuUI::clickOnSettingsButton() {
  buttonSound();
  // The same button opens and closes the fan; `toggleSettings` tells which of the two is due.
  if (toggleSettings) {
    moveButtonsBack();
    return;
  }
  toggleSettings = true;
  popUpSound();
  if (!settingsButtons) return;
  for (size_t i = 0; i < settingsButtons->childCount(); ++i) {
    GameObject* button = settingsButtons->child(i);
    button->setActive(true);
    // A button without a target in the list is still shown but stays where it is.
    if (i < buttonsPosition.size() && buttonsPosition[i])
      Tweens::move(button, buttonsPosition[i]->transform().position(), kFanSeconds);
  }
}

void MainMenuUI::moveButtonsBack() {
  buttonSound();
  if (SoundManager* s = soundManager()) s->popDownSound(1);
  toggleSettings = false;
  if (!settingsButtons) return;
  for (size_t i = 0; i < settingsButtons->childCount(); ++i) {
    GameObject* button = settingsButtons->child(i);
    Tweens::move(button, settingsButtons->transform().position(), kFanSeconds);
    // The button is switched off after kFanSeconds, the length of its move, so it stays visible on
    // the way back. Buttons already hidden need no routine.
    if (button->activeSelf() && isActiveAndEnabled()) startRoutine(doOffObjects(button));
  }
}

Routine MainMenuUI::doOffObjects(Ref<GameObject> button) {
  co_await seconds(kFanSeconds);
  // Tested again, since the button may be gone after the wait.
  if (button) button->setActive(false);
}

void MainMenuUI::clickOnMoreApp() { moveButtonsBack(); }

void MainMenuUI::toggle(const std::string& key, const std::vector<Ref<GameObject>>& markers) {
  const bool wasOn = Prefs::getInt(key, 1) == 1;
  // Works from the old value: if it was on, marker 1 is shown and 0 is stored. A missing entry
  // counts as on, so the first click turns the setting off.
  showMarker(markers, wasOn ? 1 : 0);
  Prefs::setInt(key, wasOn ? 0 : 1);
}

void MainMenuUI::clickOnToggleSound() { toggle(GameConstants::soundStatus, soundOnOf); }

void MainMenuUI::clickOnToggleMusic() {
  toggle(GameConstants::musicStatus, musicOnOf);
  if (SoundManager* s = soundManager()) {
    // toggle has already stored the new state, so 1 here means the music was just turned on.
    if (Prefs::getInt(GameConstants::musicStatus, 1) == 1)
      s->playMusic();
    else
      s->stopMusic();
  }
}

// ---- Dialogs

void MainMenuUI::openDialog(GameObject* dialogue) {
  if (!dialogue) {
    Log::error("MainMenuUI: no dialog to open.");
    return;
  }
  DialogTweens::open(dialogue, kOpenFirst, kOpenSecond, nullptr);
}

void MainMenuUI::clickOnAboutUsOrShop(GameObject* dialogue) {
  buttonSound();
  if (SoundManager* s = soundManager()) s->popDownSound(1);
  openDialog(dialogue);
  if (toggleSettings) moveButtonsBack();
  CustomAnalytics::logDesignEvent("shop_opened_plus_button");
}

void MainMenuUI::clickOnCrossOfDialogues(GameObject* dialogue) {
  // The placement depends on the name of the object carrying this component, not on the dialog
  // passed in, so renaming that object changes which placement is used. The ad and the sounds come
  // even when the dialog is null.
  AdsUtility::showAd(gameObject()->name() == "Shop" ? kShopPlacement : kMenuDialogPlacement);
  buttonSound();
  popUpSound();
  if (!dialogue) return;
  // The callback holds a Ref and not the raw pointer, so a dialog destroyed during the two steps
  // is simply skipped by hideWithParent.
  DialogTweens::chain(dialogue, kCloseFirst, kCloseSecond, [d = Ref<GameObject>(dialogue)] { hideWithParent(d.get()); });
}

void MainMenuUI::ClickOnCoinToPlus() {
  // The shop is opened first and then switched to its mode: 0 from the coins button, 1 from the
  // gems button.
  clickOnAboutUsOrShop(store.get());
  if (Shop* shop = store ? store->getComponent<Shop>() : nullptr) shop->clickOnEnableMode(0);
}

void MainMenuUI::ClickOnGemsTopPlus() {
  clickOnAboutUsOrShop(store.get());
  if (Shop* shop = store ? store->getComponent<Shop>() : nullptr) shop->clickOnEnableMode(1);
}

void MainMenuUI::clickOnPrivacyButton() {
  buttonSound();
  setActive(consentDialogue, true);
}

void MainMenuUI::clickOnPlayOn() {
  isEscapPressed = false;
  clickOnCrossOfDialogues(exitDialogue.get());
}

void MainMenuUI::clickOnQuitButton() {
  buttonSound();
  gameObject()->engine().quit();
}

void MainMenuUI::ShowWhyWorldCantOpen(int keysNeeded) {
  LevelManager* map = levelSelectionScreen ? levelSelectionScreen->getComponent<LevelManager>() : nullptr;
  if (map) map->ShowWhyLevelCantOpen(keysNeeded, false);
}

// ---- Free coins

void MainMenuUI::clickOnGetFreeCoins() {
  // Set before the video is requested, because RewardedVideoComplete pays only while the field
  // still holds this tag.
  GameConstants::checkForWatchVideo = kWatchVideoTag;
  buttonSound();
  CustomAnalytics::logDesignEvent("Watch Video button Clicked");
  AdsUtility::showRewardedVideo();
}

void MainMenuUI::RewardedVideoComplete() {
  const int32_t coins = RemoteValues::Instance().getRemoteValue("CoinsOnRewardedVideo").asInt();
  // The finished video may have been started for another purpose; then nothing is paid here.
  if (GameConstants::checkForWatchVideo != kWatchVideoTag) return;
  ItemsEconomy* economy = ItemsEconomy::instance.get();
  if (!economy) {
    Log::error("MainMenuUI: no economy object; the free coins are not given.");
    return;
  }
  // The wallet changes before the count-up starts, whose last step shows the stored total.
  economy->SET_GET_TOTAL_COINS_OF_GAME(coins);
  showCoinsWithAnimation();
  if (SoundManager* s = soundManager()) s->coinsAddSound(1);
}

// ---- Language

void MainMenuUI::SetLanguge(const std::string& fileName) {
  CustomAnalytics::logDesignEvent("LanguageSelection");
  // This choice of language leads on to the consent dialog, whereas SetLangugeSettingsPopup loads
  // a language and closes its popup.
  setActive(consentDialogue, true);
  if (LocalizationManager* language = LocalizationManager::instance.get()) language->LoadLocalizedText(fileName);
}

void MainMenuUI::SetLangugeSettingsPopup(const std::string& fileName) {
  if (settingDialogue) {
    // The settings dialog is scaled and hidden at once, without a tween; only the language popup
    // shrinks visibly.
    settingDialogue->transform().setLocalScale(Vec3::all(0.75f));
    hideWithParent(settingDialogue.get());
  }
  if (LocalizationManager* language = LocalizationManager::instance.get()) language->LoadLocalizedText(fileName);
  if (GameObject* popup = LanguageSelectionSettingsPopup.get())
    DialogTweens::chain(popup, kLanguagePopupClose, kLanguagePopupClose, [p = Ref<GameObject>(popup)] {
      if (p) p->setActive(false);
    });
}

void MainMenuUI::btnChangeLanguage() {
  Prefs::setInt(GameConstants::isLanguageSelected, 0);
  if (LocalizationManager* language = LocalizationManager::instance.get()) language->chandobject();
}

// ---- Game services and achievements

void MainMenuUI::clinkOnGameCenter() {
  buttonSound();
  popUpSound();
  if (gamecenterDialogue) DialogTweens::open(gamecenterDialogue.get(), kServicesOpenFirst, kServicesOpenSecond, nullptr);
  if (toggleSettings) moveButtonsBack();
}

void MainMenuUI::signInGameCenter() {
  // An exception from the sign-in is logged and goes no further, so the dialog closes in either
  // case.
  try {
    GoogleGameCenter::beginSignIn();
  } catch (const std::exception& e) {
    Log::error(std::string("Error While Sigining to GoogleGameCenter::") + e.what());
  }
  closeGameCenterDialogue();
}

void MainMenuUI::signOutGameCenter() {
  if (GoogleGameCenter::isSignedIn()) GoogleGameCenter::signOut();
  closeGameCenterDialogue();
}

void MainMenuUI::closeGameCenterDialogue() {
  buttonSound();
  popUpSound();
  if (GameObject* dialog = gamecenterDialogue.get())
    DialogTweens::chain(dialog, kServicesOpenFirst, kServicesCloseSecond, [d = Ref<GameObject>(dialog)] { hideWithParent(d.get()); });
}

void MainMenuUI::clickOnShowLeaderBoadCoins() {
  buttonSound();
  // A signed-out player gets the sign-in from this click in place of the board.
  if (GoogleGameCenter::isSignedIn())
    GoogleGameCenter::showLeaderboard(GameConstants::coinsLeaderBoard);
  else
    GoogleGameCenter::beginSignIn();
}

void MainMenuUI::clickOnShowLeaderBoadGems() {
  buttonSound();
  if (GoogleGameCenter::isSignedIn())
    GoogleGameCenter::showLeaderboard(GameConstants::gemsLeaderBoard);
  else
    GoogleGameCenter::beginSignIn();
}

void MainMenuUI::clickOnShowAchievments() {
  popUpSound();
  GameObject* dialog = achievementsDialogue.get();
  if (!dialog) return;
  Image* backdrop = dialog->getComponent<Image>();
  // The backdrop is clear while the dialog grows from scale 0 and turns 75% black when the chain
  // ends. Coloured from the start, it would be seen growing with the dialog.
  if (backdrop) backdrop->setColor({0, 0, 0, 0});
  dialog->setActive(true);
  dialog->transform().setLocalScale(Vec3::all(0));
  DialogTweens::chain(dialog, kAchievementsFirst, kServicesOpenSecond, [b = Ref<Image>(backdrop)] {
    if (b) b->setColor({0, 0, 0, 0.75f});
  });
}

void MainMenuUI::clickOnHideAchievments() {
  popUpSound();
  if (GameObject* dialog = achievementsDialogue.get())
    DialogTweens::chain(dialog, kAchievementsFirst, kAchievementsHide, [d = Ref<GameObject>(dialog)] {
      if (d) d->setActive(false);
    });
}

void MainMenuUI::showAchievements() {
  popUpSound();
  // The list is found by position, as the dialog's second child, so the order of the children in
  // the scene matters here and in hideAchievements.
  GameObject* list = achievementsDialogue ? achievementsDialogue->child(1) : nullptr;
  if (!list) return;
  list->setActive(true);
  list->transform().setLocalScale(Vec3::all(0));
  DialogTweens::chain(list, kListFirst, kListOpenSecond, nullptr);
}

void MainMenuUI::hideAchievements() {
  clickOnHideAchievments();
  popUpSound();
  GameObject* list = achievementsDialogue ? achievementsDialogue->child(1) : nullptr;
  if (!list) return;
  // The list shrinks in its own chain beside the one just started for the dialog. Since it is
  // switched off itself, the next clickOnShowAchievments opens the dialog without it until
  // showAchievements is called.
  DialogTweens::chain(list, kListFirst, kAchievementsHide, [l = Ref<GameObject>(list)] {
    if (l) l->setActive(false);
  });
}

// ---- Home and links

void MainMenuUI::clickOnHomeButton() {
  // Counterpart of MainMenu::clickOnPlayButton, which sets this flag and the map's track.
  isOnLevelScreen = false;
  if (SoundManager* s = soundManager()) {
    s->changeTrack(s->mainMenuMusic);
    // Stopped before buttonSound is called, so the stop cannot cut off the click.
    s->soundAudioSource.stop();
  }
  buttonSound();
  setActive(mainMenuScreen, true);
  setActive(levelSelectionScreen, false);
}

void MainMenuUI::clickOnLinkButtons(const std::string& link) {
  buttonSound();
  Services::application().openAddress(link);
}

void MainMenuUI::ContactUsClicked() {
  const std::string address = Services::application().setting(kContactUrlSetting);
  if (address.empty()) {
    Log::error("MainMenuUI: no contact address in the settings; nothing is opened.");
    return;
  }
  Services::application().openAddress(address);
}

void MainMenuUI::OnRateUsClicked() { AdsUtility::openRateApp(); }

// ---- The level's restaurant scene

const char* MainMenuUI::sceneForLevel(int levelNumber) {
  // The limits are tested in rising order, so each test needs only its upper end: 41 fails the
  // first two and gives BurgerBakeryTables, 101 gives SeaFood. Numbers of 0 or less fall under the
  // first test, and those above 150 reach the default.
  if (levelNumber <= 20) return "IndianTables";
  if (levelNumber <= 40) return "SeaFood";
  if (levelNumber <= 100) return "BurgerBakeryTables";
  if (levelNumber <= 145) return "SeaFood";
  switch (levelNumber) {
    case 146: return "IndianTableBuffet";
    case 147: return "SeaFoodBuffet";
    case 148:
    case 149: return "BurgerBakeryTablesBuffet";
    case 150: return "SeaFoodBuffet";
    default: return "SeaFood";
  }
}

void MainMenuUI::loadScene() {
  if (NuAdsManager* ads = NuAdsManager::Instance.get()) ads->ShowNativeAds(nativeAdObject.get(), kNativePlacement);
  AdsUtility::showAd(kLevelScenePlacement);
  setActive(loading, true);
  // Tweens are stopped before the scene is replaced, so none runs on with an object of the menu.
  Tweens::killAll(false);
  startRoutine(LoadScene());
}

Routine MainMenuUI::LoadScene() {
  AdsUtility::showAd(kLevelScenePlacement);
  if (NuAdsManager* ads = NuAdsManager::Instance.get()) ads->ShowBanner(kLoadingBannerPlacement);
  co_await nextFrame();
  // Tested after the frame's wait: if two clicks started two routines, the first to resume sets
  // the flag and the other ends here, so one scene load is started.
  if (isSceneLoading) co_return;
  isSceneLoading = true;
  LevelManager* map = levelSelectionScreen ? levelSelectionScreen->getComponent<LevelManager>() : nullptr;
  // Without a map the number 0 is used, which selects IndianTables.
  const char* scene = sceneForLevel(map ? map->levelNumber : 0);
  std::shared_ptr<SceneLoad> load = SceneManager::current().loadSceneAsync(scene);
  // Held back before the first wait, so the scene cannot switch before the bar has been drawn
  // full. The loop relies on the release below: at 0.45 it shows 55%, at 0.9 it shows 100% and
  // lets the scene activate, after which the load can finish.
  load->allowSceneActivation = false;
  while (!load->isDone) {
    // The load reports 0 to 0.9 while activation is held back: shown as 10% to 100%.
    const double percent = load->progress * 100.0 + 10.0;
    if (texts) texts->setText(std::to_string(std::lrint(percent)) + "%");
    if (fillLoadingImage) fillLoadingImage->setFillAmount(static_cast<float>(percent / 100.0));
    if (load->progress >= 0.9f) load->allowSceneActivation = true;
    co_await nextFrame();
  }
}

}  // namespace zestoria
