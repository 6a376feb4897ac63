#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace zestoria {

// Remote configuration: built-in defaults, a fetch of the remote values with a cache expiry, and
// activation, after which reads answer the fetched values. Reads fall back to the defaults, then to
// 0 / 0.0 / "". The fetch may finish on another thread; its completion always runs on the main
// thread, inside a later frame (posted through MainThreadQueue), never inside fetch() itself.
class RemoteValuesService {
 public:
  using Value = std::variant<int64_t, double, std::string>;
  using Defaults = std::map<std::string, Value>;

  // How the fetch operation itself ended.
  enum class FetchOutcome { Completed, Failed, Cancelled };
  // The record of the last fetch.
  enum class FetchStatus { NoFetchYet, Success, Failure, Pending };
  enum class FailureReason { None, Error, Throttled };
  struct FetchInfo {
    FetchStatus status = FetchStatus::NoFetchYet;
    FailureReason reason = FailureReason::None;
    std::string message;            // why it failed, for the log
    int64_t fetchTimeMillis = 0;    // UTC, of the fetch that got the values
    int64_t throttleEndMillis = 0;  // UTC, while throttled
  };
  using FetchDone = std::function<void(FetchOutcome outcome, const std::string& error)>;

  virtual ~RemoteValuesService() = default;

  virtual void setDefaults(const Defaults& defaults) = 0;
  // Fetches the remote values; when the last successful fetch is younger than cacheExpirySeconds
  // the cached values are served instead. done runs on the main thread.
  virtual void fetch(double cacheExpirySeconds, FetchDone done) = 0;
  // Makes the last fetched values the ones that reads answer. False when there was nothing new.
  virtual bool activate() = 0;

  virtual int64_t getInt(const std::string& key) const = 0;
  virtual double getDouble(const std::string& key) const = 0;
  virtual std::string getText(const std::string& key) const = 0;
  virtual FetchInfo lastFetch() const = 0;
};

}  // namespace zestoria
