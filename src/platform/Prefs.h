#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zestoria {

using PrefValue = std::variant<int32_t, std::string>;

struct PrefChange {
  std::string key;
  std::optional<PrefValue> value;  // empty: the key was deleted
};

// Where stored values live between runs.
class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;
  virtual std::map<std::string, PrefValue> loadAll() = 0;
  // Writes one frame's changes atomically. False when nothing could be written (they are retried).
  virtual bool commit(const std::vector<PrefChange>& changes) = 0;
  // Folds what the commits wrote into the main store, at a moment when a pause cannot be felt (a
  // scene load, a pause, focus loss, quit). Nothing committed is lost either way.
  virtual void checkpoint() {}
};

// Keeps everything in memory; what tests use.
class MemoryPrefsBackend final : public PrefsBackend {
 public:
  std::map<std::string, PrefValue> loadAll() override { return stored; }
  bool commit(const std::vector<PrefChange>& changes) override;
  void checkpoint() override { ++checkpoints; }
  std::map<std::string, PrefValue> stored;
  int commits = 0;
  int checkpoints = 0;
};

// The preference store: reads come from a cache, writes are committed once per frame (and on pause
// and quit) in one transaction, so a kill at any moment loses at most the current frame.
class PrefsStore {
 public:
  explicit PrefsStore(std::unique_ptr<PrefsBackend> backend);

  int32_t getInt(const std::string& key, int32_t defaultValue = 0) const;
  void setInt(const std::string& key, int32_t value);
  std::string getString(const std::string& key, const std::string& defaultValue = "") const;
  void setString(const std::string& key, const std::string& value);
  bool hasKey(const std::string& key) const;
  void deleteKey(const std::string& key);
  void deleteAll();
  void commit();
  // Commits what is pending, then lets the backend fold its log into the store (see PrefsBackend).
  void checkpoint();
  bool hasPendingChanges() const { return !dirty_.empty(); }
  PrefsBackend& backend() { return *backend_; }

 private:
  std::unique_ptr<PrefsBackend> backend_;
  std::map<std::string, PrefValue> cache_;
  std::map<std::string, std::optional<PrefValue>> dirty_;
};

// The current engine's preference store, read like a global.
class Prefs {
 public:
  static int32_t getInt(const std::string& key, int32_t defaultValue = 0);
  static void setInt(const std::string& key, int32_t value);
  static std::string getString(const std::string& key, const std::string& defaultValue = "");
  static void setString(const std::string& key, const std::string& value);
  static bool hasKey(const std::string& key);
  static void deleteKey(const std::string& key);
  static void deleteAll();
  static void save();  // commit now instead of at the end of the frame
};

}  // namespace zestoria
