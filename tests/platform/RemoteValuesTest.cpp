/*
 * Checks how remotely supplied values are fetched, cached, activated and read, with both the
 * file-backed service and the recording one. A fetch ends away from the main thread and posts its
 * result to a queue; the next engine tick runs the completion. Fetched values stay invisible until
 * activate is called, and a key they lack falls back to its default. The tests therefore follow
 * the order fetch, wait, tick, activate, read.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/Engine.h"
#include "platform/LocalRemoteValues.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/ManualWallClock.h"
#include "platform/RecordingRemoteValues.h"
#include "platform/Services.h"
#include "platform/Time.h"

namespace zestoria::test {
namespace {
namespace fs = std::filesystem;
using Outcome = RemoteValuesService::FetchOutcome;
using Status = RemoteValuesService::FetchStatus;
using Reason = RemoteValuesService::FailureReason;

// In seconds, the unit that fetch takes for its cache expiry.
constexpr double kFiveHours = 5 * 3600;

const RemoteValuesService::Defaults kDefaults{
    {"AdDelay", int64_t{20}}, {"NoBurnBoost", int64_t{25}}, {"Ratio", 0.5}, {"Name", std::string("cake")}};

class RemoteValuesTest : public ::testing::Test {
 protected:
  RemoteValuesTest() {
    Log::setQuiet(true);
    // Puts the recording services and the hand-moved clock in place, which the tests then reach
    // through Services.
    Services::useRecorders();
    MainThreadQueue::drain();  // nothing left over from another test
    dir = fs::temp_directory_path() / ("zestoria-remote-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "remote_values.json";
  }
  ~RemoteValuesTest() override {
    // Completions still queued may point at locals of the finished test, so they are cleared out
    // before the next one.
    MainThreadQueue::drain();
    fs::remove_all(dir);
    Services::useRecorders();
    Log::setQuiet(false);
  }
  void writeFile(const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

  // Fetches, lets the worker finish and runs one frame; returns what the completion reported.
  std::optional<Outcome> fetchAndTick(LocalRemoteValues& remote, double expiry = kFiveHours) {
    std::optional<Outcome> outcome;
    // The callback writes to a local by reference, so it has to run before this method returns.
    // Waiting ends the worker and the tick delivers the result; without the tick the caller would
    // get an empty optional.
    remote.fetch(expiry, [&](Outcome o, const std::string&) { outcome = o; });
    remote.waitForFetch();
    engine.tick(1.0 / 60);
    return outcome;
  }

  Engine engine;
  fs::path dir, file;
};

TEST_F(RemoteValuesTest, CompletionRunsOnTheMainThreadInsideALaterFrame) {
  writeFile(R"({"AdDelay": 30})");
  LocalRemoteValues remote(file);
  remote.setDefaults(kDefaults);

  const auto mainThread = std::this_thread::get_id();
  std::thread::id ranOn;
  // Frame counts are not negative, so -1 means that the completion has not run yet.
  int64_t ranInFrame = -1;
  remote.fetch(kFiveHours, [&](Outcome o, const std::string&) {
    EXPECT_EQ(o, Outcome::Completed);
    ranOn = std::this_thread::get_id();
    ranInFrame = Time::frameCount();
  });
  remote.waitForFetch();  // the worker has read the file and posted its result
  EXPECT_EQ(ranInFrame, -1) << "the completion must not run on the worker or inside fetch()";
  EXPECT_EQ(remote.lastFetch().status, Status::Pending);
  EXPECT_EQ(remote.getInt("AdDelay"), 20);

  engine.tick(1.0 / 60);
  // The first tick of a fresh engine is frame 1.
  EXPECT_EQ(ranInFrame, 1);
  EXPECT_EQ(ranOn, mainThread);
  EXPECT_EQ(remote.lastFetch().status, Status::Success);
  EXPECT_EQ(remote.lastFetch().fetchTimeMillis, ManualWallClock::kStartMillis);
  EXPECT_EQ(remote.getInt("AdDelay"), 20) << "fetched values wait for activation";
  // Returns true when there are fetched values to switch to. A second call without a new fetch has
  // nothing left and returns false.
  EXPECT_TRUE(remote.activate());
  EXPECT_EQ(remote.getInt("AdDelay"), 30);
  EXPECT_EQ(remote.getInt("NoBurnBoost"), 25) << "keys the source lacks keep their defaults";
  EXPECT_FALSE(remote.activate()) << "nothing new to activate";
}

TEST_F(RemoteValuesTest, RecorderCompletedFromAnotherThreadDeliversInTheNextFrame) {
  RecordingRemoteValues& remote = *Services::recordedRemoteValues();
  remote.setDefaults(kDefaults);
  std::vector<std::string> seen;
  remote.fetch(kFiveHours, [&](Outcome, const std::string&) { seen.push_back("first"); });
  remote.fetch(kFiveHours, [&](Outcome, const std::string&) { seen.push_back("second"); });
  EXPECT_EQ(remote.pendingFetches(), 2u);

  // One finish settles both waiting fetches, and their completions keep the order of the requests.
  // Joining the thread shows that the result was posted, while seen stays empty until the tick.
  std::thread service([&] { remote.finishFetch({{"AdDelay", "0"}}, 1234); });
  service.join();
  EXPECT_TRUE(seen.empty());
  engine.tick(1.0 / 60);
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(remote.lastFetch().fetchTimeMillis, 1234);
  remote.activate();
  // The value arrived as the text "0" and reads as a number. Zero is a real value here and must
  // not fall back to the default of 20.
  EXPECT_EQ(remote.getDouble("AdDelay"), 0.0);
  // Defaults are recorded sorted by name and not in the order given; 18000 is five hours in
  // seconds.
  EXPECT_EQ(remote.calls, (std::vector<std::string>{"setDefaults AdDelay=20 Name=cake NoBurnBoost=25 Ratio=0.5",
                                                    "fetch 18000", "fetch 18000", "activate"}));
}

TEST_F(RemoteValuesTest, RecorderReportsThrottlingAndKeepsTheDefaults) {
  RecordingRemoteValues& remote = *Services::recordedRemoteValues();
  remote.setDefaults(kDefaults);
  std::string error;
  remote.fetch(kFiveHours, [&](Outcome o, const std::string& e) {
    EXPECT_EQ(o, Outcome::Failed);
    error = e;
  });
  remote.failFetch(Reason::Throttled, "too many fetches", 99'000);
  engine.tick(1.0 / 60);
  EXPECT_EQ(error, "too many fetches");
  const auto info = remote.lastFetch();
  EXPECT_EQ(info.status, Status::Failure);
  EXPECT_EQ(info.reason, Reason::Throttled);
  EXPECT_EQ(info.throttleEndMillis, 99'000);
  // A failed fetch leaves nothing to switch to, so the defaults stay in force.
  EXPECT_FALSE(remote.activate());
  EXPECT_EQ(remote.getInt("AdDelay"), 20);
}

TEST_F(RemoteValuesTest, ASecondFetchWithinTheCacheExpiryIsServedFromTheCache) {
  ManualWallClock& clock = *Services::manualClock();
  writeFile(R"({"AdDelay": 30})");
  LocalRemoteValues remote(file);
  ASSERT_EQ(fetchAndTick(remote), Outcome::Completed);
  remote.activate();
  const int64_t firstFetch = clock.utcMillis();

  // The source now says 45, but one second short of the expiry the cached answer still counts. The
  // read count stays at 1, the fetch time stays that of the first fetch, and the value remains 30.
  writeFile(R"({"AdDelay": 45})");
  clock.advanceSeconds(kFiveHours - 1);
  ASSERT_EQ(fetchAndTick(remote), Outcome::Completed);
  EXPECT_EQ(remote.fileReads(), 1);
  EXPECT_EQ(remote.lastFetch().fetchTimeMillis, firstFetch);
  remote.activate();
  EXPECT_EQ(remote.getInt("AdDelay"), 30);

  clock.advanceSeconds(1);  // exactly five hours: the cache has expired
  ASSERT_EQ(fetchAndTick(remote), Outcome::Completed);
  EXPECT_EQ(remote.fileReads(), 2);
  remote.activate();
  EXPECT_EQ(remote.getInt("AdDelay"), 45);

  // With an expiry of zero even a result fetched at this same clock time is too old, so the file
  // is read a third time.
  ASSERT_EQ(fetchAndTick(remote, 0), Outcome::Completed);  // no cache wanted
  EXPECT_EQ(remote.fileReads(), 3);
}

TEST_F(RemoteValuesTest, MissingFileSucceedsEmptyAndABadFileFailsWithAReason) {
  LocalRemoteValues remote(file);
  remote.setDefaults(kDefaults);
  ASSERT_EQ(fetchAndTick(remote), Outcome::Completed);
  // An empty result still counts as newly fetched, so activation succeeds and the default shows
  // through.
  EXPECT_TRUE(remote.activate());
  EXPECT_EQ(remote.getInt("AdDelay"), 20);

  // The first text breaks off in the middle; the second is valid JSON, but its root is an array
  // where an object of named values is needed.
  for (const char* bad : {"{\"AdDelay\": ", "[1, 2]"}) {
    SCOPED_TRACE(bad);
    writeFile(bad);
    // A new service for each text, so no state from the earlier failure carries over.
    LocalRemoteValues broken(file);
    broken.setDefaults(kDefaults);
    LogCapture log;
    ASSERT_EQ(fetchAndTick(broken), Outcome::Failed);
    const auto info = broken.lastFetch();
    EXPECT_EQ(info.status, Status::Failure);
    EXPECT_EQ(info.reason, Reason::Error);
    EXPECT_NE(info.message.find("remote_values.json"), std::string::npos) << info.message;
    EXPECT_TRUE(log.contains("remote_values.json"));
    EXPECT_FALSE(broken.activate());
    EXPECT_EQ(broken.getInt("AdDelay"), 20);
  }
}

TEST_F(RemoteValuesTest, ValuesReadAsIntegerDoubleAndText) {
  writeFile(R"({"whole": 20, "half": 20.5, "text": "35", "word": "soon", "flag": true, "list": [1]})");
  LocalRemoteValues remote(file);
  LogCapture log;
  ASSERT_EQ(fetchAndTick(remote), Outcome::Completed);
  EXPECT_TRUE(log.contains("'list'")) << "a value of the wrong kind is named in the log";
  remote.activate();
  struct Case {
    const char* key;
    int64_t asInt;
    double asDouble;
    const char* asText;
  };
  // A number inside a text is converted, so "35" reads as 35, while "soon" has no number and gives
  // 0. As an integer 20.5 gives 20, and true gives 1. The list was dropped during the fetch, so it
  // reads just like the absent key.
  for (const Case& c : {Case{"whole", 20, 20.0, "20"}, Case{"half", 20, 20.5, "20.5"}, Case{"text", 35, 35.0, "35"},
                        Case{"flag", 1, 1.0, "true"}, Case{"word", 0, 0.0, "soon"}, Case{"absent", 0, 0.0, ""},
                        Case{"list", 0, 0.0, ""}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(remote.getInt(c.key), c.asInt);
    EXPECT_EQ(remote.getDouble(c.key), c.asDouble);
    EXPECT_EQ(remote.getText(c.key), c.asText);
  }
}

}  // namespace
}  // namespace zestoria::test
