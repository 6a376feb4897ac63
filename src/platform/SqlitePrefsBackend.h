#pragma once
#include <filesystem>

#include "platform/Prefs.h"

struct sqlite3;

namespace zestoria {

// Saves in an SQLite file (write-ahead log). A file that cannot be read as a save is set aside next
// to itself with a clear message, and the game starts with empty saves; it is never overwritten.
//
// Each commit only appends to the log, which a killed process keeps. Copying the log back into the
// file (the checkpoint, which waits for the disk) never happens by itself inside a frame: it runs
// when checkpoint() is called, and in a commit only once the log holds `walPageLimit` pages.
class SqlitePrefsBackend final : public PrefsBackend {
 public:
  // About 16 MB of log at the usual 4 KB page: far more than a level writes between scene loads.
  static constexpr int kWalPageLimit = 4096;

  explicit SqlitePrefsBackend(std::filesystem::path file, int walPageLimit = kWalPageLimit);
  ~SqlitePrefsBackend() override;
  SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
  SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

  std::map<std::string, PrefValue> loadAll() override;
  bool commit(const std::vector<PrefChange>& changes) override;
  void checkpoint() override;

  bool isOpen() const { return db_ != nullptr; }
  // Where a damaged save was moved, empty when none was.
  const std::filesystem::path& setAsidePath() const { return setAside_; }
  // Pages in the log now, and the checkpoints run so far (for tests and the benchmark).
  int walPages() const { return walPages_; }
  int checkpoints() const { return checkpoints_; }

 private:
  bool open();
  bool validate();
  void setAside(const std::string& reason);
  void closeDb();
  bool runCheckpoint();
  static int onWalCommit(void* self, sqlite3* db, const char* name, int pages);

  std::filesystem::path file_;
  std::filesystem::path setAside_;
  sqlite3* db_ = nullptr;
  bool reportedWriteFailure_ = false;
  bool reportedCheckpointFailure_ = false;
  int walPageLimit_;
  int walPages_ = 0;
  int nextBoundCheckpoint_ = 0;  // the log size at which a commit checkpoints next
  int checkpoints_ = 0;
};

}  // namespace zestoria
