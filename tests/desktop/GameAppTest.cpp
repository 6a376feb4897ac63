/*
 * Checks the program from its command line to a finished run: reading the options, a short
 * headless game that leaves a save file, and the one-line refusals for input beyond its limits.
 * The helpers run either the whole program or a single restaurant scene, and gather the exit code
 * and everything said into an Outcome that the last test compares with its table. The services and
 * the quiet log are shared by the whole process, so the tests that change them reset them at the
 * end.
 */
#include "GameApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Services.h"
#include "scenes/GameScenes.h"

namespace zestoria::test {
namespace {

// Puts a program name in front, so that the list has the shape of main's argv. args is a copy,
// which lets the table of refused options be passed in without being changed by the insert.
std::optional<LaunchOptions> parse(std::vector<const char*> args, std::string& error) {
  args.insert(args.begin(), "zestoria");
  return parseLaunchOptions(static_cast<int>(args.size()), const_cast<char**>(args.data()), error);
}

TEST(GameAppTest, OptionsAreReadOrRefusedWithAReason) {
  std::string error;
  auto o = parse({"--headless", "--frames", "600", "--data-dir", "/tmp/z", "--assets-dir", "a"}, error);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 600);
  EXPECT_EQ(o->dataDir, "/tmp/z");
  EXPECT_EQ(o->assetsDir, "a");
  o = parse({"--frames", "1000000000"}, error);  // the most a run may take
  ASSERT_TRUE(o);
  EXPECT_EQ(o->frames, 1'000'000'000);
  o = parse({"--screenshot", "shot.png", "--frames", "30"}, error);
  ASSERT_TRUE(o);
  EXPECT_FALSE(o->headless);
  EXPECT_EQ(o->screenshot, "shot.png");

  const std::pair<std::vector<const char*>, const char*> refused[] = {
      {{"--frames", "-1"}, "whole number"},
      {{"--frames", "0"}, "from 1 to 1000000000"},
      {{"--frames", "10x"}, "whole number"},
      {{"--frames"}, "needs"},
      {{"--screenshot"}, "needs"},
      {{"--headless", "--screenshot", "a.png"}, "needs the window"},
      {{"--fast"}, "unknown option '--fast'"},
  };
  for (const auto& [args, reason] : refused) {
    // Cleared for each case, or a reason left by the case before could satisfy the search below.
    error.clear();
    EXPECT_FALSE(parse(args, error)) << args.front();
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

TEST(GameAppTest, TheHeadlessGameRunsItsFramesAndKeepsItsSaves) {
  Log::setQuiet(true);
  const auto dir = std::filesystem::temp_directory_path() /
                   ("zestoria-headless-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // The folder name can repeat from one run to the next. An old saves.sqlite left in it would pass
  // the check below even if this run saved nothing.
  std::filesystem::remove_all(dir);
  LaunchOptions options;
  options.headless = true;
  options.frames = 5;
  options.dataDir = dir;
  prepareServices(options);
  EXPECT_EQ(runHeadless(options), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "saves.sqlite"));
  // The services of the run are replaced before their data folder is deleted, so none stays in
  // place with its folder gone.
  Services::useRecorders();
  std::filesystem::remove_all(dir);
  Log::setQuiet(false);
}

namespace fs = std::filesystem;

// A copy of the shipped assets with one text replaced in one file.
fs::path patchedAssets(const fs::path& where, const std::string& file, const std::string& from, const std::string& to) {
  // With only the recursive option, fs::copy fails on a file that already exists, so an earlier
  // copy has to go first.
  fs::remove_all(where);
  fs::copy(Resources::assetsDir(), where, fs::copy_options::recursive);
  std::ifstream in(where / file);
  std::stringstream text;
  text << in.rdbuf();
  // The same path is opened for writing below, so the reader lets go of it first.
  in.close();
  std::string data = text.str();
  const size_t at = data.find(from);
  // ASSERT_NE can't be used here, because it returns no value and this function returns a path.
  // The test therefore goes on after a failure, and the next line must check again: replace throws
  // when given npos as its position.
  EXPECT_NE(at, std::string::npos) << from << " is not in " << file;
  if (at != std::string::npos) data.replace(at, from.size(), to);
  // The unnamed stream closes at the end of this statement, so the text is on file before the path
  // is returned.
  std::ofstream(where / file) << data;
  return where;
}

// What a run of the program says (stderr and the log) and its exit code.
struct Outcome {
  // Differs from the 0 and 2 that the cases expect, so an outcome that was never filled in can't
  // pass.
  int code = -1;
  std::string said;
};

// argv points into the strings of args, so args must not change once the loop has filled argv. The
// captured stderr comes first in said and the log lines follow, whatever order they were written
// in.
Outcome program(std::vector<std::string> args) {
  args.insert(args.begin(), "zestoria");
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  LogCapture log;
  ::testing::internal::CaptureStderr();
  Outcome out;
  out.code = runGame(static_cast<int>(argv.size()), argv.data());
  out.said = ::testing::internal::GetCapturedStderr();
  for (const auto& line : log.lines()) out.said += line + "\n";
  return out;
}

// A restaurant scene built from that assets folder, a few frames played: 0 when it ran.
Outcome restaurantFrom(const fs::path& assets) {
  LogCapture log;
  Services::useRecorders();
  Resources::setAssetsDir(assets);
  Outcome out;
  {
    // The engine lives only in this block, so it is gone before the assets folder is set back.
    Engine engine;
    registerGameScenes(engine.scenes());
    engine.scenes().loadScene("IndianTables");
    for (int i = 0; i < 3; ++i) engine.tick(1.0 / 60);
    out.code = engine.findObject("GameManager") ? 0 : 1;
  }
  Resources::setAssetsDir({});
  for (const auto& line : log.lines()) out.said += line + "\n";
  return out;
}

// Every outside input with a limit: refused with one line and exit code 2, or (designer data) a
// line and a level that still runs. None may crash, allocate without end or run without end.
TEST(GameAppTest, BoundedInputsAreRefusedWithOneLine) {
  Log::setQuiet(true);
  const fs::path scratch = fs::temp_directory_path() /
                           ("zestoria-bounds-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::remove_all(scratch);
  // This also creates scratch itself, which patchedAssets relies on: fs::copy makes the target
  // folder but not a missing parent.
  fs::create_directories(scratch / "empty");
  // The text to replace must match restaurant.json to the letter, spaces included. When that row
  // is edited there, it has to be edited here too, or patchedAssets reports that it is not in the
  // file.
  const fs::path hugeRow = patchedAssets(scratch / "huge-row", "scenes/restaurant.json",
                                         R"("prefix": "CounterSpot", "count": 17)",
                                         R"("prefix": "CounterSpot", "count": 1000000000)");
  // The shared start of the refusal. Each case adds the value it passed and the closing quote, so
  // "0" ends the line with not '0'.
  constexpr const char* kFramesLine = "--frames needs a whole number of frames from 1 to 1000000000, not '";
  struct Case {
    const char* what;
    // Called only in the loop below, so each run starts when its case comes up. The lambdas that
    // capture do so by reference, so scratch and hugeRow must outlive the loop.
    std::function<Outcome()> run;
    std::string line;
    int code;
  } cases[] = {
      {"no frames", [] { return program({"--headless", "--frames", "0"}); }, kFramesLine + std::string("0'"), 2},
      {"negative frames", [] { return program({"--headless", "--frames", "-3"}); }, kFramesLine + std::string("-3'"), 2},
      {"too many frames", [] { return program({"--headless", "--frames", "1000000001"}); },
       kFramesLine + std::string("1000000001'"), 2},
      {"frames past 64 bits", [] { return program({"--headless", "--frames", "99999999999999999999999"}); },
       kFramesLine + std::string("99999999999999999999999'"), 2},
      {"frames not a number", [] { return program({"--headless", "--frames", "ten"}); }, kFramesLine + std::string("ten'"), 2},
      {"frames empty", [] { return program({"--headless", "--frames", ""}); }, kFramesLine + std::string("'"), 2},
      {"assets missing", [&] { return program({"--headless", "--assets-dir", (scratch / "nowhere").string()}); },
       "--assets-dir '" + (scratch / "nowhere").string() + "' is not a folder", 2},
      {"assets without game data", [&] { return program({"--headless", "--assets-dir", (scratch / "empty").string()}); },
       "--assets-dir '" + (scratch / "empty").string() + "' holds no game data (no GameData.json)", 2},
      {"row count of a billion", [&] { return restaurantFrom(hugeRow); },
       ".row.count 1000000000 is more than a row may hold (1000); the row is left out.", 0},
  };
  for (const auto& c : cases) {
    const Outcome out = c.run();
    EXPECT_EQ(out.code, c.code) << c.what;
    // Searches instead of comparing the whole text, since a run may say other things around the
    // expected line.
    EXPECT_NE(out.said.find(c.line), std::string::npos) << c.what << " said:\n" << out.said;
  }
  Services::useRecorders();
  fs::remove_all(scratch);
  Log::setQuiet(false);
}

}  // namespace
}  // namespace zestoria::test
