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

}  // namespace
}  // namespace zestoria::test
