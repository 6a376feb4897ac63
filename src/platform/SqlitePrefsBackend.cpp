/*
 * Keeps prefs in one SQLite table, with numbers and text in separate columns. The constructor
 * opens and validates the file, moves it aside and tries once more if that fails, then folds in
 * any leftover log. Each commit is one transaction, and the log size reported by the hook decides
 * whether a checkpoint follows it. If no database could be opened, db_ stays null: loads come back
 * empty and commits report success.
 */
#include "platform/SqlitePrefsBackend.h"

#include <sqlite3.h>

#include <algorithm>
#include <system_error>

#include "platform/Log.h"

namespace zestoria {
namespace fs = std::filesystem;

namespace {
constexpr int kSchemaVersion = 1;

bool exec(sqlite3* db, const char* sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    Log::error(str("Saves: '", sql, "' failed: ", message ? message : sqlite3_errstr(rc)));
    // SQLite allocates the message, so its own function must free it; null is accepted.
    sqlite3_free(message);
    return false;
  }
  return true;
}

// Finalizes the query when it leaves scope. A statement left open would make sqlite3_close refuse
// to close the connection. s is null when the SQL did not compile.
struct Statement {
  sqlite3_stmt* s = nullptr;
  Statement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK) s = nullptr;
  }
  ~Statement() { sqlite3_finalize(s); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
};
}  // namespace

SqlitePrefsBackend::SqlitePrefsBackend(fs::path file, int walPageLimit)
    : file_(std::move(file)), walPageLimit_(std::max(1, walPageLimit)), nextBoundCheckpoint_(walPageLimit_) {
  std::error_code ec;
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
  if (!open()) {
    setAside("it could not be opened as a save file");
    if (!open()) Log::error(str("Saves: cannot create ", file_.string(), "; progress will not be kept."));
  }
  // A log left by a run that was killed is folded in now, before the first frame.
  if (db_) runCheckpoint();
}

SqlitePrefsBackend::~SqlitePrefsBackend() { closeDb(); }

void SqlitePrefsBackend::closeDb() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SqlitePrefsBackend::open() {
  // SQLite usually hands back a handle even when opening fails, so the failure path closes it too.
  if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    closeDb();
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  if (!validate()) {
    closeDb();
    return false;
  }
  return true;
}

// A readable save passes the quick check, has (or can be given) our table, and our schema version.
bool SqlitePrefsBackend::validate() {
  {
    // The braces finalize each query before the switch to WAL, which SQLite refuses while another
    // statement is still reading.
    Statement check(db_, "PRAGMA quick_check");
    if (!check.s || sqlite3_step(check.s) != SQLITE_ROW) return false;
    const char* result = reinterpret_cast<const char*>(sqlite3_column_text(check.s, 0));
    if (!result || std::string(result) != "ok") return false;
  }
  int version = 0;
  {
    Statement v(db_, "PRAGMA user_version");
    if (!v.s || sqlite3_step(v.s) != SQLITE_ROW) return false;
    version = sqlite3_column_int(v.s, 0);
  }
  if (version > kSchemaVersion) return false;  // a newer game's save: set aside, never overwritten
  if (!exec(db_, "PRAGMA journal_mode=WAL")) return false;
  // In WAL mode this syncs at checkpoints rather than at each commit: a power cut may drop the
  // latest commits but does not corrupt the file.
  exec(db_, "PRAGMA synchronous=NORMAL");
  // Our own hook replaces the automatic checkpoint, which would stall whichever frame passed its size.
  sqlite3_wal_autocheckpoint(db_, 0);
  // Turning off the automatic checkpoint also clears any installed hook, so ours must be
  // registered after it.
  sqlite3_wal_hook(db_, &SqlitePrefsBackend::onWalCommit, this);
  if (!exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, "
                 "text_value TEXT)"))
    return false;
  // A new file reads as version 0 and is stamped only once its table exists.
  if (version == 0 && !exec(db_, "PRAGMA user_version=1")) return false;
  // Preparing is enough: it fails if an existing prefs table lacks one of these columns.
  Statement probe(db_, "SELECT key, int_value, text_value FROM prefs LIMIT 1");
  return probe.s != nullptr;
}

// Closes the file, then renames it to the first free name: "x.db" becomes "x.db.damaged", or
// "x.db.damaged.1" if that is taken.
void SqlitePrefsBackend::setAside(const std::string& reason) {
  closeDb();
  std::error_code ec;
  fs::path target;
  for (int i = 0;; ++i) {
    target = file_;
    target += i == 0 ? ".damaged" : ".damaged." + std::to_string(i);
    if (!fs::exists(target, ec)) break;
  }
  fs::rename(file_, target, ec);
  // The log belongs to the old file: it may hold commits not yet copied back, and it must not sit
  // beside a new database of the same name.
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path side = file_;
    side += suffix;
    fs::path sideTarget = target;
    sideTarget += suffix;
    std::error_code ignore;
    if (fs::exists(side, ignore)) fs::rename(side, sideTarget, ignore);
  }
  if (ec) {
    Log::error(str("Saves: ", file_.string(), " is damaged (", reason, ") and could not be moved aside: ",
                   ec.message()));
    return;
  }
  setAside_ = target;
  Log::error(str("Saves: ", file_.string(), " is damaged (", reason, "). It was kept as ", target.string(),
                 " and the game starts with empty saves."));
}

// A row with text is a string, and any other row is a number, clamped to 32 bits: 3000000000 loads
// as 2147483647. If reading fails midway, the rows read so far are still returned.
std::map<std::string, PrefValue> SqlitePrefsBackend::loadAll() {
  std::map<std::string, PrefValue> out;
  if (!db_) return out;
  Statement q(db_, "SELECT key, int_value, text_value FROM prefs");
  if (!q.s) return out;
  int rc;
  while ((rc = sqlite3_step(q.s)) == SQLITE_ROW) {
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 0));
    if (!key) continue;
    if (sqlite3_column_type(q.s, 2) != SQLITE_NULL) {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(q.s, 2));
      out[key] = std::string(text ? text : "");
    } else {
      const sqlite3_int64 v = sqlite3_column_int64(q.s, 1);
      out[key] = static_cast<int32_t>(std::clamp<sqlite3_int64>(v, INT32_MIN, INT32_MAX));
    }
  }
  if (rc != SQLITE_DONE) Log::error(str("Saves: reading stopped early: ", sqlite3_errmsg(db_)));
  return out;
}

bool SqlitePrefsBackend::commit(const std::vector<PrefChange>& changes) {
  if (!db_) return true;  // nowhere to write; keeping them pending would only grow
  // Takes the write lock up front, so a busy database fails here, after the 2 s wait, with nothing
  // to roll back.
  if (!exec(db_, "BEGIN IMMEDIATE")) return false;
  Statement put(db_, "INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?, ?, ?)");
  Statement del(db_, "DELETE FROM prefs WHERE key = ?");
  bool ok = put.s && del.s;
  for (const auto& c : changes) {
    if (!ok) break;
    sqlite3_stmt* s = c.value ? put.s : del.s;
    // SQLite rejects new bindings on a statement that has been stepped and not reset.
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    sqlite3_bind_text(s, 1, c.key.c_str(), -1, SQLITE_TRANSIENT);
    if (c.value) {
      if (auto* i = std::get_if<int32_t>(&*c.value)) {
        sqlite3_bind_int(s, 2, *i);
        sqlite3_bind_null(s, 3);
      } else {
        sqlite3_bind_null(s, 2);
        sqlite3_bind_text(s, 3, std::get<std::string>(*c.value).c_str(), -1, SQLITE_TRANSIENT);
      }
    }
    ok = sqlite3_step(s) == SQLITE_DONE;
  }
  if (!ok || !exec(db_, "COMMIT")) {
    // The batch is all or nothing, so the caller can retry it whole after a false result.
    exec(db_, "ROLLBACK");
    if (!reportedWriteFailure_) Log::error(str("Saves: could not write to ", file_.string(), "; will retry."));
    reportedWriteFailure_ = true;
    return false;
  }
  reportedWriteFailure_ = false;
  // With a limit of 4096, a checkpoint that fails at 4100 pages is next tried at 4100 + 1024 =
  // 5124, not on every commit in between.
  if (walPages_ >= nextBoundCheckpoint_ && !runCheckpoint())
    nextBoundCheckpoint_ = walPages_ + std::max(1, walPageLimit_ / 4);  // try again a while later
  return true;
}

// SQLite calls this during COMMIT with the total pages in the log, so walPages_ is current when
// commit() compares it.
int SqlitePrefsBackend::onWalCommit(void* self, sqlite3*, const char*, int pages) {
  static_cast<SqlitePrefsBackend*>(self)->walPages_ = pages;
  return SQLITE_OK;
}

void SqlitePrefsBackend::checkpoint() {
  if (db_) runCheckpoint();
}

// Copies the whole log into the file and empties the log file.
bool SqlitePrefsBackend::runCheckpoint() {
  int logPages = 0, copied = 0;
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logPages, &copied);
  if (rc != SQLITE_OK) {
    if (!reportedCheckpointFailure_)
      Log::warning(str("Saves: folding the log into ", file_.string(), " failed (", sqlite3_errmsg(db_),
                       "); it is kept and tried again."));
    reportedCheckpointFailure_ = true;
    return false;
  }
  reportedCheckpointFailure_ = false;
  walPages_ = 0;
  // Undoes any postponement left by a failed attempt.
  nextBoundCheckpoint_ = walPageLimit_;
  ++checkpoints_;
  return true;
}

}  // namespace zestoria
