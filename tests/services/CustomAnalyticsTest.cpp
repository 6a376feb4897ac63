/*
 * Checks how CustomAnalytics turns game calls into analytics events and what it does when it can't
 * send one. A call passes the stored consent first, then, for level events, a check that the level
 * is a whole number, and only then reaches the service. The recording service keeps what arrives
 * and LogCapture keeps the debug lines. The cached consent starts at -1 in a test, so ConsentValue
 * has to be stored before the first call that should send.
 */
#include <functional>
#include <stdexcept>

#include "CoreServicesFixture.h"
#include "platform/Prefs.h"

namespace zestoria::test {
namespace {
using Event = RecordingAnalytics::Event;

class CustomAnalyticsTest : public CoreServicesTest {
 protected:
  std::vector<Event>& sent() { return Services::recordedAnalytics()->events; }
};

struct Call {
  const char* what;
  std::function<void()> send;
  // Event name, parameter name and parameter value; the last two stay empty for an event sent
  // without a parameter.
  Event expected;
};

TEST_F(CustomAnalyticsTest, EachOperationSendsItsEventNameAndParameter) {
  Prefs::setInt("ConsentValue", 2);
  // The level number decides the form of a level event. Up to 145 it goes into the name, so
  // ("145", "3") gives level_started_145_3; from 146 on the name is fixed and the number moves to
  // the parameter, so ("146", "1") gives level_started with Level = 146_1.
  const std::vector<Call> calls = {
      {"design", [] { CustomAnalytics::logDesignEvent("GDPR"); }, {"GDPR", {}, {}}},
      {"started", [] { CustomAnalytics::logLevelStarted("12", "3"); }, {"level_started_12_3", {}, {}}},
      {"started, last campaign level", [] { CustomAnalytics::logLevelStarted("145", "3"); },
       {"level_started_145_3", {}, {}}},
      {"started, buffet", [] { CustomAnalytics::logLevelStarted("146", "1"); },
       {"level_started", "Level", std::string("146_1")}},
      {"failed", [] { CustomAnalytics::logLevelFailed("7", "2"); }, {"level_failed_7_2", {}, {}}},
      {"failed, buffet", [] { CustomAnalytics::logLevelFailed("150", "3"); },
       {"level_failed", "Level", std::string("150_3")}},
      {"completed", [] { CustomAnalytics::logLevelCompleted("1", "1"); }, {"level_completed_1_1", {}, {}}},
      {"completed, buffet", [] { CustomAnalytics::logLevelCompleted("148", "2"); },
       {"level_completed", "Level", std::string("148_2")}},
      {"earn", [] { CustomAnalytics::earn_virtual_currency("coins", 250); },
       {"earn_virtual_currency", "coins", int64_t{250}}},
      {"spend", [] { CustomAnalytics::spent_virtual_currency("gems", 35); },
       {"spend_virtual_currency", "gems", int64_t{35}}},
      {"upgrade", [] { CustomAnalytics::upgrade_item("PattyStove", "Upgrade:2,TableNo:1"); },
       {"item_updrade", "PattyStove", std::string("Upgrade:2,TableNo:1")}},
  };
  for (const Call& c : calls) {
    SCOPED_TRACE(c.what);
    // Without clearing, the exact comparison below would also see the events of earlier cases.
    sent().clear();
    c.send();
    EXPECT_EQ(sent(), (std::vector<Event>{c.expected}));
  }
}

TEST_F(CustomAnalyticsTest, LevelEventsWriteTheirDebugLines) {
  Prefs::setInt("ConsentValue", 2);
  LogCapture log;
  CustomAnalytics::logLevelFailed("7", "2");
  CustomAnalytics::logLevelCompleted("147", "1");
  EXPECT_TRUE(log.contains("Analytics: level_failed_7_2"));
  EXPECT_TRUE(log.contains("Analytics: logLevelFailed:7:2"));
  EXPECT_TRUE(log.contains("Analytics: logLevelCompleted:147:1"));
}

TEST_F(CustomAnalyticsTest, LevelThatIsNoWholeNumberSendsNothingAndLogsTheError) {
  Prefs::setInt("ConsentValue", 2);
  // The whole string has to be a number that fits: "12a" fails on its trailing letter, the empty
  // string has no digits, and 99999999999 is beyond a 32-bit integer.
  for (const char* level : {"bonus_level_", "", "12a", "99999999999"}) {
    SCOPED_TRACE(level);
    LogCapture log;
    CustomAnalytics::logLevelFailed(level, "1");
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(log.contains("Analytics: Error in Analytics: "));
  }
}

TEST_F(CustomAnalyticsTest, NothingIsSentUnlessConsentIsTwo) {
  for (int stored : {-1, 0, 1, 3}) {
    SCOPED_TRACE(stored);
    // -1 stands for a missing key, so the first round covers a player who has not answered yet.
    if (stored < 0)
      Prefs::deleteKey("ConsentValue");
    else
      Prefs::setInt("ConsentValue", stored);
    LogCapture log;
    CustomAnalytics::logDesignEvent("GDPR");
    // This level is no number, yet no error line may appear below: consent is checked before the
    // level is parsed.
    CustomAnalytics::logLevelStarted("bonus_level_", "1");
    CustomAnalytics::earn_virtual_currency("coins", 5);
    CustomAnalytics::upgrade_item("PattyStove", "Upgrade:1,TableNo:0");
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(log.contains("Analytics: Cant LogEvent: Consent is Not Given..."));
    EXPECT_FALSE(log.contains("Error in Analytics"));
  }
  // Accepting within the run counts from the next event on, and is then kept for the run.
  Prefs::setInt("ConsentValue", 2);
  CustomAnalytics::logDesignEvent("GDPR");
  // The answer 2 was cached by the event just sent, so storing 0 now doesn't stop "Map".
  Prefs::setInt("ConsentValue", 0);
  CustomAnalytics::logDesignEvent("Map");
  EXPECT_EQ(sent(), (std::vector<Event>{{"GDPR", {}, {}}, {"Map", {}, {}}}));
}

class FailingAnalytics final : public AnalyticsService {
 public:
  void logEvent(const std::string&) override { throw std::runtime_error("service down"); }
  void logEvent(const std::string&, const std::string&, const std::string&) override {
    throw std::runtime_error("service down");
  }
  // Throws something that is no std::exception, so only a catch-all handler can stop it; it has no
  // message, hence "unknown failure" in the log.
  void logEvent(const std::string&, const std::string&, int64_t) override { throw 42; }
};

// An analytics failure must not reach the game code that reported the event. The three calls go
// through the three logEvent overloads: name only, text value and integer value.
TEST_F(CustomAnalyticsTest, FailureOfTheServiceIsCaughtAndLogged) {
  Prefs::setInt("ConsentValue", 2);
  Services::setAnalytics(std::make_unique<FailingAnalytics>());
  LogCapture log;
  CustomAnalytics::logDesignEvent("GDPR");
  CustomAnalytics::upgrade_item("PattyStove", "Upgrade:1,TableNo:0");
  CustomAnalytics::spent_virtual_currency("coins", 10);
  EXPECT_TRUE(log.contains("Analytics: Error in Analytics: service down"));
  EXPECT_TRUE(log.contains("Analytics: Error in Analytics: unknown failure"));
}

}  // namespace
}  // namespace zestoria::test
