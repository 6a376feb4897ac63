#pragma once
#include <filesystem>

#include "platform/Prefs.h"

struct sqlite3;

namespace zestoria {

// Saves in an SQLite file (write-ahead log). A file that cannot be read as a save is set aside next
// to itself with a clear message, and the game starts with empty saves; it is never overwritten.
class SqlitePrefsBackend final : public PrefsBackend {
 public:
  explicit SqlitePrefsBackend(std::filesystem::path file);
  ~SqlitePrefsBackend() override;
  SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
  SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

  std::map<std::string, PrefValue> loadAll() override;
  bool commit(const std::vector<PrefChange>& changes) override;

  bool isOpen() const { return db_ != nullptr; }
  // Where a damaged save was moved, empty when none was.
  const std::filesystem::path& setAsidePath() const { return setAside_; }

 private:
  bool open();
  bool validate();
  void setAside(const std::string& reason);
  void closeDb();

  std::filesystem::path file_;
  std::filesystem::path setAside_;
  sqlite3* db_ = nullptr;
  bool reportedWriteFailure_ = false;
};

}  // namespace zestoria
