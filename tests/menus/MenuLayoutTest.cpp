// The menu's layout is written by tools/gen_menu.py: a hand edit to the scene file would be lost at
// the next run, so the committed file must be exactly what the generator writes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace zestoria::test {
namespace {

std::filesystem::path sourceRoot() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

TEST(MenuLayoutTest, TheMenuSceneIsWhatTheGeneratorWrites) {
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  const auto root = sourceRoot();
  const auto out = std::filesystem::temp_directory_path() / ("zestoria-menu-" + std::to_string(getpid()) + ".json");
  const std::string command =
      "python3 '" + (root / "tools" / "gen_menu.py").string() + "' --out '" + out.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  auto read = [](const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  const std::string fresh = read(out);
  std::filesystem::remove(out);
  EXPECT_FALSE(fresh.empty());
  EXPECT_TRUE(fresh == read(root / "assets" / "scenes" / "menu.json"))
      << "assets/scenes/menu.json is out of date: edit the tables in tools/gen_menu.py and run it";
}

}  // namespace
}  // namespace zestoria::test
