#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SqlitePrefsBackend.h"

namespace zestoria::test {
namespace {
namespace fs = std::filesystem;

class PrefsFileTest : public ::testing::Test {
 protected:
  PrefsFileTest() {
    Log::setQuiet(true);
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
  std::unique_ptr<PrefsBackend> backend() { return std::make_unique<SqlitePrefsBackend>(file); }
  fs::path dir, file;
};

TEST(PrefsStoreTest, TypesDefaultsHasKeyAndDelete) {
  Engine engine;
  EXPECT_EQ(Prefs::getInt("SoundStatus", 1), 1);
  Prefs::setInt("coins", 250);
  Prefs::setString("lang", "localizedText_en");
  EXPECT_EQ(Prefs::getInt("coins"), 250);
  EXPECT_EQ(Prefs::getString("coins", "none"), "none");  // an integer is not a text
  EXPECT_EQ(Prefs::getInt("lang", -1), -1);
  EXPECT_TRUE(Prefs::hasKey("lang"));
  Prefs::deleteKey("lang");
  EXPECT_FALSE(Prefs::hasKey("lang"));
  Prefs::setInt("min", INT32_MIN);
  EXPECT_EQ(Prefs::getInt("min"), INT32_MIN);
}

TEST(SaturatingArithmetic, ClampsAtThe32BitLimits) {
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
    Prefs::deleteKey("gone");
    engine.tick(1.0 / 60);
  }
  Engine engine(backend());
  EXPECT_EQ(Prefs::getInt("TotalCoins"), 1234);
  EXPECT_EQ(Prefs::getString("Installed"), "638712345678901234");
  EXPECT_FALSE(Prefs::hasKey("gone"));
}

TEST_F(PrefsFileTest, KillBetweenFramesLosesAtMostTheCurrentFrame) {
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
  EXPECT_EQ(Prefs::getInt("committed"), 1);
  EXPECT_FALSE(Prefs::hasKey("uncommitted"));
}

TEST_F(PrefsFileTest, DamagedFileIsSetAsideAndTheGameStartsEmpty) {
  {
    std::ofstream out(file, std::ios::binary);
    out << "this is not a database, just some bytes that used to be one" << std::string(4096, 'x');
  }
  LogCapture capture;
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
  std::string head(20, '\0');
  kept.read(head.data(), 20);
  EXPECT_EQ(head, "this is not a databa");
}

}  // namespace
}  // namespace zestoria::test
