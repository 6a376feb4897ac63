#include "GameApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/Log.h"
#include "platform/Services.h"

namespace zestoria::test {
namespace {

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
  o = parse({"--screenshot", "shot.png", "--frames", "30"}, error);
  ASSERT_TRUE(o);
  EXPECT_FALSE(o->headless);
  EXPECT_EQ(o->screenshot, "shot.png");

  const std::pair<std::vector<const char*>, const char*> refused[] = {
      {{"--frames", "-1"}, "whole number"},
      {{"--frames", "10x"}, "whole number"},
      {{"--frames"}, "needs"},
      {{"--screenshot"}, "needs"},
      {{"--headless", "--screenshot", "a.png"}, "needs the window"},
      {{"--fast"}, "unknown option '--fast'"},
  };
  for (const auto& [args, reason] : refused) {
    error.clear();
    EXPECT_FALSE(parse(args, error)) << args.front();
    EXPECT_NE(error.find(reason), std::string::npos) << error;
  }
}

TEST(GameAppTest, TheHeadlessGameRunsItsFramesAndKeepsItsSaves) {
  Log::setQuiet(true);
  const auto dir = std::filesystem::temp_directory_path() /
                   ("zestoria-headless-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  std::filesystem::remove_all(dir);
  LaunchOptions options;
  options.headless = true;
  options.frames = 5;
  options.dataDir = dir;
  prepareServices(options);
  EXPECT_EQ(runHeadless(options), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "saves.sqlite"));
  Services::useRecorders();
  std::filesystem::remove_all(dir);
  Log::setQuiet(false);
}

}  // namespace
}  // namespace zestoria::test
