// The shipped translations: each one is a strict language file with exactly the English file's keys,
// a real text for each of them, and only letters the label fonts can draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FontCache.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/SpriteRegistry.h"
#include "scenes/SceneData.h"

namespace zestoria::test {
namespace {

namespace fs = std::filesystem;
using Script = FontCache::Script;

// How a language spaces the key count of the map's locked message against the words around it.
enum class Spacing { None, BeforeOnly, Around, Free };

// One row drives every ShippedTranslation test. The resource name also names the exceptions list
// and, with "localizedText_" cut off, the test's suffix, so a new row must keep that prefix.
struct Language {
  const char* resource;  // assets/<resource>.json
  Script script;         // of its letters, so the font that must draw them
  Spacing spacing;
};

// Every translation the game ships, by language index 1 to 6 (English is the source).
const Language kTranslations[] = {
    {"localizedText_japanes", Script::Japanese, Spacing::None},
    {"localizedText_korean", Script::Korean, Spacing::BeforeOnly},
    {"localizedText_indonesia", Script::Latin, Spacing::Around},
    {"localizedText_thai", Script::Thai, Spacing::Free},
    {"localizedText_turkish", Script::Latin, Spacing::Around},
    {"localizedText_russia", Script::Latin, Spacing::BeforeOnly},
};

// gtest finds this by argument-dependent lookup and prints the resource name in a failure, instead
// of the struct's raw bytes.
void PrintTo(const Language& language, std::ostream* out) { *out << language.resource; }

// Cuts the prefix by its length alone, so "localizedText_thai" gives "thai". gtest accepts only
// letters, digits and underscores here, and each suffix must be unique.
std::string languageName(const ::testing::TestParamInfo<Language>& info) {
  return std::string(info.param.resource).substr(std::string("localizedText_").size());
}

// The font file each script's labels are drawn with (the first choice of app/FontCache.cpp).
fs::path fontFile(Script script) {
  // Latin leaves the switch for the return below it, so a value outside the enum would end there
  // too. The Russian row is marked Latin, which means its letters are checked against that same
  // DejaVu file.
  switch (script) {
    case Script::Japanese:
    case Script::Korean: return "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
    case Script::Thai: return "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf";
    case Script::Latin: break;
  }
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

// Climbs three levels from the path this file was compiled under: tests/desktop, then tests, then
// the root. Moving the file to another depth means changing the number of parent_path() calls.
fs::path sourceRoot() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

// Items are kept in a list and not in a map, because a map would lose both the order and the
// repeated keys that the first test looks for.
struct Item {
  std::string key, value;
};

// A language file read as strictly as the game reads it, plus what the game would let pass: a
// byte order mark, members other than key and value, anything besides "items".
struct LanguageFile {
  // Well-formed items only, in file order, with repeated keys kept.
  std::vector<Item> items;
  // Each entry is the end of a sentence that the first test begins with the resource name, as in
  // "localizedText_thai is not valid JSON".
  std::vector<std::string> problems;
  // Set as soon as the file opens, so a file that is there but malformed differs from one that is
  // missing.
  bool present = false;

  // Collects problems and asserts nothing: gtest's fatal assertions need a function returning
  // void, which a constructor is not.
  explicit LanguageFile(const std::string& resource) {
    const fs::path path = Resources::assetsDir() / (resource + ".json");
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    present = true;
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    // rfind with position 0 can match only at the very start, so this is a prefix test. The mark
    // is noted and reading goes on.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) problems.push_back("starts with a byte order mark");
    const auto doc = JsonDocument::parse(text, path.string());
    if (!doc) {
      problems.push_back("is not valid JSON");
      return;
    }
    const JsonNode root = doc->root();
    const JsonNode list = root.member("items");
    if (!root.isObject() || root.count() != 1 || !list.isArray()) {
      problems.push_back("is not one object whose only member is the list \"items\"");
      return;
    }
    for (size_t i = 0; i < list.count(); ++i) {
      const JsonNode item = list.at(i);
      const auto key = item.member("key").asText();
      const auto value = item.member("value").asText();
      // Exactly two members, with both key and value found as text, leaves no room for a third. A
      // bad item is noted and skipped so the rest are still read; if it held an English key, that
      // key is then reported as missing too.
      if (!item.isObject() || item.count() != 2 || !key || !value) {
        problems.push_back("item " + std::to_string(i) + " is not {\"key\": text, \"value\": text}");
        continue;
      }
      items.push_back({*key, *value});
    }
  }
};

// Parsed at the first call and shared by all tests; the reference stays valid until the program
// ends.
const LanguageFile& english() {
  static const LanguageFile file("localizedText_en");
  return file;
}

// Quotes each name and puts a comma before all but the first, so a and b become "a", "b". An empty
// list gives an empty string.
std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "\"" : ", \"") + n + "\"";
  return out;
}

// Pads to at least four digits: 0xE01 becomes U+0E01, while 0x1F600 keeps its five. The longest
// result, a space, "U+" and eight digits, fits the buffer with its terminator.
std::string hex(const std::vector<char32_t>& letters) {
  std::string out;
  char buffer[16];
  for (char32_t c : letters) {
    std::snprintf(buffer, sizeof buffer, " U+%04X", static_cast<unsigned>(c));
    out += buffer;
  }
  return out;
}

// The keys whose value may stay as in English, from tests/data/language_exceptions/<resource>.txt.
std::vector<std::string> allowedAsInEnglish(const std::string& resource) {
  // If the exceptions file can't be opened, the loop reads nothing and the list stays empty, so no
  // value may then equal the English one.
  std::vector<std::string> keys;
  std::ifstream in(sourceRoot() / "tests" / "data" / "language_exceptions" / (resource + ".txt"));
  // A line is taken whole as the key, spaces included; blank lines and those starting with # are
  // skipped.
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') keys.push_back(line);
  return keys;
}

class ShippedTranslation : public ::testing::TestWithParam<Language> {
 protected:
  // A fatal failure here keeps the test body from running. The English file must be free of
  // problems since it is the measure for the others, but the translation need only be present: its
  // problems are reported by the first test, and the other tests still check the items that could
  // be read.
  void SetUp() override {
    ASSERT_TRUE(english().present && english().problems.empty()) << "the English file must load first";
    ASSERT_TRUE(file().present) << "assets/" << GetParam().resource << ".json is missing";
  }
  // gtest builds a new fixture for each test, so the static map is what keeps a language from
  // being parsed again. try_emplace takes the key and then the constructor's argument, and builds
  // a LanguageFile only for a new key; map elements don't move, so earlier references hold.
  const LanguageFile& file() {
    static std::map<std::string, LanguageFile> files;
    const std::string resource = GetParam().resource;
    return files.try_emplace(resource, resource).first->second;
  }
  // Returns the first match. A missing key is a non-fatal failure, because a function returning a
  // string can't use ASSERT, and the caller goes on with an empty text.
  std::string value(const std::string& key) {
    for (const Item& item : file().items)
      if (item.key == key) return item.value;
    ADD_FAILURE() << "no key \"" << key << "\"";
    return {};
  }
};

// Gathers every fault into lists before checking, so one run names all the keys to mend.
TEST_P(ShippedTranslation, HoldsExactlyTheEnglishKeysInTheirOrderEachWithAText) {
  const LanguageFile& f = file();
  for (const std::string& problem : f.problems) ADD_FAILURE() << GetParam().resource << " " << problem;

  std::set<std::string> theirs, englishKeys;
  std::vector<std::string> repeated, empty;
  for (const Item& item : f.items) {
    // insert reports false in second when the key was already there.
    if (!theirs.insert(item.key).second) repeated.push_back(item.key);
    // True for an empty value and also for one made up only of spaces, line feeds and tabs.
    if (item.value.find_first_not_of(" \n\t") == std::string::npos) empty.push_back(item.key);
  }
  std::vector<std::string> missing, extra;
  for (const Item& item : english().items) {
    englishKeys.insert(item.key);
    if (!theirs.count(item.key)) missing.push_back(item.key);
  }
  for (const std::string& key : theirs)
    if (!englishKeys.count(key)) extra.push_back(key);
  EXPECT_TRUE(missing.empty()) << "missing: " << joined(missing);
  EXPECT_TRUE(extra.empty()) << "not English keys: " << joined(extra);
  EXPECT_TRUE(repeated.empty()) << "repeated: " << joined(repeated);
  EXPECT_TRUE(empty.empty()) << "empty values: " << joined(empty);

  // Same order as English, so the files can be read side by side.
  if (missing.empty() && extra.empty() && repeated.empty()) {
    // With nothing missing, extra or repeated, this file has no more items than the English one,
    // so i is in range for both.
    for (size_t i = 0; i < f.items.size(); ++i) {
      if (f.items[i].key != english().items[i].key) {
        ADD_FAILURE() << "item " << i << " is \"" << f.items[i].key << "\", English has \"" << english().items[i].key
                      << "\" there";
        // One misplaced item shifts those after it, so only the first difference is worth
        // reporting.
        break;
      }
    }
  }
}

// Checks both ways: an unlisted value must differ from English, and a listed key must exist in
// English, so entries left behind by a removed key fail as well.
TEST_P(ShippedTranslation, KeepsAnEnglishValueOnlyWhereItsListAllowsIt) {
  const std::vector<std::string> allowed = allowedAsInEnglish(GetParam().resource);
  std::map<std::string, std::string> englishValue;
  for (const Item& item : english().items) englishValue[item.key] = item.value;
  for (const std::string& key : allowed)
    EXPECT_TRUE(englishValue.count(key)) << "the exceptions list names \"" << key << "\", which is no key";

  // The comparison is exact, byte for byte. Keys unknown to English are passed over here, as the
  // first test reports them.
  std::vector<std::string> untranslated;
  for (const Item& item : file().items)
    if (englishValue.count(item.key) && englishValue[item.key] == item.value &&
        std::find(allowed.begin(), allowed.end(), item.key) == allowed.end())
      untranslated.push_back(item.key);
  EXPECT_TRUE(untranslated.empty()) << "still English: " << joined(untranslated)
                                    << " (translate them, or list a name or number in tests/data/language_exceptions/"
                                    << GetParam().resource << ".txt)";
}

// The numbers a text states ("40 Seconds", "Level 5", "x2") are the game's, whatever the language.
TEST_P(ShippedTranslation, KeepsEveryNumberOfTheEnglishText) {
  std::map<std::string, std::string> translated;
  for (const Item& item : file().items) translated[item.key] = item.value;
  for (const Item& item : english().items) {
    // A missing key is the first test's failure; looking it up below would add an empty text and
    // fail again for each number.
    if (!translated.count(item.key)) continue;
    const std::string& value = item.value;
    // Steps from one run of digits to the next. In "Level 5 x2" the first run is at 6 and ends at
    // 7, giving "5"; the search then resumes at 7 and finds "2" at 9.
    for (size_t at = value.find_first_of("0123456789"); at != std::string::npos;) {
      // A number that ends the text has nothing after it, so the search gives npos; min turns that
      // into the text's length, 10 for the "2" above.
      const size_t end = std::min(value.find_first_not_of("0123456789", at), value.size());
      const std::string number = value.substr(at, end - at);
      // The digits may stand anywhere in the translation, since word order differs between
      // languages.
      EXPECT_NE(translated[item.key].find(number), std::string::npos)
          << "\"" << item.key << "\" lost its " << number << ": " << translated[item.key];
      at = value.find_first_of("0123456789", end);
    }
  }
}

TEST_P(ShippedTranslation, EveryLetterHasItsGlyphInTheFontThatDrawsIt) {
  // Latin is needed beside the language's own script, because a value such as a name or number may
  // hold no letter of that script.
  for (Script script : {Script::Latin, GetParam().script})
    if (!fs::exists(fontFile(script))) GTEST_SKIP() << fontFile(script) << " is not installed (see docs/desktop.md)";
  Log::setQuiet(true);
  FontCache fonts(nullptr);
  Log::setQuiet(false);
  for (const Item& item : file().items) {
    // The font is chosen for the whole text, so a text that lands in a third script would be drawn
    // with a font this language doesn't plan for.
    const Script script = FontCache::scriptOf(item.value);
    EXPECT_TRUE(script == Script::Latin || script == GetParam().script)
        << "\"" << item.key << "\" is drawn with another script's font: " << item.value;
    const std::vector<char32_t> missing = fonts.missingGlyphs(item.value);
    EXPECT_TRUE(missing.empty()) << "\"" << item.key << "\": no glyph for" << hex(missing) << " in " << item.value;
  }
}

// Best fit shrinks a text too long for its label: a translation may shrink no further than to 60 %
// of the label's size, or than the English text does.
TEST_P(ShippedTranslation, EveryMarkedLabelOfTheScenesFitsAtAReadableSize) {
  for (Script script : {Script::Latin, GetParam().script})
    if (!fs::exists(fontFile(script))) GTEST_SKIP() << fontFile(script) << " is not installed (see docs/desktop.md)";
  std::map<std::string, std::string> translated, source;
  for (const Item& item : file().items) translated[item.key] = item.value;
  for (const Item& item : english().items) source[item.key] = item.value;
  Log::setQuiet(true);
  FontCache fonts(nullptr);
  Log::setQuiet(false);
  constexpr int kSmallestFit = 10;  // the best-fit floor that marked labels keep (platform/Text.h)
  int labels = 0;
  // loadJson is given the path below the assets folder without its extension, so menu.json is
  // loaded as "scenes/menu".
  for (const auto& entry : fs::directory_iterator(Resources::assetsDir() / "scenes")) {
    const auto doc = Resources::loadJson("scenes/" + entry.path().stem().string());
    ASSERT_TRUE(doc) << entry.path();
    // A lambda can't refer to itself by name, so it receives itself as the first argument in order
    // to recurse.
    auto walk = [&](auto&& self, const JsonNode& node) -> void {
      const auto key = node.member("text").asText();
      const auto size = node.member("fontSize").asInt();
      const JsonNode box = node.member("size");
      // A marked label's "text" is the key into the language files. Nodes without a font size or a
      // two-number box can't be measured and are not counted.
      if (node.hasMember("localized") && key && translated.count(*key) && size && box.count() == 2) {
        ++labels;
        const int w = box.at(0).asInt().value_or(0), h = box.at(1).asInt().value_or(0);
        const int ours = fonts.bestFitSize(translated[*key], *size, kSmallestFit, w, h);
        const int theirs = fonts.bestFitSize(source[*key], *size, kSmallestFit, w, h);
        // Whole numbers avoid rounding: at size 30, a fit of 18 passes as 180 >= 180, while 17
        // gives 170 and passes only if English fits at 17 or less.
        EXPECT_TRUE(ours * 10 >= *size * 6 || ours >= theirs)
            << node.member("name").asText().value_or("?") << " (" << w << "x" << h << ", size " << *size
            << "): \"" << translated[*key] << "\" fits only at " << ours << ", English at " << theirs;
      }
      for (size_t i = 0; i < node.count(); ++i) self(self, node.at(i));
    };
    walk(walk, doc->root());
  }
  // Without this the test would pass with nothing checked if the scene data's member names changed
  // and the walk found no label.
  EXPECT_GT(labels, 100) << "the scenes' marked labels";
}

// The map joins "You need" + count + "keys to play" (and, for a world, its two further texts) with
// nothing between them, so each language's texts carry the spaces it uses.
TEST_P(ShippedTranslation, TheMapsLockedMessagesReadWithTheLanguagesSpaces) {
  const std::string before = value("You need"), after = value("keys to play");
  // "12" stands in for the key count, so a language that spaces both sides reads like "You need 12
  // keys to play".
  const std::string level = before + "12" + after;
  const std::string world = level + value("openWorld") + value("Play the previous levels");
  // Printed even when the test passes, so that someone who knows the language can read the joined
  // sentences.
  std::cout << "  " << GetParam().resource << ":\n    " << level << "\n    " << world << "\n";

  const bool spaceBefore = !before.empty() && before.back() == ' ';
  const bool spaceAfter = !after.empty() && after.front() == ' ';
  switch (GetParam().spacing) {
    case Spacing::None:
      EXPECT_FALSE(spaceBefore || spaceAfter) << level;
      break;
    case Spacing::BeforeOnly:
      EXPECT_TRUE(spaceBefore && !spaceAfter) << level;
      break;
    case Spacing::Around:
      EXPECT_TRUE(spaceBefore && spaceAfter) << level;
      break;
    // Either spacing at the number is accepted; the checks below still apply.
    case Spacing::Free:
      break;
  }
  for (const std::string& text : {level, world}) {
    // Catches a seam where one text ends with a space and the next begins with one. front() and
    // back() are valid because both messages contain at least "12".
    EXPECT_EQ(text.find("  "), std::string::npos) << "two spaces in a row: " << text;
    EXPECT_NE(text.front(), ' ') << text;
    EXPECT_NE(text.back(), ' ') << text;
  }
}

// Each test runs once per row, under names such as
// Languages/ShippedTranslation.KeepsEveryNumberOfTheEnglishText/thai.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedTranslation, ::testing::ValuesIn(kTranslations), languageName);

// The upgrade cards' marker says "recommended" with one picture per language index: its word in
// that language's letters, each of them drawable.
TEST(RecommendedPictures, EachLanguageHasItsOwnWordInItsOwnLetters) {
  const auto menu = Resources::loadJson("scenes/menu");
  ASSERT_TRUE(menu);
  std::vector<std::string> pictures;
  int markers = 0;
  const JsonNode components = menu->root().member("components");
  for (size_t i = 0; i < components.count(); ++i) {
    if (components.at(i).member("component").asText() != "LocalizedTextRecommend") continue;
    const std::vector<std::string> listed = readTexts(components.at(i).member("recommended"));
    // The first marker's list becomes the reference that the later ones are compared with.
    if (markers++ == 0) pictures = listed;
    EXPECT_EQ(listed, pictures) << "every marker shows the same pictures";
  }
  EXPECT_GT(markers, 0) << "no marker in the menu";
  // Fatal, because the loop below uses the same index for pictures and scripts: one for English
  // and six translations make 7.
  ASSERT_EQ(pictures.size(), 1 + std::size(kTranslations));

  // English comes first, then the table's order, so scripts[i] belongs to the picture at language
  // index i.
  std::vector<Script> scripts = {Script::Latin};
  for (const Language& l : kTranslations) scripts.push_back(l.script);
  std::set<std::string> words;
  Log::setQuiet(true);
  FontCache fonts(nullptr);
  Log::setQuiet(false);
  for (size_t i = 0; i < pictures.size(); ++i) {
    SCOPED_TRACE(pictures[i]);
    // Fatal, so that find is reached only for a name the registry holds.
    ASSERT_TRUE(SpriteRegistry::contains(pictures[i])) << "not in assets/sprites.json";
    const SpriteInfo& sprite = SpriteRegistry::find(pictures[i]);
    ASSERT_EQ(sprite.kind, SpriteKind::Emoji) << "a word drawn as a glyph";
    EXPECT_TRUE(words.insert(sprite.glyph).second) << "two languages share the word " << sprite.glyph;
    EXPECT_EQ(FontCache::scriptOf(sprite.glyph), scripts[i]) << sprite.glyph;
    // A font that isn't installed drops only this glyph check; the checks on the word and its
    // script still run.
    if (fs::exists(fontFile(scripts[i]))) {
      EXPECT_TRUE(fonts.missingGlyphs(sprite.glyph).empty()) << sprite.glyph;
    }
  }
}

}  // namespace
}  // namespace zestoria::test
