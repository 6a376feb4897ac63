#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "platform/RemoteValuesService.h"

namespace zestoria {

// The numbers that can change without a release (the interstitial spacing, the boost prices, the
// coins of a rewarded video), over the remote-configuration service, plus the clock that spaces
// interstitial ads.
//
// Made on first use of Instance(), and the built-in defaults are handed to the service right then,
// so a value read before iniliaze is already the default. iniliaze runs once per run: defaults, the
// ad clock, one fetch with a five-hour cache. Fetched values replace the defaults only after a
// successful fetch, activated on the main thread. Main thread only; every log line starts with
// "RemoteConfig::".
class RemoteValues final {
 public:
  // A value as the service answers it; callers take the form they need.
  struct Value {
    std::string text;
    int64_t whole = 0;
    double number = 0;
    int32_t asInt() const;  // clamped into 32 bits
    double asDouble() const { return number; }
  };

  static constexpr double kCacheExpirySeconds = 5 * 3600;

  static RemoteValues& Instance();
  // Forgets the instance, the ad clock and any fetch still pending: the next Instance() is the one
  // of a new run. For tests.
  static void discardInstance();

  // The built-in defaults: "AdDelay" 20 s, the boost prices in gems, the coins of a rewarded video.
  static const RemoteValuesService::Defaults& builtInDefaults();

  bool is_initialized = false;
  RemoteValuesService::Defaults defaults;
  // The ad clock: UTC milliseconds of the last allowed interstitial, or of iniliaze.
  static inline int64_t Time1ForAds = 0;

  void iniliaze();
  void FetchDataAsync();
  void FetchComplete(RemoteValuesService::FetchOutcome outcome, const std::string& error);
  Value getRemoteValue(const std::string& key) const;
  // The interstitial throttle: true, and the clock restarted, only when strictly more than "AdDelay"
  // seconds have passed on the ad clock; a refusal leaves the clock alone. Always false before
  // iniliaze.
  bool isDealayCompleteForAds();
  static void setTime1ForAds();
  static void log(const std::string& msg);

 private:
  RemoteValues();

  static inline std::unique_ptr<RemoteValues> instance_;
  static inline uint64_t nextId_ = 1;
  uint64_t id_;  // tells a fetch of this instance from one of a discarded instance
  std::thread::id mainThread_;
};

}  // namespace zestoria
