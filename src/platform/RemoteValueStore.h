#pragma once
#include <map>
#include <optional>
#include <string>

#include "platform/RemoteValuesService.h"

namespace zestoria {

// The values side of a remote-configuration backend: defaults, fetched values waiting for
// activation, active values, the last-fetch record, and the conversions of reads. Values are kept
// as text, as the remote source sends them. Main thread only.
class RemoteValueStore {
 public:
  using Values = std::map<std::string, std::string>;

  void setDefaults(const RemoteValuesService::Defaults& defaults);
  void fetchStarted();
  void fetchSucceeded(Values values, int64_t fetchTimeMillis);
  void fetchFailed(RemoteValuesService::FailureReason reason, std::string message, int64_t throttleEndMillis = 0);
  bool activate();

  int64_t getInt(const std::string& key) const;
  double getDouble(const std::string& key) const;
  std::string getText(const std::string& key) const;
  const RemoteValuesService::FetchInfo& lastFetch() const { return last_; }

  // The text form of a default value.
  static std::string textOf(const RemoteValuesService::Value& value);

 private:
  std::optional<std::string> find(const std::string& key) const;

  Values defaults_;
  Values active_;
  std::optional<Values> fetched_;  // waiting for activate()
  RemoteValuesService::FetchInfo last_;
};

}  // namespace zestoria
