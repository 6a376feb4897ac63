#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "platform/RemoteValueStore.h"
#include "platform/RemoteValuesService.h"

namespace zestoria {

// The desktop's remote configuration. An optional JSON object file (normally
// <data dir>/remote_values.json) stands in for the remote source: {"AdDelay": 30, "NoBurnBoost": 20}.
// The file is read on a worker thread; the result is applied and the completion runs on the main
// thread at the start of a later frame.
//   no file:       the fetch succeeds with no values (the defaults stay in force)
//   a bad file:    the fetch fails, with the reason in the last-fetch record
//   within expiry: a fetch younger than the cache expiry since the last successful one is answered
//                  from that fetch's values without reading the file
// Times come from Services::wallClock().
class LocalRemoteValues final : public RemoteValuesService {
 public:
  explicit LocalRemoteValues(std::filesystem::path file);
  ~LocalRemoteValues() override;
  LocalRemoteValues(const LocalRemoteValues&) = delete;
  LocalRemoteValues& operator=(const LocalRemoteValues&) = delete;

  void setDefaults(const Defaults& defaults) override { shared_->store.setDefaults(defaults); }
  void fetch(double cacheExpirySeconds, FetchDone done) override;
  bool activate() override { return shared_->store.activate(); }
  int64_t getInt(const std::string& key) const override { return shared_->store.getInt(key); }
  double getDouble(const std::string& key) const override { return shared_->store.getDouble(key); }
  std::string getText(const std::string& key) const override { return shared_->store.getText(key); }
  FetchInfo lastFetch() const override { return shared_->store.lastFetch(); }

  // Waits until the worker has read the file; the completion is still only posted to the main thread.
  void waitForFetch();
  // How many times the file was read (a fetch served from the cache does not read it).
  int fileReads() const { return shared_->fileReads; }

 private:
  struct Shared {  // main thread only; the worker only holds a reference to keep it alive
    RemoteValueStore store;
    std::optional<RemoteValueStore::Values> cache;
    int64_t cacheTimeMillis = 0;
    int fileReads = 0;
  };

  std::filesystem::path file_;
  std::shared_ptr<Shared> shared_;
  std::thread worker_;
};

}  // namespace zestoria
