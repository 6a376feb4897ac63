/*
 * Checks the saved preferences, from typed reads and saturating arithmetic to what an SQLite file
 * holds after a close, a kill or damage. The static Prefs calls act on the engine that is alive at
 * the time, and a tick commits what was set before it. Commits collect in a write-ahead log, which
 * a checkpoint folds into the main file. Tests that simulate a restart therefore end one engine,
 * or a whole child process, before opening the same path with another.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SqlitePrefsBackend.h"
#include "platform/Time.h"

namespace zestoria::test {
namespace {
namespace fs = std::filesystem;

class PrefsFileTest : public ::testing::Test {
 protected:
  PrefsFileTest() {
    Log::setQuiet(true);
    // The process id and the test name keep runs side by side from sharing a folder; leftovers
    // under the same name are removed first.
    dir = fs::temp_directory_path() / ("zestoria-prefs-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "saves.sqlite";
  }
  ~PrefsFileTest() override {
    fs::remove_all(dir);
    Log::setQuiet(false);
  }
  // Each call opens the same path anew, so a second engine sees just what the first one got onto
  // the disk.
  std::unique_ptr<PrefsBackend> backend() { return std::make_unique<SqlitePrefsBackend>(file); }
  // SQLite keeps the log next to the database under the same name plus "-wal". A log that does not
  // exist counts as zero bytes.
  uintmax_t logBytes() const {
    std::error_code ec;
    const uintmax_t size = fs::file_size(file.string() + "-wal", ec);
    return ec ? 0 : size;
  }
  // Whether the file on disk holds sound data: a fresh connection's integrity check.
  bool intact() const {
    sqlite3* db = nullptr;
    // Each step runs only if the ones before it succeeded. Finalize and close are reached either
    // way, and SQLite accepts a null handle in both.
    bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_stmt* check = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
         sqlite3_step(check) == SQLITE_ROW &&
         std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    sqlite3_close(db);
    return ok;
  }
  fs::path dir, file;
};

TEST(PrefsStoreTest, TypesDefaultsHasKeyAndDelete) {
  Engine engine;
  EXPECT_EQ(Prefs::getInt("SoundStatus", 1), 1);
  Prefs::setInt("coins", 250);
  Prefs::setString("lang", "localizedText_en");
  EXPECT_EQ(Prefs::getInt("coins"), 250);
  // A read of the wrong type gives the caller's default and no conversion: 250 does not come back
  // as "250".
  EXPECT_EQ(Prefs::getString("coins", "none"), "none");  // an integer is not a text
  EXPECT_EQ(Prefs::getInt("lang", -1), -1);
  EXPECT_TRUE(Prefs::hasKey("lang"));
  Prefs::deleteKey("lang");
  EXPECT_FALSE(Prefs::hasKey("lang"));
  Prefs::setInt("min", INT32_MIN);
  EXPECT_EQ(Prefs::getInt("min"), INT32_MIN);
}

TEST(SaturatingArithmetic, ClampsAtThe32BitLimits) {
  // The true sum is INT32_MAX + 5, which would overflow a 32-bit int; the result stops at the
  // limit.
  EXPECT_EQ(saturatingAdd(INT32_MAX - 5, 10), INT32_MAX);
  EXPECT_EQ(saturatingAdd(INT32_MIN + 5, -10), INT32_MIN);
  EXPECT_EQ(saturatingSub(INT32_MIN, 1), INT32_MIN);
  EXPECT_EQ(saturatingSub(10, -5), 15);
  EXPECT_EQ(clampToInt32(int64_t{1} << 40), INT32_MAX);
}

TEST_F(PrefsFileTest, ValuesSurviveCloseAndReopen) {
  {
    Engine engine(backend());
    Prefs::setInt("TotalCoins", 1234);
    Prefs::setString("Installed", "638712345678901234");
    Prefs::setInt("gone", 5);
    engine.tick(1.0 / 60);
    // Deleted one frame after it was committed, so the removal has to reach the file as a change
    // of its own.
    Prefs::deleteKey("gone");
    engine.tick(1.0 / 60);
  }
  Engine engine(backend());
  EXPECT_EQ(Prefs::getInt("TotalCoins"), 1234);
  EXPECT_EQ(Prefs::getString("Installed"), "638712345678901234");
  EXPECT_FALSE(Prefs::hasKey("gone"));
}

TEST_F(PrefsFileTest, KillBetweenFramesLosesAtMostTheCurrentFrame) {
  // The child plays the game that gets killed, and the parent waits for its end before opening the
  // same file.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Engine engine(backend());
    Prefs::setInt("committed", 1);
    engine.tick(1.0 / 60);
    Prefs::setInt("uncommitted", 1);
    Prefs::setInt("committed", 2);
    ::_exit(0);  // killed: no destructors, no commit
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  Engine engine(backend());
  // The 2 was set after the last tick and is lost with the process; the 1 from the committed frame
  // remains.
  EXPECT_EQ(Prefs::getInt("committed"), 1);
  EXPECT_FALSE(Prefs::hasKey("uncommitted"));
}

// The log is folded in only where a pause is not felt: the frame that builds a scene, the game's
// own pause (its clock stopped), the application's pause and quit; a frame that only writes leaves
// it alone.
TEST_F(PrefsFileTest, TheLogIsFoldedInAtSceneLoadsPausesAndQuitOnly) {
  // The engine takes over ownership, while the saves reference goes on naming the same object, so
  // its counters can be read throughout.
  auto owned = std::make_unique<SqlitePrefsBackend>(file);
  SqlitePrefsBackend& saves = *owned;
  Engine engine(std::move(owned));
  engine.scenes().registerScene("Level", [](Engine&) { GameObject::create("thing"); });
  int value = 0;
  auto writingFrame = [&] {
    Prefs::setInt("coins", ++value);
    engine.tick(1.0 / 60);
  };
  // Opening the store may already count a checkpoint, so the later counts are compared with this
  // one and not with zero.
  const int opened = saves.checkpoints();
  for (int i = 0; i < 30; ++i) writingFrame();
  EXPECT_EQ(saves.checkpoints(), opened);
  EXPECT_GT(saves.walPages(), 0);

  // Pairs a label for failure messages with the action to try. The scene load and the game pause
  // need a frame to take effect; the application pause and the quit act without one and leave a
  // fresh value waiting.
  struct Moment {
    const char* what;
    std::function<void()> happen;
  } moments[] = {
      {"scene load", [&] { engine.scenes().loadScene("Level"); writingFrame(); }},
      {"game pause", [&] { Time::setTimeScale(0); writingFrame(); }},
      {"application pause", [&] { Prefs::setInt("coins", ++value); engine.setApplicationPaused(true); }},
      {"quit", [&] { Prefs::setInt("coins", ++value); engine.quit(); }},
  };
  for (const auto& m : moments) {
    // The game pause leaves the clock stopped, so it is started again before the next moment. The
    // ten frames then put pages in the log, giving the checkpoint something to fold in.
    Time::setTimeScale(1);
    for (int i = 0; i < 10; ++i) writingFrame();
    const int before = saves.checkpoints();
    m.happen();
    EXPECT_EQ(saves.checkpoints(), before + 1) << m.what;
    EXPECT_EQ(saves.walPages(), 0) << m.what;
    EXPECT_EQ(logBytes(), 0u) << m.what;
    writingFrame();  // a paused clock that stays paused is not a new moment
    EXPECT_EQ(saves.checkpoints(), before + 1) << m.what;
  }
  EXPECT_TRUE(intact());
}

// Over a long run of writing frames the log is folded in when it reaches its bound, never later.
TEST_F(PrefsFileTest, TheLogStaysUnderItsBoundOverALongRun) {
  constexpr int kLimit = 64;
  auto owned = std::make_unique<SqlitePrefsBackend>(file, kLimit);
  SqlitePrefsBackend& saves = *owned;
  Engine engine(std::move(owned));
  int most = 0;
  uintmax_t largest = 0;
  for (int frame = 0; frame < 2000; ++frame) {
    Prefs::setInt("frame", frame);
    // Fifty keys are rewritten in turn, so the log keeps growing while the stored data stays
    // small.
    Prefs::setString("note" + std::to_string(frame % 50), std::string(200, 'x'));
    engine.tick(1.0 / 60);
    most = std::max(most, saves.walPages());
    largest = std::max(largest, logBytes());
  }
  EXPECT_GT(saves.checkpoints(), 5);
  // Measured after each tick, so the fold has to happen before the tick that reaches the limit
  // returns.
  EXPECT_LT(most, kLimit);
  // With 4096-byte pages, 24 bytes of header for each and 32 for the file, 72 pages come to
  // 296,672 bytes.
  EXPECT_LE(largest, static_cast<uintmax_t>(kLimit + 8) * (4096 + 24) + 32);  // pages plus their headers
  EXPECT_EQ(Prefs::getInt("frame"), 1999);
}

// A kill after a checkpoint keeps what was committed before and after it, in a sound file.
TEST_F(PrefsFileTest, ACommitAfterACheckpointSurvivesAKill) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Engine engine(backend());
    Prefs::setInt("beforeCheckpoint", 1);
    // No tick comes between the write and this call, so the checkpoint has to commit the pending
    // value itself.
    engine.prefs().checkpoint();
    Prefs::setInt("afterCheckpoint", 2);
    engine.tick(1.0 / 60);
    Prefs::setInt("uncommitted", 3);
    ::_exit(0);  // killed: no destructors, no commit, the log left as it was
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Checked before a new engine opens the store, while the log is still as the child left it.
  EXPECT_GT(logBytes(), 0u) << "the last commit should sit in the log";
  EXPECT_TRUE(intact());
  Engine engine(backend());
  EXPECT_EQ(Prefs::getInt("beforeCheckpoint"), 1);
  EXPECT_EQ(Prefs::getInt("afterCheckpoint"), 2);
  EXPECT_FALSE(Prefs::hasKey("uncommitted"));
}

TEST_F(PrefsFileTest, DamagedFileIsSetAsideAndTheGameStartsEmpty) {
  {
    std::ofstream out(file, std::ios::binary);
    out << "this is not a database, just some bytes that used to be one" << std::string(4096, 'x');
  }
  LogCapture capture;
  // A bare pointer kept beside the owner, so the backend's own state can be asked; the object
  // lives on inside the engine after the move.
  auto* raw = new SqlitePrefsBackend(file);
  std::unique_ptr<PrefsBackend> owned(raw);
  EXPECT_TRUE(raw->isOpen());
  EXPECT_EQ(raw->setAsidePath(), fs::path(file.string() + ".damaged"));
  EXPECT_TRUE(fs::exists(raw->setAsidePath()));
  EXPECT_TRUE(capture.contains("is damaged"));
  Engine engine(std::move(owned));
  EXPECT_FALSE(Prefs::hasKey("anything"));
  Prefs::setInt("fresh", 3);
  engine.tick(1.0 / 60);
  // The damaged bytes are kept as they were.
  std::ifstream kept(file.string() + ".damaged", std::ios::binary);
  // Twenty bytes are enough to tell the old content from a newly made database.
  std::string head(20, '\0');
  kept.read(head.data(), 20);
  EXPECT_EQ(head, "this is not a databa");
}

}  // namespace
}  // namespace zestoria::test
