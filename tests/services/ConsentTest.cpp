// The consent screen: what a first run shows, what each answer stores and starts, when the screen
// comes back, and the policy text fetch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "menus/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Prefs.h"
#include "platform/RecordingAdsService.h"
#include "platform/RecordingApplicationServices.h"
#include "platform/RecordingRemoteValues.h"
#include "platform/Text.h"
#include "rewards/NuDailyBonus.h"
#include "scenes/ConsentPanel.h"
#include "services/Consent.h"
#include "services/CoreServicesFixture.h"

namespace zestoria::test {
namespace {

constexpr int64_t kHourMillis = 3'600'000;

class ConsentTest : public CoreServicesTest {
 protected:
  ConsentTest() {
    Consent::firstRunOnly = true;  // a new run
    Services::recordedApplication()->settings = {{"privacyUrl", "https://zestoria.example/privacy"},
                                                 {"privacyTextUrl", "https://zestoria.example/privacy.txt"}};
  }

  // The parts of a menu load the screen talks to: the map controller (disabled, as on a first
  // run), the loading overlay, the daily bonus with its dialog, then the consent panel; started.
  void loadMenu() {
    {
      Engine::BuildScope scope(engine);
      map_ = GameObject::create("LevelSelection");
      map_->addComponent<LevelManager>()->setEnabled(false);
      loading_ = GameObject::create("Loading");
      loading_->setActive(false);
      GameObject* bonus = GameObject::create("DailyBonus");
      bonus_ = bonus->addComponent<NuDailyBonus>();
      GameObject* dialog = GameObject::create("DailySpin", bonus);
      GameObject::create("Panel", dialog);
      dialog->setActive(false);
      bonus_->dailySpin = dialog;
      consent_ = buildConsentPanel(nullptr, map_.get(), loading_.get());
    }
    step();
  }
  // Ends the menu load, as a scene change does.
  void leaveMenu() {
    for (GameObject* root : std::vector<GameObject*>(engine.roots())) engine.destroy(root);
    step();
  }

  bool shown(const std::string& name) const {
    GameObject* o = engine.findObject(name);
    return o && o->activeInHierarchy();
  }
  void tapButton(const std::string& name) {
    GameObject* button = engine.findObject(name);
    ASSERT_NE(button, nullptr) << name;
    engine.tap(button);
    step();
  }
  bool mapEnabled() const { return map_ && map_->getComponent<LevelManager>()->enabled(); }
  static std::vector<std::string>& adCalls() { return Services::recordedAds()->calls; }
  static long adStarts() {
    return std::count_if(adCalls().begin(), adCalls().end(), [](const std::string& c) { return c.rfind("initialise", 0) == 0; });
  }
  static long remoteStarts() {
    const auto& calls = Services::recordedRemoteValues()->calls;
    return std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("fetch", 0) == 0; });
  }
  static std::vector<std::string> eventNames() {
    std::vector<std::string> names;
    for (const auto& e : Services::recordedAnalytics()->events) names.push_back(e.name);
    return names;
  }

  Ref<GameObject> map_, loading_;
  Ref<NuDailyBonus> bonus_;
  Ref<Consent> consent_;
};

TEST_F(ConsentTest, AFirstRunShowsTheChoiceAndThePolicyAndStartsNothing) {
  loadMenu();
  EXPECT_TRUE(shown("ConsentDialogue"));
  for (const char* button : {"AcceptButton", "DeclineButton", "PrivacyPolicyButton"}) EXPECT_TRUE(shown(button)) << button;
  EXPECT_EQ(consent_->Heading->text(), "Consent Required!");
  EXPECT_EQ(consent_->mText->text(), Consent::kBuiltInPolicyText);
  EXPECT_FALSE(Consent::firstRunOnly);
  EXPECT_EQ(adStarts(), 0);
  EXPECT_FALSE(mapEnabled());

  tapButton("PrivacyPolicyButton");
  EXPECT_EQ(Services::recordedApplication()->opened, std::vector<std::string>{"https://zestoria.example/privacy"});
  EXPECT_TRUE(shown("ConsentDialogue"));
}

// Accepting: the answer is stored before "GDPR" is sent, so the analytics gate lets it through; then
// the ad service with consent, the remote values and the daily bonus start, in that order.
TEST_F(ConsentTest, AcceptingStoresTheAnswerSendsGdprAndStartsTheServicesInOrder) {
  loadMenu();
  LogCapture log;
  tapButton("AcceptButton");
  EXPECT_EQ(Prefs::getInt("ConsentValue"), 2);
  ASSERT_FALSE(eventNames().empty());
  EXPECT_EQ(eventNames().front(), "GDPR");  // the map's own events follow once it starts
  EXPECT_EQ(adCalls(), std::vector<std::string>{"initialise consent=1"});
  EXPECT_EQ(remoteStarts(), 1);
  EXPECT_EQ(bonus_->openings, 1);

  auto at = [&](const std::string& fragment) {
    const auto& lines = log.lines();
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(fragment) != std::string::npos; }) -
           lines.begin();
  };
  const long ads = at("starting the ad service with consent"), remote = at("RemoteConfig::"),
             bonus = at("is Difference in MiliSeconds");
  EXPECT_LT(ads, remote);
  EXPECT_LT(remote, bonus);
  EXPECT_LT(bonus, static_cast<long>(log.lines().size()));

  EXPECT_FALSE(shown("ConsentDialogue"));
  EXPECT_TRUE(mapEnabled());
  EXPECT_TRUE(shown("Loading"));
}

// Declining still leads into the game: the ad service starts without consent, the map controller is
// enabled and the loading overlay shows; no analytics event leaves.
TEST_F(ConsentTest, DecliningStartsTheAdsWithoutConsentAndStillOpensTheMap) {
  loadMenu();
  tapButton("DeclineButton");
  EXPECT_EQ(Prefs::getInt("ConsentValue"), 1);
  EXPECT_EQ(adCalls(), std::vector<std::string>{"initialise consent=0"});
  EXPECT_EQ(remoteStarts(), 1);
  EXPECT_EQ(bonus_->openings, 1);
  EXPECT_TRUE(mapEnabled());
  EXPECT_TRUE(shown("Loading"));
  EXPECT_FALSE(shown("ConsentDialogue"));
  EXPECT_TRUE(eventNames().empty());
}

// At the first menu start of a later run: a declined answer is asked again and starts nothing; an
// accepted one keeps the screen hidden and starts the services.
TEST_F(ConsentTest, AtTheNextRunADeclinedAnswerIsAskedAgainAndAnAcceptedOneNever) {
  struct Case {
    int stored;
    bool asked;
    const char* adStart;
  };
  for (const Case c : {Case{1, true, nullptr}, Case{2, false, "initialise consent=1"}}) {
    SCOPED_TRACE(c.stored);
    Services::useRecorders();
    Consent::firstRunOnly = true;
    Prefs::setInt("ConsentValue", c.stored);
    loadMenu();
    EXPECT_EQ(shown("ConsentDialogue"), c.asked);
    EXPECT_EQ(shown("AcceptButton"), c.asked);
    EXPECT_EQ(shown("DeclineButton"), c.asked);
    if (c.adStart)
      EXPECT_EQ(adCalls(), std::vector<std::string>{c.adStart});
    else
      EXPECT_TRUE(adCalls().empty());
    leaveMenu();
  }
}

// Quitting makes the next start a new run's.
TEST_F(ConsentTest, QuittingArmsTheFirstRunAgain) {
  loadMenu();
  EXPECT_FALSE(Consent::firstRunOnly);
  engine.quit();
  EXPECT_TRUE(Consent::firstRunOnly);
}

// Every menu load with answer 2 starts the ad service and offers the daily bonus; the remote values
// start once per run, and the bonus opens at most once a day, however often it is offered.
TEST_F(ConsentTest, EveryMenuLoadStartsTheAdsAndTheBonusButRemoteValuesOnce) {
  Prefs::setInt("ConsentValue", 2);
  loadMenu();
  EXPECT_EQ(adStarts(), 1);
  EXPECT_EQ(remoteStarts(), 1);
  EXPECT_EQ(bonus_->openings, 1);
  consent_->InitEveryThingAfterConsent(2);  // the menu's own start-up in the same load
  EXPECT_EQ(adStarts(), 2);
  EXPECT_EQ(bonus_->openings, 1);
  leaveMenu();

  wallClock().advance(2 * kHourMillis);
  loadMenu();
  EXPECT_EQ(adStarts(), 3);
  EXPECT_EQ(remoteStarts(), 1);
  EXPECT_EQ(bonus_->openings, 0);
  leaveMenu();

  wallClock().advance(23 * kHourMillis);
  loadMenu();
  EXPECT_EQ(bonus_->openings, 1);
}

// Any other value starts no ad service, but the remote values and the bonus still.
TEST_F(ConsentTest, AnUnknownAnswerStartsNoAdService) {
  loadMenu();
  consent_->InitEveryThingAfterConsent(0);
  consent_->InitEveryThingAfterConsent(7);
  EXPECT_EQ(adStarts(), 0);
  EXPECT_EQ(remoteStarts(), 1);
}

// The fetched policy replaces the text only when it is plain text; an error or anything that looks
// like a web page shows the built-in text. The buttons are shown in every case.
TEST_F(ConsentTest, AFetchedPolicyIsShownOnlyWhenItIsPlainText) {
  struct Case {
    std::optional<std::string> fetched;
    bool replaces;
  };
  const Case cases[] = {
      {"We keep your data for one year.", true},
      {"<p>x</p><script>alert(1)</script>", false},
      {"<div>Policy</div>", false},
      {"<head><title>Portal</title></head>", false},
      {"Missing element", false},
      {std::nullopt, false},
  };
  loadMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fetched.value_or("(failed)"));
    consent_->PolicyText = Consent::kBuiltInPolicyText;
    consent_->mText->setText("scene text");
    consent_->DeclineButton->setActive(false);
    consent_->startRoutine(consent_->GetTextFromWWW());
    auto& app = *Services::recordedApplication();
    ASSERT_EQ(app.pendingFetches.size(), 1u);
    EXPECT_EQ(app.pendingFetches[0].address, "https://zestoria.example/privacy.txt");
    EXPECT_EQ(consent_->mText->text(), "scene text");  // nothing before the answer
    app.finishFetch(c.fetched);
    step();
    EXPECT_EQ(consent_->mText->text(), c.replaces ? *c.fetched : Consent::kBuiltInPolicyText);
    EXPECT_EQ(consent_->PolicyText, c.replaces ? *c.fetched : Consent::kBuiltInPolicyText);
    EXPECT_TRUE(shown("DeclineButton"));
  }
}

}  // namespace
}  // namespace zestoria::test
