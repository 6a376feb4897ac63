/*
 * Plays a remote service by hand: fetch parks its callback, and the three finishing methods take
 * all parked callbacks at once and post one main-thread task that updates the store before running
 * them. Store and callbacks live in a shared block that each posted task co-owns, so it outlives
 * this object while a task is queued.
 */
#include "platform/RecordingRemoteValues.h"

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"

namespace zestoria {

RecordingRemoteValues::RecordingRemoteValues() : shared_(std::make_shared<Shared>()) {}

void RecordingRemoteValues::setDefaults(const Defaults& defaults) {
  std::string line = "setDefaults";
  for (const auto& [key, value] : defaults) line += " " + key + "=" + RemoteValueStore::textOf(value);
  calls.push_back(line);
  shared_->store.setDefaults(defaults);
}

void RecordingRemoteValues::fetch(double cacheExpirySeconds, FetchDone done) {
  calls.push_back(str("fetch ", cacheExpirySeconds));
  shared_->store.fetchStarted();
  std::lock_guard lock(shared_->mutex);
  shared_->pending.push_back(std::move(done));
}

bool RecordingRemoteValues::activate() {
  calls.push_back("activate");
  return shared_->store.activate();
}

std::vector<RemoteValuesService::FetchDone> RecordingRemoteValues::takePending() {
  std::lock_guard lock(shared_->mutex);
  std::vector<FetchDone> taken;
  // The swap leaves the shared list empty, so each callback is handed out once and a second finish
  // finds none.
  taken.swap(shared_->pending);
  return taken;
}

size_t RecordingRemoteValues::pendingFetches() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->pending.size();
}

void RecordingRemoteValues::finishFetch(RemoteValueStore::Values values, int64_t fetchTimeMillis) {
  // The callbacks are taken now, on the calling thread; a fetch begun before the task runs stays
  // pending for the next finish.
  MainThreadQueue::post([shared = shared_, done = takePending(), values = std::move(values), fetchTimeMillis]() mutable {
    // The store changes first so that a callback can call activate and read the new values.
    shared->store.fetchSucceeded(std::move(values), fetchTimeMillis);
    for (auto& d : done)
      if (d) d(FetchOutcome::Completed, {});
  });
}

void RecordingRemoteValues::failFetch(FailureReason reason, std::string message, int64_t throttleEndMillis) {
  MainThreadQueue::post([shared = shared_, done = takePending(), reason, message = std::move(message), throttleEndMillis] {
    shared->store.fetchFailed(reason, message, throttleEndMillis);
    for (auto& d : done)
      if (d) d(FetchOutcome::Failed, message);
  });
}

void RecordingRemoteValues::cancelFetch() {
  MainThreadQueue::post([shared = shared_, done = takePending()] {
    shared->store.fetchFailed(FailureReason::Error, "cancelled");
    for (auto& d : done)
      if (d) d(FetchOutcome::Cancelled, "cancelled");
  });
}

}  // namespace zestoria
