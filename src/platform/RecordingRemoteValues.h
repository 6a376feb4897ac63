#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/RemoteValueStore.h"
#include "platform/RemoteValuesService.h"

namespace zestoria {

// Test backend. Keeps every call in order ("setDefaults AdDelay=20 NoBurnBoost=25", "fetch 18000",
// "activate"); a fetch stays pending until the test finishes it with finishFetch, failFetch or
// cancelFetch. Those may be called from any thread, as a real service completes: the record,
// the fetched values and the completion callbacks are applied on the main thread at the start of
// the next frame.
class RecordingRemoteValues final : public RemoteValuesService {
 public:
  RecordingRemoteValues();

  void setDefaults(const Defaults& defaults) override;
  void fetch(double cacheExpirySeconds, FetchDone done) override;
  bool activate() override;
  int64_t getInt(const std::string& key) const override { return shared_->store.getInt(key); }
  double getDouble(const std::string& key) const override { return shared_->store.getDouble(key); }
  std::string getText(const std::string& key) const override { return shared_->store.getText(key); }
  FetchInfo lastFetch() const override { return shared_->store.lastFetch(); }

  void finishFetch(RemoteValueStore::Values values, int64_t fetchTimeMillis);
  void failFetch(FailureReason reason, std::string message, int64_t throttleEndMillis = 0);
  void cancelFetch();
  size_t pendingFetches() const;

  std::vector<std::string> calls;  // main thread only

 private:
  struct Shared {
    RemoteValueStore store;  // main thread only
    mutable std::mutex mutex;
    std::vector<FetchDone> pending;  // guarded by mutex
  };
  std::vector<FetchDone> takePending();

  std::shared_ptr<Shared> shared_;
};

}  // namespace zestoria
