#include "FontCache.h"

#include <gtest/gtest.h>

namespace zestoria::test {
namespace {

using Script = FontCache::Script;

TEST(FontCacheTest, PicksTheFontByTheLettersOfTheString) {
  const std::pair<std::string, Script> cases[] = {
      {"Level 12: 500 coins", Script::Latin},
      {"Niveau terminé !", Script::Latin},
      {"こんにちは", Script::Japanese},
      {"寿司 Sushi", Script::Japanese},
      {"レベル 5", Script::Japanese},
      {"안녕하세요", Script::Korean},
      {"코인 100 枚", Script::Korean},  // Hangul decides over the ideograph
      {"สวัสดี 10", Script::Thai},
      {"", Script::Latin},
      {"\xff\xfe broken \xe3\x81", Script::Latin},  // malformed and cut-off bytes are skipped
  };
  for (const auto& [text, script] : cases) EXPECT_EQ(FontCache::scriptOf(text), script) << text;
}

// The language picker names each language in its own script: every letter must have a glyph in the
// font its string is drawn with, or the player sees empty boxes.
TEST(FontCacheTest, EveryLanguageNameOfThePickerHasItsGlyphs) {
  FontCache fonts(nullptr);
  const char* names[] = {"English", "日本語", "한국어", "Bahasa Indonesia", "ภาษาไทย", "Türkçe", "Русский"};
  for (const char* name : names) EXPECT_TRUE(fonts.missingGlyphs(name).empty()) << name;
  EXPECT_FALSE(fonts.missingGlyphs("\U0001F9EA test").empty()) << "a letter no label font has";
}

}  // namespace
}  // namespace zestoria::test
