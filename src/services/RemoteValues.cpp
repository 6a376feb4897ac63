/*
 * Hands built-in numbers to the remote-configuration service, fetches newer ones, and uses one of
 * them to space interstitial ads. Building the instance sets the defaults, iniliaze starts the ad
 * clock and the fetch, and the end of the fetch reaches FetchComplete on the main thread, which
 * activates the values. Reads go to the service each time, so isDealayCompleteForAds works with
 * the spacing in force at that moment.
 */
#include "services/RemoteValues.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Services.h"

namespace zestoria {
namespace {
using Outcome = RemoteValuesService::FetchOutcome;
using Status = RemoteValuesService::FetchStatus;
using Reason = RemoteValuesService::FailureReason;

// Must stay equal to the key in builtInDefaults, or the throttle would read a value with no
// default behind it.
const std::string kAdDelayKey = "AdDelay";

// UTC milliseconds as "2024-01-01 00:00:00 UTC", for the log.
std::string formatUtc(int64_t utcMillis) {
  // The division drops the milliseconds: 1704067200999 becomes 1704067200, printed as 2024-01-01
  // 00:00:00 UTC.
  const std::time_t seconds = static_cast<std::time_t>(utcMillis / 1000);
  std::tm parts{};
  if (!gmtime_r(&seconds, &parts)) return str(utcMillis, " ms");
  char text[32];
  return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &parts) ? std::string(text) : str(utcMillis, " ms");
}
}  // namespace

int32_t RemoteValues::Value::asInt() const {
  // 3000000000 comes back as 2147483647 instead of wrapping to a negative number.
  return static_cast<int32_t>(
      std::clamp<int64_t>(whole, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

const RemoteValuesService::Defaults& RemoteValues::builtInDefaults() {
  static const RemoteValuesService::Defaults table = {
      {"AdDelay", int64_t{20}},
      {"NoBurnBoost", int64_t{25}},
      {"InstantCookBoost", int64_t{27}},
      {"HappyCustomerBoost", int64_t{30}},
      {"DoubleCoinsBoostPrice", int64_t{35}},
      {"CoinsOnRewardedVideo", int64_t{100}},
  };
  return table;
}

// The thread that first calls Instance() is recorded as the main thread, so that call must come
// from there. The id is drawn from a counter that discardInstance leaves running, so the next
// instance gets a different one.
RemoteValues::RemoteValues() : defaults(builtInDefaults()), id_(nextId_++), mainThread_(std::this_thread::get_id()) {
  // Readers that come before iniliaze (a boost button, the menu) must already get the defaults,
  // never a service's bare 0: a free boost or a video worth no coins.
  Services::remoteValues().setDefaults(defaults);
}

RemoteValues& RemoteValues::Instance() {
  if (!instance_) instance_.reset(new RemoteValues());
  return *instance_;
}

void RemoteValues::discardInstance() {
  instance_.reset();
  Time1ForAds = 0;
}

void RemoteValues::iniliaze() {
  if (is_initialized) return;
  defaults = builtInDefaults();
  Services::remoteValues().setDefaults(defaults);
  // Started before the fetch, so the first interstitial also has to wait out the spacing.
  setTime1ForAds();
  FetchDataAsync();
  is_initialized = true;
}

void RemoteValues::FetchDataAsync() {
  log("Fetching data...");
  // The game reads the values on the main thread, so they are activated there too, whatever thread
  // the service finishes on. A fetch of a discarded instance is dropped.
  auto done = [id = id_, mainThread = mainThread_](Outcome outcome, const std::string& error) {
    // Copies the error text, because the reference may be gone by the time a posted call runs. If
    // instance 1 was discarded and instance 2 made, a completion carrying id 1 does nothing.
    auto complete = [id, outcome, error] {
      if (instance_ && instance_->id_ == id) instance_->FetchComplete(outcome, error);
    };
    if (std::this_thread::get_id() == mainThread)
      complete();
    else
      MainThreadQueue::post(complete);
  };
  Services::remoteValues().fetch(kCacheExpirySeconds, done);
}

void RemoteValues::FetchComplete(Outcome outcome, const std::string& error) {
  if (outcome == Outcome::Cancelled)
    log("Fetch canceled.");
  else if (outcome == Outcome::Failed)
    log("Fetch encountered an error.");
  else
    log("Fetch completed successfully!");

  // The outcome above only chooses a log line; activation hangs on the status the service records
  // for its last fetch.
  RemoteValuesService& service = Services::remoteValues();
  const RemoteValuesService::FetchInfo info = service.lastFetch();
  if (info.status == Status::Success) {
    service.activate();
    log("Remote data loaded and ready (last fetch time " + formatUtc(info.fetchTimeMillis) + ").");
  } else if (info.status == Status::Failure && info.reason == Reason::Throttled) {
    log("Fetch throttled until " + formatUtc(info.throttleEndMillis));
  } else if (info.status == Status::Failure && info.reason == Reason::Error) {
    log("Fetch failed for unknown reason");
  } else if (info.status == Status::Pending) {
    log("Latest Fetch call still pending.");
  }
}

RemoteValues::Value RemoteValues::getRemoteValue(const std::string& key) const {
  const RemoteValuesService& service = Services::remoteValues();
  Value value{service.getText(key), service.getInt(key), service.getDouble(key)};
  log("Getting Remote Value for Key: " + key + " Value:" + value.text);
  return value;
}

bool RemoteValues::isDealayCompleteForAds() {
  if (!is_initialized) {
    log("No interstitial before the remote values are started.");
    return false;
  }
  const int64_t now = Services::wallClock().utcMillis();
  if (now < Time1ForAds) {
    // The system clock was set back: start the spacing again from now rather than refuse every
    // interstitial until the clock catches up.
    log("The clock went back; the ad clock starts again.");
    setTime1ForAds();
    return false;
  }
  const double secondsPassed = static_cast<double>(now - Time1ForAds) / 1000.0;
  const double adDelay = getRemoteValue(kAdDelayKey).asDouble();
  log(str("Value for Ad Delay is:", adDelay));
  log(str("Value for SecondsPassed is: ", secondsPassed));
  // With a delay of 20, 20000 ms passed gives 20.0 and is refused, while 20001 ms gives 20.001 and
  // is allowed. The restart here means a true answer uses up the slot, even if the caller then
  // shows nothing.
  if (secondsPassed > adDelay) {
    setTime1ForAds();
    return true;
  }
  return false;
}

void RemoteValues::setTime1ForAds() { Time1ForAds = Services::wallClock().utcMillis(); }

void RemoteValues::log(const std::string& msg) { Log::info("RemoteConfig::" + msg); }

}  // namespace zestoria
