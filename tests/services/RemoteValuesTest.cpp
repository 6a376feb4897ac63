/*
 * Checks where RemoteValues takes its answers from: built-in defaults first, fetched values once
 * they are activated. A fetch may end on another thread; its completion waits on the main-thread
 * queue until step() runs it, and only then do reads change. Tests therefore finish the fetch,
 * step, then read. The last test runs the file-backed service to check the five-hour cache across
 * several runs.
 */
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <thread>

#include "CoreServicesFixture.h"
#include "platform/LocalRemoteValues.h"
#include "platform/RecordingRemoteValues.h"
#include "platform/RemoteValueStore.h"

namespace zestoria::test {
namespace {
using Reason = RemoteValuesService::FailureReason;

class RemoteConfigValuesTest : public CoreServicesTest {
 protected:
  // Looked up on each call, because reset() installs the recorders again in the middle of a test.
  RecordingRemoteValues& service() { return *Services::recordedRemoteValues(); }
  static int32_t read(const std::string& key) { return RemoteValues::Instance().getRemoteValue(key).asInt(); }
};

const std::vector<std::pair<std::string, int32_t>> kBuiltIn = {
    {"AdDelay", 20},           {"NoBurnBoost", 25},           {"InstantCookBoost", 27},
    {"HappyCustomerBoost", 30}, {"DoubleCoinsBoostPrice", 35}, {"CoinsOnRewardedVideo", 100},
};

TEST_F(RemoteConfigValuesTest, DefaultsAnswerFromFirstUseBeforeAnyStartOrFetch) {
  LogCapture log;
  for (const auto& [key, value] : kBuiltIn) EXPECT_EQ(read(key), value) << key;
  EXPECT_DOUBLE_EQ(RemoteValues::Instance().getRemoteValue("AdDelay").asDouble(), 20.0);
  // Reading creates the object and its defaults but starts nothing, so no fetch is pending either.
  EXPECT_FALSE(RemoteValues::Instance().is_initialized);
  EXPECT_EQ(service().pendingFetches(), 0u);
  EXPECT_TRUE(log.contains("RemoteConfig::Getting Remote Value for Key: CoinsOnRewardedVideo Value:100"));
}

TEST_F(RemoteConfigValuesTest, StartsOncePerRunWithOneFetchOfAFiveHourCache) {
  RemoteValues::Instance().iniliaze();
  RemoteValues::Instance().iniliaze();
  // Defaults are set twice, once by the constructor and once by the first iniliaze(); the second
  // iniliaze() adds no call. 18000 is five hours in seconds.
  EXPECT_EQ(service().calls,
            (std::vector<std::string>{
                "setDefaults AdDelay=20 CoinsOnRewardedVideo=100 DoubleCoinsBoostPrice=35 HappyCustomerBoost=30 "
                "InstantCookBoost=27 NoBurnBoost=25",  // when the object was made
                "setDefaults AdDelay=20 CoinsOnRewardedVideo=100 DoubleCoinsBoostPrice=35 HappyCustomerBoost=30 "
                "InstantCookBoost=27 NoBurnBoost=25",
                "fetch 18000"}));
  EXPECT_EQ(service().pendingFetches(), 1u);
  EXPECT_TRUE(RemoteValues::Instance().is_initialized);
}

TEST_F(RemoteConfigValuesTest, FetchedValuesReplaceTheDefaultsOnceActivated) {
  RemoteValues::Instance().iniliaze();
  LogCapture log;
  service().finishFetch({{"NoBurnBoost", "40"}, {"AdDelay", "12.5"}}, wallClock().utcMillis());
  // The fetch is over, but its completion is still queued, so the default answers until step().
  EXPECT_EQ(read("NoBurnBoost"), 25);
  step();
  EXPECT_EQ(read("NoBurnBoost"), 40);
  // The fraction survives when the value is read as a double.
  EXPECT_DOUBLE_EQ(RemoteValues::Instance().getRemoteValue("AdDelay").asDouble(), 12.5);
  EXPECT_EQ(read("CoinsOnRewardedVideo"), 100) << "keys the fetch did not send keep their defaults";
  EXPECT_TRUE(log.contains("RemoteConfig::Fetch completed successfully!"));
  EXPECT_TRUE(log.contains("RemoteConfig::Remote data loaded and ready (last fetch time 2024-01-01 00:00:00 UTC)."));
}

// A service that reports the end of its fetch on its own worker thread.
class WorkerThreadRemoteValues final : public RemoteValuesService {
 public:
  void setDefaults(const Defaults& defaults) override { store.setDefaults(defaults); }
  void fetch(double, FetchDone done) override {
    store.fetchStarted();
    worker = std::thread([this, done = std::move(done)] {
      // The values go into the store before done() is called, so they are there when the
      // completion activates them.
      store.fetchSucceeded({{"InstantCookBoost", "50"}}, 0);
      done(FetchOutcome::Completed, {});
    });
  }
  bool activate() override { return store.activate(); }
  int64_t getInt(const std::string& key) const override { return store.getInt(key); }
  double getDouble(const std::string& key) const override { return store.getDouble(key); }
  std::string getText(const std::string& key) const override { return store.getText(key); }
  FetchInfo lastFetch() const override { return store.lastFetch(); }

  RemoteValueStore store;
  // Has to be joined before this object is destroyed: a std::thread that is still joinable ends
  // the process in its destructor, and the thread uses this object's store.
  std::thread worker;
};

TEST_F(RemoteConfigValuesTest, CompletionReportedOnAnotherThreadIsActivatedOnTheMainThread) {
  auto backend = std::make_unique<WorkerThreadRemoteValues>();
  // Services takes ownership of the backend; this pointer is kept to join the worker and is good
  // only while the backend stays installed.
  WorkerThreadRemoteValues* remote = backend.get();
  Services::setRemoteValues(std::move(backend));
  RemoteValues::Instance().iniliaze();
  // After the join the completion has certainly been reported, so the old value read next shows
  // that activation waits for the main thread, not that the fetch was slow.
  remote->worker.join();
  EXPECT_EQ(read("InstantCookBoost"), 27) << "values must not be activated on the service's thread";
  step();
  EXPECT_EQ(read("InstantCookBoost"), 50);
  RemoteValues::discardInstance();
  Services::useRecorders();
}

TEST_F(RemoteConfigValuesTest, FailedFetchesLeaveTheDefaultsAndSayWhy) {
  struct Case {
    const char* what;
    std::function<void(RecordingRemoteValues&)> end;
    std::vector<std::string> lines;
  };
  // One hour after the manual clock's start at 2024-01-01 00:00:00, which the log has to print as
  // 01:00:00.
  const int64_t throttleEnd = ManualWallClock::kStartMillis + 3'600'000;
  const std::vector<Case> cases = {
      {"throttled", [&](RecordingRemoteValues& s) { s.failFetch(Reason::Throttled, "too often", throttleEnd); },
       {"RemoteConfig::Fetch encountered an error.", "RemoteConfig::Fetch throttled until 2024-01-01 01:00:00 UTC"}},
      {"error", [](RecordingRemoteValues& s) { s.failFetch(Reason::Error, "offline"); },
       {"RemoteConfig::Fetch encountered an error.", "RemoteConfig::Fetch failed for unknown reason"}},
      {"cancelled", [](RecordingRemoteValues& s) { s.cancelFetch(); }, {"RemoteConfig::Fetch canceled."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A started RemoteValues doesn't fetch again, so without a new instance the second case would
    // have no fetch to fail.
    reset();
    RemoteValues::Instance().iniliaze();
    LogCapture log;
    c.end(service());
    step();
    for (const std::string& line : c.lines) EXPECT_TRUE(log.contains(line)) << line;
    EXPECT_FALSE(log.contains("Remote data loaded"));
    EXPECT_EQ(read("DoubleCoinsBoostPrice"), 35);
  }
}

TEST_F(RemoteConfigValuesTest, FetchOfAnEarlierRunIsDropped) {
  RemoteValues::Instance().iniliaze();
  // The fetch is still pending when its instance goes. Its completion then finds none and
  // activates nothing, and the read below creates a new instance with the default 25.
  RemoteValues::discardInstance();
  service().finishFetch({{"NoBurnBoost", "1"}}, wallClock().utcMillis());
  step();
  EXPECT_EQ(read("NoBurnBoost"), 25);
}

// The desktop's service, with a stand-in file, across runs of one process.
TEST_F(RemoteConfigValuesTest, SecondFetchWithinFiveHoursIsServedFromTheCache) {
  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's files.
  const fs::path dir = fs::temp_directory_path() / ("zestoria-remote-config-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "remote_values.json";
  auto writeFile = [&](const char* text) { std::ofstream(file, std::ios::trunc) << text; };
  auto local = std::make_unique<LocalRemoteValues>(file);
  LocalRemoteValues* remote = local.get();
  Services::setRemoteValues(std::move(local));

  // One run of the game: a new instance so that iniliaze() fetches again, a wait for the service
  // to finish, and a step to activate the result. The service itself stays, and with it its cache.
  auto run = [&] {
    RemoteValues::discardInstance();
    RemoteValues::Instance().iniliaze();
    remote->waitForFetch();
    step();
    return read("HappyCustomerBoost");
  };
  writeFile(R"({"HappyCustomerBoost": 31})");
  EXPECT_EQ(run(), 31);
  writeFile(R"({"HappyCustomerBoost": 32})");
  // 17940 seconds after the first fetch, one minute short of the 18000 allowed, so the 32 in the
  // file is not seen yet.
  wallClock().advanceSeconds(5 * 3600 - 60);
  EXPECT_EQ(run(), 31) << "within five hours the cached values are served";
  EXPECT_EQ(remote->fileReads(), 1);
  // Now 18060 seconds since the file was read. Being served from the cache in between did not
  // restart the five hours.
  wallClock().advanceSeconds(120);
  EXPECT_EQ(run(), 32);
  EXPECT_EQ(remote->fileReads(), 2);

  RemoteValues::discardInstance();
  Services::useRecorders();
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zestoria::test
