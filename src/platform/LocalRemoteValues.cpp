/*
 * Fetches configuration values from a local JSON file the way a remote source would, with a delay
 * and a cache. fetch() either answers from the last good result or starts a worker that reads the
 * file, and both ways finish in a task posted to the main thread. The store, cache and counters
 * are touched just on the main thread, so they need no lock; the worker passes its result on by
 * value. Posted tasks share ownership of that state, so they may run after the service is gone.
 */
#include "platform/LocalRemoteValues.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Services.h"

namespace zestoria {
namespace fs = std::filesystem;

namespace {

struct SourceRead {
  bool ok = true;
  std::string error;
  RemoteValueStore::Values values;
  std::vector<std::string> warnings;  // logged on the main thread: the log is not for other threads
};

// Runs on the worker thread: touches nothing but the file and its own result.
SourceRead readSource(const fs::path& file) {
  SourceRead r;
  std::error_code ec;
  if (!fs::exists(file, ec)) return r;  // no stand-in file: nothing remote, not an error
  std::ifstream in(file, std::ios::binary);
  // Opening a folder as a stream can succeed on Linux, so it is tested for separately.
  if (!in || fs::is_directory(file, ec)) {
    r.ok = false;
    r.error = "cannot read " + file.string();
    return r;
  }
  std::ostringstream text;
  text << in.rdbuf();
  nlohmann::ordered_json doc;
  try {
    doc = nlohmann::ordered_json::parse(text.str());
  } catch (const nlohmann::json::exception& e) {
    r.ok = false;
    r.error = file.filename().string() + " is not valid JSON: " + e.what();
    return r;
  }
  if (!doc.is_object()) {
    r.ok = false;
    r.error = file.filename().string() + " must hold one JSON object of values";
    return r;
  }
  // Numbers and flags are stored as texts, so 30 becomes "30" and true becomes "true". A null,
  // array or object costs just its own entry and a warning; the other values are kept.
  for (const auto& [key, value] : doc.items()) {
    if (value.is_string())
      r.values[key] = value.get<std::string>();
    else if (value.is_number_integer())
      r.values[key] = value.dump();
    else if (value.is_number_float())
      r.values[key] = RemoteValueStore::textOf(value.get<double>());
    else if (value.is_boolean())
      r.values[key] = value.get<bool>() ? "true" : "false";
    else
      r.warnings.push_back(file.filename().string() + ": '" + key + "' is not a number, text or true/false; skipped");
  }
  return r;
}

}  // namespace

LocalRemoteValues::LocalRemoteValues(fs::path file) : file_(std::move(file)), shared_(std::make_shared<Shared>()) {}

// Destroying a std::thread that is still joinable ends the program, so the worker is joined first.
LocalRemoteValues::~LocalRemoteValues() { waitForFetch(); }

void LocalRemoteValues::waitForFetch() {
  if (worker_.joinable()) worker_.join();
}

void LocalRemoteValues::fetch(double cacheExpirySeconds, FetchDone done) {
  const int64_t now = Services::wallClock().utcMillis();
  Shared& s = *shared_;
  s.store.fetchStarted();

  // An expiry that is zero, negative, NaN or infinite becomes 0, which no age is below, so the
  // file is read again.
  const double expiryMillis = std::isfinite(cacheExpirySeconds) && cacheExpirySeconds > 0 ? cacheExpirySeconds * 1000.0 : 0;
  // With an expiry of 60 seconds, a result 59,999 ms old is fresh and one 60,000 ms old is not. If
  // the clock was set back to before the cached time, the age means nothing and the cache is
  // passed over.
  const bool fresh = s.cache && now >= s.cacheTimeMillis && static_cast<double>(now - s.cacheTimeMillis) < expiryMillis;
  if (fresh) {
    MainThreadQueue::post([shared = shared_, done = std::move(done)] {
      shared->store.fetchSucceeded(*shared->cache, shared->cacheTimeMillis);
      if (done) done(FetchOutcome::Completed, {});
    });
    return;
  }

  // Assigning to a std::thread that is still joinable would end the program.
  waitForFetch();  // one worker at a time; reading a small file is quick
  s.fileReads += 1;
  // Captures copies and the shared state but not this, so nothing here depends on the service
  // object itself.
  worker_ = std::thread([shared = shared_, file = file_, now, done = std::move(done)]() mutable {
    SourceRead read = readSource(file);
    MainThreadQueue::post([shared = std::move(shared), read = std::move(read), now, done = std::move(done)] {
      for (const auto& w : read.warnings) Log::warning("RemoteValues: " + w);
      if (read.ok) {
        shared->cache = read.values;
        // The cache's age counts from the moment fetch() was called, not from when the file had
        // been read. A failed read leaves the earlier cache and its time as they were.
        shared->cacheTimeMillis = now;
        shared->store.fetchSucceeded(read.values, now);
        if (done) done(FetchOutcome::Completed, {});
      } else {
        Log::error("RemoteValues: " + read.error);
        shared->store.fetchFailed(FailureReason::Error, read.error);
        if (done) done(FetchOutcome::Failed, read.error);
      }
    });
  });
}

}  // namespace zestoria
