// The English file holds every language key, and the key lister (tools/label_keys.py) catches a
// file that lacks one, repeats one or leaves a value empty.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Json.h"

namespace zestoria::test {
namespace {

namespace fs = std::filesystem;

fs::path sourceRoot() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

// Runs the lister's check of `file` against the scene files of `scenes`; its exit status.
int checkLanguageFile(const fs::path& file, const fs::path& scenes) {
  const std::string command = "python3 '" + (sourceRoot() / "tools" / "label_keys.py").string() + "' --scenes '" +
                              scenes.string() + "' --check '" + file.string() + "' 2> /dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class LanguageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
  }
};

TEST_F(LanguageFileTest, TheEnglishFileHoldsEveryKeyOfTheScenesAndOfTheCode) {
  EXPECT_EQ(checkLanguageFile(sourceRoot() / "assets" / "localizedText_en.json", sourceRoot() / "assets" / "scenes"), 0)
      << "run python3 tools/label_keys.py --check assets/localizedText_en.json to see what is wrong";
}

// Some keys keep the slips of the texts they came from; what the English player reads does not.
TEST_F(LanguageFileTest, TheEnglishTextsReadWithoutTheSlipsOfTheirKeys) {
  std::ifstream in(sourceRoot() / "assets" / "localizedText_en.json");
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto doc = JsonDocument::parse(text, "localizedText_en.json");
  ASSERT_TRUE(doc);
  const JsonNode items = doc->root().member("items");
  ASSERT_GT(items.count(), 0u);
  for (size_t i = 0; i < items.count(); ++i) {
    const std::string value = items.at(i).member("value").asText().value_or("");
    for (const char* slip : {"/t", "\\t", "yout "}) EXPECT_EQ(value.find(slip), std::string::npos) << slip << " in: " << value;
  }
}

TEST_F(LanguageFileTest, TheListerFailsAFileThatLacksRepeatsOrEmptiesAKey) {
  const fs::path dir = fs::temp_directory_path() / ("zestoria_label_keys_" + std::to_string(::getpid()));
  fs::create_directories(dir / "scenes");
  // A marked label, a marked row, an unmarked counter, and a scene override of the marked label.
  std::ofstream(dir / "scenes" / "one.json") << R"({
    "tree": [{"name": "Title", "text": "Paused", "localized": "text"},
             {"name": "Bubbles", "row": {"prefix": "Bubble", "count": 2, "text": "Tap Here", "localized": "text"}},
             {"name": "Coins", "text": "0"}],
    "scenes": {"Other": {"set": {"Title": {"text": "Resting"}}}}
  })";
  // Every key the code writes, from the lister itself, so a case differs from a good file only in its own fault.
  const std::string codeKeys = "python3 '" + (sourceRoot() / "tools" / "label_keys.py").string() + "' --scenes '" +
                               (dir / "scenes").string() + "' --update '" + (dir / "base.json").string() + "'";
  ASSERT_EQ(std::system(codeKeys.c_str()), 0);
  std::ifstream baseIn(dir / "base.json");
  const std::string base((std::istreambuf_iterator<char>(baseIn)), std::istreambuf_iterator<char>());

  struct Case {
    const char* what;
    std::string from, to;  // one replacement in the good file
    int status;
  };
  const Case cases[] = {
      {"complete", "", "", 0},
      {"a marked label's key missing", R"({"key": "Paused", "value": "Paused"},)", "", 1},
      {"a marked row's key missing", R"({"key": "Tap Here", "value": "Tap Here"},)", "", 1},
      {"an override's key missing", R"({"key": "Resting", "value": "Resting"},)", "", 1},
      {"a key repeated", R"({"key": "Paused", "value": "Paused"},)",
       R"({"key": "Paused", "value": "Paused"}, {"key": "Paused", "value": "Again"},)", 1},
      {"an empty value", R"({"key": "Paused", "value": "Paused"})", R"({"key": "Paused", "value": " "})", 1},
      {"a value that is no string", R"({"key": "Paused", "value": "Paused"})", R"({"key": "Paused", "value": 1})", 1},
  };
  for (const Case& c : cases) {
    std::string text = base;
    if (!c.from.empty()) {
      const size_t at = text.find(c.from);
      ASSERT_NE(at, std::string::npos) << c.what;
      text.replace(at, c.from.size(), c.to);
    }
    std::ofstream(dir / "case.json") << text;
    EXPECT_EQ(checkLanguageFile(dir / "case.json", dir / "scenes"), c.status) << c.what;
  }
  EXPECT_EQ(base.find("\"0\""), std::string::npos) << "an unmarked counter is no key";
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zestoria::test
