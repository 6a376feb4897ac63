// The game in each language as a player starts it: the window program itself on a prepared data
// folder, its last frame saved, and its labels checked where the menu's scene data places them.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Picture.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SqlitePrefsBackend.h"

namespace zestoria::test {
namespace {

namespace fs = std::filesystem;

struct Box {
  Vec2 centre, size;
};

// Where the menu's scene data draws an object: its parents' places and scales, when nothing moves it.
std::optional<Box> menuBoxOf(const std::string& name) {
  static const auto doc = Resources::loadJson("scenes/menu");
  if (!doc) return std::nullopt;
  std::optional<Box> found;
  auto walk = [&](auto&& self, const JsonNode& nodes, Vec2 origin, float scale) -> void {
    for (size_t i = 0; i < nodes.count() && !found; ++i) {
      const JsonNode node = nodes.at(i);
      const JsonNode position = node.member("position"), size = node.member("size");
      const Vec2 at{origin.x + scale * static_cast<float>(position.at(0).asDouble().value_or(0)),
                    origin.y + scale * static_cast<float>(position.at(1).asDouble().value_or(0))};
      const float own = scale * static_cast<float>(node.member("scale").asDouble().value_or(1));
      if (node.member("name").asText() == name) {
        found = Box{at,
                    {own * static_cast<float>(size.at(0).asDouble().value_or(0)),
                     own * static_cast<float>(size.at(1).asDouble().value_or(0))}};
        return;
      }
      self(self, node.member("children"), at, own);
    }
  };
  walk(walk, doc->root().member("tree"), {0, 0}, 1);
  return found;
}

bool isWhiteText(Rgb c) { return c.r > 240 && c.g > 240 && c.b > 240; }
bool isDarkText(Rgb c) { return c.luma() < 90; }

class ScreenshotLanguages : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
      GTEST_SKIP() << "no display: the screenshot test runs under xvfb-run (package xvfb)";
    dir = fs::temp_directory_path() / ("zestoria-languages-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    if (HasFailure()) {
      std::printf("The pictures and the game's log are kept for a look in %s\n", dir.string().c_str());
      return;
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  // The saves of a folder the game has not opened yet.
  void prepare(const std::vector<PrefChange>& saves) const {
    SqlitePrefsBackend backend(dir / "saves.sqlite");
    ASSERT_TRUE(backend.commit(saves));
  }
  std::optional<PrefValue> stored(const std::string& key) const {
    const auto all = SqlitePrefsBackend(dir / "saves.sqlite").loadAll();
    const auto it = all.find(key);
    return it == all.end() ? std::nullopt : std::optional<PrefValue>(it->second);
  }
  // Runs the game on this test's assets for that many frames and reads back its last one.
  std::unique_ptr<Picture> play(const std::string& shot, int frames) const {
    const fs::path png = dir / (shot + ".png");
    const std::string command = std::string("'") + ZESTORIA_GAME_BINARY + "' --assets-dir '" +
                                Resources::assetsDir().string() + "' --data-dir '" + dir.string() + "' --screenshot '" +
                                png.string() + "' --frames " + std::to_string(frames) + " > '" +
                                (dir / (shot + ".log")).string() + "' 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    auto picture = std::make_unique<Picture>(png);
    EXPECT_TRUE(picture->loaded()) << png;
    return picture;
  }

  // The label's text is drawn in its box, and none of the text's colour lies in a band around it.
  // (That best fit keeps it readable is the language files' test.)
  static void expectTextInItsBox(const Picture& picture, const std::string& label, bool (*isText)(Rgb)) {
    SCOPED_TRACE(label);
    const auto box = menuBoxOf(label);
    ASSERT_TRUE(box) << "no such object in the menu's scene data";
    const Vec2 c = box->centre, s = box->size;
    EXPECT_GT(picture.share(c, s, isText), 0.01f) << "no text drawn";
    constexpr float band = 10;
    const Box around[] = {{{c.x - (s.x + band) / 2, c.y}, {band, s.y}},
                          {{c.x + (s.x + band) / 2, c.y}, {band, s.y}},
                          {{c.x, c.y + (s.y + band) / 2}, {s.x + 2 * band, band}},
                          {{c.x, c.y - (s.y + band) / 2}, {s.x + 2 * band, band}}};
    for (const Box& b : around) EXPECT_EQ(picture.share(b.centre, b.size, isText), 0.0f) << "text out of its box";
  }

  fs::path dir;
};

// A player who chose the language and answered the consent opens the game on the map, where
// today's gift waits in that language.
TEST_F(ScreenshotLanguages, TheMapOpensInTheChosenLanguage) {
  const char* const languages[] = {"localizedText_japanes.json", "localizedText_thai.json", "localizedText_russia.json"};
  for (const std::string file : languages) {
    SCOPED_TRACE(file);
    fs::remove(dir / "saves.sqlite");
    prepare({{"isLanguageSelected", 1}, {"isSelectedSelected", file}, {"ConsentValue", 2}, {"TutorialStart", 1}});
    const auto map = play("map-" + file, 600);
    ASSERT_TRUE(map->loaded());
    EXPECT_EQ(stored("isSelectedSelected"), PrefValue(file)) << "a load that failed would have stored English";
    expectTextInItsBox(*map, "DailyBonusTitle", isDarkText);
    expectTextInItsBox(*map, "DailyBonusBubble0", isDarkText);
    expectTextInItsBox(*map, "DailyBonusClaim", isWhiteText);
  }
}

// A fresh folder: the picker, each language named in its own letters on its button.
TEST_F(ScreenshotLanguages, AFreshFolderOpensOnTheLanguagePicker) {
  const auto picker = play("picker", 600);
  ASSERT_TRUE(picker->loaded());
  EXPECT_FALSE(stored("isLanguageSelected")) << "nothing is chosen until the player taps";
  expectTextInItsBox(*picker, "LanguageTitle", isDarkText);
  for (int i = 0; i < 7; ++i) expectTextInItsBox(*picker, "Language" + std::to_string(i), isWhiteText);
}

}  // namespace
}  // namespace zestoria::test
