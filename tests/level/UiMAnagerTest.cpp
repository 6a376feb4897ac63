/*
 * Drives the level's interface component inside a hand-built kitchen scene and checks what its
 * buttons and the back key do to the dialogs, the time scale, the stored settings and the active
 * scene. The fixture registers the scene builders, openKitchen loads the kitchen and finds its
 * UiMAnager, and the tests then click and step whole frames. Several timing checks look one frame
 * before a chain ends and again on its last frame, so the frame constants must match the
 * interface's durations. Recorders stand behind ads, sound and analytics, and random draws are
 * scripted.
 */
#include "level/UiMAnager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/ItemsEconomy.h"
#include "level/Combo.h"
#include "level/GameManager.h"
#include "level/PowerUp.h"
#include "level/TargetedScript.h"
#include "level/TimerOrCustomer.h"
#include "platform/EngineFixture.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Prefs.h"
#include "platform/RecordingAdsService.h"
#include "platform/RecordingAudioService.h"
#include "platform/ScriptedRandomSource.h"
#include "platform/Services.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "services/AdsManager.h"
#include "services/CustomAnalytics.h"
#include "services/NuAdsManager.h"
#include "services/SoundManager.h"

namespace zestoria::test {
namespace {

// Frames at 60 Hz of the dialog chains.
constexpr int kPauseOpening = 42;   // 0.5 s + 0.2 s
constexpr int kContinueClosing = 24;  // 0.2 s + 0.2 s
// Counted from the click on exit or restart: the energy dialog appears only after the 42 frames in
// which the pause dialog closes, and the game stops at frame 66.
constexpr int kExitToEnergyOpen = 42 + 24;  // pause closes (0.2 s + 0.5 s), energy opens (0.2 s + 0.2 s)
constexpr int kBackKeyOpening = 42;  // 0.2 s + 0.5 s

// A null parent makes a root object. The flag sets only the object's own state, so a child made
// active under an inactive parent still reports activeSelf() as true.
GameObject* make(Engine& e, const std::string& name, GameObject* parent, bool active = true) {
  GameObject* o = e.createObject(name, parent);
  o->setActive(active);
  return o;
}

// The restaurant scene's interface, as the scene builder wires it: a HUD group, one dialog layer
// holding both dialogs, the loading screen, the pop-up, the toggles, and a level controller that is
// not set up (disabled), so the test drives the interface alone.
void buildKitchen(Engine& e) {
  make(e, "Ads", nullptr)->addComponent<NuAdsManager>();
  GameObject* controller = make(e, "GameManager", nullptr);
  auto* gm = controller->addComponent<GameManager>();
  gm->setEnabled(false);
  auto* powerUps = make(e, "PowerUps", nullptr)->addComponent<PowerUp>();
  gm->powerUps = powerUps;

  GameObject* canvas = make(e, "Canvas", nullptr);
  GameObject* hud = make(e, "HUD", canvas);
  gm->gamePlayUI = hud;
  // The limit box hangs under the top bar, outside the HUD, so hiding the HUD on pause leaves the
  // clock's object active. The pause test relies on this, as it expects a tick while the dialog is
  // opening.
  GameObject* topBar = make(e, "TopBar", canvas);
  GameObject* limit = make(e, "LimitBox", topBar);
  auto* clock = limit->addComponent<TimerOrCustomer>();
  clock->textOfTask = make(e, "Count", limit)->addComponent<Text>();
  GameObject* bar = make(e, "TargetBar", hud);
  auto* target = bar->addComponent<TargetedScript>();
  target->targetCurrentText = make(e, "Current", bar)->addComponent<Text>();
  target->targetTotalText = make(e, "Total", bar)->addComponent<Text>();

  // The layer and both dialogs start inactive, and each has its own flag. Opening a dialog
  // therefore means activating two objects, and the tests check the layer apart from the dialog.
  GameObject* layer = make(e, "DialogLayer", canvas, false);
  GameObject* pause = make(e, "PauseDialogue", layer, false);
  GameObject* energy = make(e, "EnergyDialogue", layer, false);
  GameObject* loading = make(e, "Loading", canvas, false);
  auto* fill = make(e, "LoadingBar", loading)->addComponent<Image>();
  fill->setFillMethod(FillMethod::Horizontal);
  fill->setFillAmount(0.0f);
  auto* percent = make(e, "Percent", loading)->addComponent<Text>();
  GameObject* popup = make(e, "GirlPopup", canvas, false);
  // The shown halves match settings that are on, which is the state the toggle tests start from.
  // Index 0 of each pair below is the "on" object and index 1 the "off" one.
  GameObject* soundOn = make(e, "SoundOn", pause);
  GameObject* soundOff = make(e, "SoundOff", pause, false);
  GameObject* musicOn = make(e, "MusicOn", pause);
  GameObject* musicOff = make(e, "MusicOff", pause, false);
  GameObject* nativeAd = make(e, "NativeAd", canvas);

  GameObject* ui = make(e, "Interface", nullptr);
  auto* combo = ui->addComponent<Combo>();
  auto* m = ui->addComponent<UiMAnager>();
  m->gameManager = gm;
  m->pauseDialogue = pause;
  m->energyDialogue = energy;
  m->loading = loading;
  m->girlPopup = popup;
  m->texts = percent;
  m->fillLoadingImage = fill;
  m->targetedScript = target;
  m->timerOrCustomer = clock;
  m->combo = combo;
  m->soundOnOf = {soundOn, soundOff};
  m->musicOnOf = {musicOn, musicOff};
  m->nativeAdObject = nativeAd;
  // The clock and the interface point at each other, so this half of the link has to wait until
  // both components exist.
  clock->uiManager = m;
}

// Notes the loading label and bar each frame, and once more as the scene goes (the last value is
// written in the frame the menu replaces the level).
class LoadingProbe final : public Component {
  Z_COMPONENT(LoadingProbe)
 public:
  // Not owned, and written to as late as onDestroy, so the vector must outlive the scene that
  // holds the probe. It stays null between addComponent and the assignment, which note() allows
  // for.
  std::vector<std::string>* journal = nullptr;
  void update() override { note(); }
  void onDestroy() override { note(); }

 private:
  // Must sit on the object that carries the percent label, with the bar as a sibling named
  // "LoadingBar", because both are looked up from here on each call.
  void note() {
    auto* label = getComponent<Text>();
    auto* bar = gameObject()->parent()->findChild("LoadingBar")->getComponent<Image>();
    // An empty label means that loading has not begun, so the bar's initial 0 is not recorded.
    if (!journal || label->text().empty()) return;
    const std::string entry = label->text() + " " + str(bar->fillAmount());
    // Only a change from the last entry is stored. A value that stays for several frames, or is
    // seen by both update and onDestroy, gives one entry, and the journal does not depend on frame
    // counts.
    if (journal->empty() || journal->back() != entry) journal->push_back(entry);
  }
};

class UiMAnagerTest : public EngineTest {
 protected:
  // Scenes are only registered here. Each test loads the kitchen itself, so it can first change
  // static state or swap a builder.
  UiMAnagerTest() {
    Services::useRecorders();
    CustomAnalytics::ConsentValue = 2;
    AdsManager::CURRMODE = AdsManager::MODE_NONE;
    // These two objects are created before any scene loads and not by the kitchen builder;
    // SoundManager::instance is still used after the kitchen has been loaded.
    engine.createObject("Economy")->addComponent<ItemsEconomy>();
    engine.createObject("Sound")->addComponent<SoundManager>();
    engine.scenes().registerScene("Kitchen", buildKitchen);
    engine.scenes().registerScene("Main Menu", [](Engine& e) { e.createObject("MenuRoot"); });
  }
  // Both values are static and would otherwise carry over into the next test of the same process.
  ~UiMAnagerTest() override {
    Input::setBackPressed(false);
    CustomAnalytics::ConsentValue = -1;
  }

  // Loads the kitchen and runs its first frame (start of every component).
  void openKitchen() {
    Time::setTimeScale(1.0f);  // a case may end with a dialog up
    engine.scenes().loadScene("Kitchen");
    step(2);
    // Looked up after every load, because a new scene brings a new interface and the old pointer
    // is no longer valid.
    ui = engine.findObjectOfType<UiMAnager>();
    ASSERT_NE(ui, nullptr);
  }

  // The key is down for exactly one step, so the interface sees a single press and later steps do
  // not repeat it.
  void pressBack() {
    Input::setBackPressed(true);
    step();
    Input::setBackPressed(false);
  }

  // These accessors go through ui on each call, so they follow it to the current scene. They must
  // not be used between a reload and the next lookup of ui.
  GameManager& gm() { return *ui->gameManager; }
  GameObject& layer() { return *ui->pauseDialogue->parent(); }
  GameObject& hud() { return *gm().gamePlayUI; }
  // Searches everything recorded so far. openKitchen does not clear the list, so in a test that
  // loops over cases an event from an earlier case still counts.
  bool logged(const std::string& event) const {
    const auto& events = Services::recordedAnalytics()->events;
    return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.name == event; });
  }
  size_t effectsPlayed() const { return Services::recordedAudio()->effects.size(); }

  // Valid only while its scene is loaded. Tests that reload the scene have to look it up again
  // before using it.
  UiMAnager* ui = nullptr;
};

TEST_F(UiMAnagerTest, StartMarksTheFirstPlayAndShowsTheLevelNativeAd) {
  // The flag is static and may be true already from an earlier test, so it is cleared to make the
  // check after the load mean something.
  NuAdsManager::isFirstPlayDone = false;
  openKitchen();
  EXPECT_TRUE(NuAdsManager::isFirstPlayDone);
  const auto& calls = Services::recordedAds()->calls;
  // Searches instead of comparing the whole list, so other ad calls made during the start do not
  // matter.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "showNative 9 NativeAd"), calls.end());
  EXPECT_EQ(ui->currState, UiMAnager::State::None);
  EXPECT_FALSE(ui->isSceneLoading);
}

TEST_F(UiMAnagerTest, PopupShowsEveryLevelUntilTappedOnceThenNeverAgain) {
  openKitchen();
  EXPECT_TRUE(ui->girlPopup->activeSelf());
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs::getInt("isGirlDisplayed", -1), 0);

  // A restart without tapping it: still there.
  engine.scenes().reloadActiveScene();
  step(2);
  ui = engine.findObjectOfType<UiMAnager>();
  EXPECT_TRUE(ui->girlPopup->activeSelf());

  ui->OnGirlPopupClicked();
  EXPECT_FALSE(ui->girlPopup->activeSelf());
  EXPECT_EQ(Prefs::getInt("isGirlDisplayed"), 1);
  // The second reload shows that the tap was remembered in the stored settings, not just in the
  // interface that was tapped.
  engine.scenes().reloadActiveScene();
  step(2);
  ui = engine.findObjectOfType<UiMAnager>();
  EXPECT_FALSE(ui->girlPopup->activeSelf());
}

TEST_F(UiMAnagerTest, PauseFreezesTimeBasedWorkAndContinueResumesTheClockAfterAFullSecond) {
  openKitchen();
  ui->setTargetIconAndTextForCustomerOrTime(0, 10);
  Text& count = *ui->timerOrCustomer->textOfTask;
  // The clock is 30 frames into its first second when pause is clicked. Its tick falls on frame
  // 60, which is frame 30 of the 42-frame opening, so the count is 9 when the scale drops with 12
  // frames of the next second gone.
  step(30);  // half a second into the first second

  ui->clickOnPauseButton();
  EXPECT_TRUE(ui->isEscapedPressed);
  EXPECT_FALSE(hud().activeSelf());
  EXPECT_TRUE(layer().activeSelf());
  EXPECT_TRUE(ui->pauseDialogue->activeSelf());
  EXPECT_TRUE(logged("pause_dialog_open"));
  // The game runs on through the opening: the clock ticks at 1 s, the scale drops at 0.7 s.
  step(kPauseOpening - 1);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  step();
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
  EXPECT_EQ(count.text(), "9");

  const double frozenAt = Time::time();
  // 300 frames are five seconds of real time, enough for five ticks if the clock ignored the
  // scale. Scaled time adds nothing per frame, so the exact comparison of doubles below is sound.
  step(300);
  EXPECT_EQ(Time::time(), frozenAt);
  EXPECT_EQ(count.text(), "9");

  ui->clickOnContineuButton(ui->pauseDialogue.get());
  // The scale, the flag and the HUD come back within the click itself; the dialog and its layer
  // are checked only after the closing chain.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_FALSE(ui->isEscapedPressed);
  EXPECT_TRUE(hud().activeSelf());
  step(kContinueClosing);
  EXPECT_FALSE(ui->pauseDialogue->activeSelf());
  EXPECT_FALSE(layer().activeSelf());
  // The clock restarted as the dialog closed: the part-second before the pause is gone.
  step(59);
  EXPECT_EQ(count.text(), "9");
  // The tick needs the full 60 frames. Had the 12 frames from before the pause been kept, it would
  // have come by frame 48 and the check at 59 would fail.
  step();
  EXPECT_EQ(count.text(), "8");
}

TEST_F(UiMAnagerTest, ContinueKeepsTheDialogLayerOnceTheLevelIsDecided) {
  openKitchen();
  ui->clickOnPauseButton();
  step(kPauseOpening);
  // Set once the dialog is fully up, so the only difference from an ordinary continue is that the
  // level is decided while the game is paused. Then the dialog still closes but its layer stays.
  gm().isGameCompleted = true;
  ui->clickOnContineuButton(ui->pauseDialogue.get());
  step(kContinueClosing);
  EXPECT_FALSE(ui->pauseDialogue->activeSelf());
  EXPECT_TRUE(layer().activeSelf());
}

TEST_F(UiMAnagerTest, PauseClearsTheComboPopupsBeforeTheGameStops) {
  openKitchen();
  GameObject* customer = engine.createObject("Customer");
  GameObject* popup = engine.createObject("ComboPoint1", customer);
  popup->addComponent<Image>()->setEnabled(true);
  // Stands in for a combo step, which would normally leave a pop-up here for the interface to
  // clear.
  ui->combo->obj1 = popup;

  ui->clickOnPauseButton();
  // The clearing is due at 0.25 s, which is frame 15. Checking at frames 14 and 16 brackets it
  // without depending on how that one frame rounds.
  step(14);
  EXPECT_TRUE(popup->getComponent<Image>()->enabled());
  step(2);  // 0.25 s
  // Hidden, not destroyed: the figure's pop-up is looked up again by later combo steps.
  ASSERT_TRUE(ui->combo->obj1.alive());
  EXPECT_FALSE(popup->getComponent<Image>()->enabled());
  // Frame 16 is well before the stop at frame 42, which confirms that the pop-ups go first.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// Every way out of a dialog that is still opening must leave the game running: its opening chain
// must never complete later and stop the game again.
TEST_F(UiMAnagerTest, LeavingADialogWhileItOpensNeverLeavesTheGameStopped) {
  struct Case {
    const char* name;
    std::function<void()> run;
  };
  // The lambdas capture the fixture, not the interface, so ui is read when a case runs. That
  // matters because openKitchen replaces it before each case.
  const std::vector<Case> cases = {
      {"continue during the pause opening",
       [this] {
         ui->clickOnPauseButton();
         step(20);
         ui->clickOnContineuButton(ui->pauseDialogue.get());
       }},
      {"no during the back key's energy opening",
       [this] {
         pressBack();
         step(10);
         ui->clickOnContineuButton(ui->energyDialogue.get());
       }},
      {"exit during the pause opening, then no once the energy dialog is up",
       [this] {
         ui->clickOnPauseButton();
         step(20);
         ui->clickOnExitButton();
         // Exit was clicked 20 frames into the pause opening, yet the full 66 frames still lead to
         // a stopped game. The abandoned opening must not have changed the later chain.
         step(kExitToEnergyOpen);
         EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
         ui->clickOnContineuButton(ui->energyDialogue.get());
       }},
      {"restart, then no while the energy dialog opens",
       [this] {
         ui->clickOnPauseButton();
         step(kPauseOpening);
         ui->clickOnRestartButton();
         // 56 frames in, the pause dialog has been gone for 14 frames and the energy dialog is 14
         // frames into its 24-frame opening, so "no" lands in the middle of that chain.
         step(kExitToEnergyOpen - 10);
         EXPECT_TRUE(ui->energyDialogue->activeSelf());
         ui->clickOnContineuButton(ui->energyDialogue.get());
       }},
      {"continue while the pause dialog closes towards the energy dialog",
       [this] {
         ui->clickOnPauseButton();
         step(kPauseOpening);
         ui->clickOnExitButton();
         step(10);
         ui->clickOnContineuButton(ui->pauseDialogue.get());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openKitchen();
    c.run();
    // Two seconds are longer than the longest chain of 66 frames, so a leftover chain that was not
    // cancelled would finish within this window and stop the game.
    step(120);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(ui->isEscapedPressed);
    EXPECT_FALSE(ui->pauseDialogue->activeSelf());
    EXPECT_FALSE(ui->energyDialogue->activeSelf());
    EXPECT_FALSE(layer().activeSelf());
    EXPECT_TRUE(hud().activeSelf());
  }
}

TEST_F(UiMAnagerTest, ExitAndRestartOpenTheEnergyDialogWithTheirPendingAction) {
  struct Case {
    bool exit;
    UiMAnager::State state;
    const char* event;
  };
  const std::vector<Case> cases = {{true, UiMAnager::State::MainMenu, "exit_from_pause"},
                                   {false, UiMAnager::State::ReloadGamePlay, "restart_from_pause"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    openKitchen();
    ui->clickOnPauseButton();
    step(kPauseOpening);
    if (c.exit)
      ui->clickOnExitButton();
    else
      ui->clickOnRestartButton();
    // The pending action is stored by the click, before the energy dialog shows, because the "yes"
    // button later reads it to choose between the menu and a reload.
    EXPECT_EQ(ui->currState, c.state);
    EXPECT_TRUE(logged(c.event));
    // The game runs while the pause dialog gives way to the energy dialog, then stops.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    // After 65 of the 66 frames the energy dialog is already active but the game still runs; the
    // very next frame stops it.
    step(kExitToEnergyOpen - 1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(ui->pauseDialogue->activeSelf());
    EXPECT_TRUE(ui->energyDialogue->activeSelf());
    step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    // The dialog comes to rest at 0.85 of its size, not at 1, and has reached it by the frame that
    // stops the game.
    EXPECT_FLOAT_EQ(ui->energyDialogue->transform().localScale().x, 0.85f);
  }
}

TEST_F(UiMAnagerTest, YesAfterRestartSpendsOneEnergyClearsTheBoostsAndReloadsTheLevel) {
  openKitchen();
  // Written after the scene has started, so nothing stored during the start can replace these
  // values. The boosts are set to 1 so that clearing them is visible.
  Prefs::setInt(GameConstants::totalEnergy, 5);
  Prefs::setInt(GameConstants::autoOfCustomer, 1);
  Prefs::setInt(GameConstants::doubleCoins, 1);
  ui->clickOnPauseButton();
  step(kPauseOpening);
  ui->clickOnRestartButton();
  step(kExitToEnergyOpen);
  // A Ref turns false when its object is destroyed. The scene name is "Kitchen" before and after a
  // reload, so this is what proves that the scene was really replaced.
  Ref<UiMAnager> before(ui);

  ui->clickOnYesEnergyButton();
  // The scale outlives a scene, as the reset in openKitchen shows, so it has to be back at 1
  // before the new level begins.
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_EQ(Prefs::getInt(GameConstants::totalEnergy), 4);
  EXPECT_EQ(Prefs::getInt(GameConstants::autoOfCustomer), 0);
  EXPECT_EQ(Prefs::getInt(GameConstants::doubleCoins), 0);
  EXPECT_TRUE(ui->loading->activeSelf());
  EXPECT_TRUE(logged("exit_from_energylose"));
  ui->clickOnYesEnergyButton();  // a second tap before the scene goes
  EXPECT_EQ(Prefs::getInt(GameConstants::totalEnergy), 4);

  step();
  EXPECT_FALSE(before);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Kitchen");
  ASSERT_NE(engine.findObjectOfType<UiMAnager>(), nullptr);
}

TEST_F(UiMAnagerTest, YesAfterTheBackKeySpendsOneEnergyAndLoadsTheMenuCountingUpTo100Percent) {
  openKitchen();
  Prefs::setInt(GameConstants::totalEnergy, 0);
  pressBack();
  EXPECT_EQ(ui->currState, UiMAnager::State::MainMenu);
  EXPECT_TRUE(ui->energyDialogue->activeSelf());
  EXPECT_FALSE(logged("exit_from_pause"));  // the back key sends no event of its own
  step(kBackKeyOpening);
  EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);

  std::vector<std::string> shown;
  // Attached before the click, so the first value is caught too. The local journal is safe to
  // share because the kitchen, and the probe with it, is gone before the test ends.
  ui->texts->gameObject()->addComponent<LoadingProbe>()->journal = &shown;
  ui->clickOnYesEnergyButton();
  EXPECT_EQ(Prefs::getInt(GameConstants::totalEnergy), -1);  // the wallet has no floor
  step(10);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Main Menu");
  EXPECT_NE(engine.findObject("MenuRoot"), nullptr);
  // The order and the full list are compared: four values, with the last one picked up by
  // onDestroy.
  EXPECT_EQ(shown, (std::vector<std::string>{"10% 0.1", "40% 0.4", "70% 0.7", "100% 1"}));
}

TEST_F(UiMAnagerTest, ASecondMenuLoadInTheSameSceneIsIgnored) {
  int menuBuilds = 0;
  // Registering the name again replaces the fixture's menu builder. Counting the builds is needed
  // because the active scene's name would be the same after one load or two.
  engine.scenes().registerScene("Main Menu", [&menuBuilds](Engine&) { ++menuBuilds; });
  openKitchen();
  ui->loadScene(3);
  ui->loadScene(7);
  step();
  EXPECT_TRUE(ui->isSceneLoading);
  EXPECT_TRUE(ui->loading->activeSelf());
  step(10);
  EXPECT_EQ(engine.scenes().activeSceneName(), "Main Menu");
  EXPECT_EQ(menuBuilds, 1);
}

TEST_F(UiMAnagerTest, BackKeyIsIgnoredWhileADialogIsUpOrOnceTheLevelIsDecided) {
  struct Case {
    const char* name;
    std::function<void()> before;
  };
  const std::vector<Case> cases = {
      {"pause dialog up",
       [this] {
         ui->clickOnPauseButton();
         step(kPauseOpening);
       }},
      {"energy dialog up from the back key",
       [this] {
         pressBack();
         step(kBackKeyOpening);
       }},
      {"level decided", [this] { gm().isGameCompleted = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openKitchen();
    c.before();
    // The expected values differ between cases: the energy dialog is up in the second one only. So
    // the state before the press is saved and compared with the state after it.
    const bool energyShown = ui->energyDialogue->activeSelf();
    const UiMAnager::State state = ui->currState;
    const size_t effects = effectsPlayed();
    pressBack();
    // Runs for a whole opening, so a chain wrongly started by the key would have time to show.
    step(kBackKeyOpening);
    EXPECT_EQ(ui->energyDialogue->activeSelf(), energyShown);
    EXPECT_EQ(ui->currState, state);
    EXPECT_EQ(effectsPlayed(), effects);
  }
}

TEST_F(UiMAnagerTest, NoOnTheEnergyDialogResumesTheGameAndTheClock) {
  openKitchen();
  ui->setTargetIconAndTextForCustomerOrTime(0, 30);
  pressBack();
  step(kBackKeyOpening);
  ASSERT_FLOAT_EQ(Time::timeScale(), 0.0f);
  ui->clickOnContineuButton(ui->energyDialogue.get());
  step(kContinueClosing);
  EXPECT_FALSE(ui->energyDialogue->activeSelf());
  EXPECT_TRUE(ui->timerOrCustomer->isTimeRunning);
  // Read from the label rather than fixed, so the test does not depend on how many ticks passed
  // before the game stopped. From here 59 frames must change nothing and the 60th must take one
  // off.
  const std::string shown = ui->timerOrCustomer->textOfTask->text();
  step(59);
  EXPECT_EQ(ui->timerOrCustomer->textOfTask->text(), shown);
  step();
  EXPECT_EQ(ui->timerOrCustomer->textOfTask->text(), std::to_string(std::stoi(shown) - 1));
}

TEST_F(UiMAnagerTest, SoundToggleFlipsTheStoredSettingAndTheShownObject) {
  openKitchen();
  ui->clickOnToggleSound();
  EXPECT_EQ(Prefs::getInt(GameConstants::soundStatus), 0);
  // activeSelf() reports the object's own flag, so the toggle can be checked although the pause
  // dialog above it is closed.
  EXPECT_FALSE(ui->soundOnOf[0]->activeSelf());
  EXPECT_TRUE(ui->soundOnOf[1]->activeSelf());
  const size_t effects = effectsPlayed();
  ui->clickOnPauseButton();  // its sounds read the setting: silent now
  EXPECT_EQ(effectsPlayed(), effects);

  ui->clickOnToggleSound();
  EXPECT_EQ(Prefs::getInt(GameConstants::soundStatus), 1);
  EXPECT_TRUE(ui->soundOnOf[0]->activeSelf());
  EXPECT_FALSE(ui->soundOnOf[1]->activeSelf());
}

TEST_F(UiMAnagerTest, MusicToggleStopsAndRestartsTheMusicAtOnce) {
  openKitchen();
  RecordingAudioService& audio = *Services::recordedAudio();
  SoundManager::instance->changeTrack("levelTrack");
  // Without music playing beforehand, the check after the first toggle would pass for the wrong
  // reason.
  ASSERT_TRUE(audio.isMusicPlaying());

  ui->clickOnToggleMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_EQ(Prefs::getInt(GameConstants::musicStatus), 0);
  EXPECT_TRUE(ui->musicOnOf[1]->activeSelf());
  ui->clickOnToggleMusic();
  EXPECT_TRUE(audio.isMusicPlaying());
  EXPECT_EQ(Prefs::getInt(GameConstants::musicStatus), 1);
  EXPECT_TRUE(ui->musicOnOf[0]->activeSelf());
  EXPECT_FALSE(ui->musicOnOf[1]->activeSelf());
}

TEST_F(UiMAnagerTest, ComboStepsThroughTheInterfacePayTheirBonusIntoTheWalletAndTheLevelTotal) {
  openKitchen();
  Combo& combo = *ui->combo;
  // Gives the combo steps marker images to work on, since the kitchen builder leaves this list
  // empty.
  for (int i = 0; i < 3; ++i) combo.comboCounterImages.push_back(engine.createObject("Marker")->addComponent<Image>());
  GameObject* customer = engine.createObject("Customer");
  // Starting from 100 shows that the bonus is added to the wallet and does not overwrite it.
  Prefs::setInt(GameConstants::totalCoins, 100);
  EXPECT_EQ(ui->getComboCoins(), 0);

  Services::scriptedRandom()->pushInt(0);  // first step: the only draw is 0
  ui->adComboCoins(20, customer);
  Services::scriptedRandom()->pushInt(1);  // second step: 0 or 1 times the price
  ui->adComboCoins(20, customer);
  // The two steps pay 0 x 20 and 1 x 20, so the level total is 20 and the wallet 100 + 20 = 120.
  // The counter still reaches 2, as a step counts even when it pays nothing.
  EXPECT_EQ(ui->getComboCoins(), 20);
  EXPECT_EQ(Prefs::getInt(GameConstants::totalCoins), 120);
  EXPECT_EQ(combo.comboCounter, 2);
}

}  // namespace
}  // namespace zestoria::test
