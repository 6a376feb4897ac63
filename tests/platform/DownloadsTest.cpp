/*
 * Follows downloaded content from its address to the scene data it replaces: requests, file names,
 * the manifest, the cache, the pinned hash and the sections a loaded bundle supplies. SceneBundles
 * keeps its loaded bundles and known scenes in shared state and reads pins from the application
 * settings, so the fixture resets it before and after each test, and a bundle must be pinned
 * before load accepts it. LocalDownloads serves files from one folder at once, while
 * ScriptedDownloads holds requests until the test answers. The last test covers removing files
 * through both kinds of DataFiles.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/Downloads.h"
#include "platform/LocalDataFiles.h"
#include "platform/Log.h"
#include "platform/RecordingApplicationServices.h"
#include "platform/RecordingDataFiles.h"
#include "platform/SceneBundles.h"
#include "platform/Services.h"

namespace zestoria::test {
namespace {
namespace fs = std::filesystem;

// Copies the characters without a closing zero, so a digest covers the text alone.
std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// Gives SeaFood a restaurant and a kitchen section but no drinks, which lets a test ask for a
// section the bundle leaves out.
const std::string kBundle =
    R"({"bundle":"seafood","scenes":{"SeaFood":{"restaurant":{"values":{"x":1}},"kitchen":{"add":[]}}}})";

class SceneBundlesTest : public ::testing::Test {
 protected:
  SceneBundlesTest() {
    Log::setQuiet(true);
    Services::useRecorders();
    SceneBundles::unloadAll();
    // A bundle may name only scenes from this list. IndianTables is known but not in kBundle, so
    // it shows that loading one scene's sections leaves another's alone.
    SceneBundles::setKnownScenes({"SeaFood", "IndianTables"});
  }
  ~SceneBundlesTest() override {
    SceneBundles::unloadAll();
    Services::useRecorders();
    Log::setQuiet(false);
  }
  // Stores the digest of exactly these bytes under the prefix and the bundle's name, the setting
  // that load compares with. Pinning a name again replaces its digest.
  void pin(const std::string& name, const std::string& bytes) {
    Services::recordedApplication()->settings[std::string(SceneBundles::kPinSettingPrefix) + name] =
        SceneBundles::sha256Hex(bytesOf(bytes));
  }
};

TEST_F(SceneBundlesTest, Sha256IsTheStandardDigest) {
  // The digests of "abc" and of no bytes at all are well-known values of the standard; the second
  // one covers the case where the input is padding alone.
  EXPECT_EQ(SceneBundles::sha256Hex(bytesOf("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(SceneBundles::sha256Hex({}), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST_F(SceneBundlesTest, OnlyThePinnedBundleLoadsAndItsSectionsReplaceTheBuiltInOnes) {
  std::string why;
  EXPECT_EQ(SceneBundles::load("seafood", bytesOf(kBundle), &why), nullptr) << "nothing pinned";
  EXPECT_NE(why.find("no SHA-256 is pinned"), std::string::npos);

  pin("seafood", kBundle);
  std::string changed = kBundle;
  // The third character from the end is a closing brace, so the changed text is broken JSON as
  // well. The reason expected is still the pin's, which means the hash is compared before anything
  // is parsed.
  changed[changed.size() - 3] = ' ';
  EXPECT_EQ(SceneBundles::load("seafood", bytesOf(changed), &why), nullptr) << "other bytes";
  EXPECT_NE(why.find("not the pinned one"), std::string::npos);
  EXPECT_EQ(SceneBundles::load("seafood", bytesOf(kBundle.substr(0, 20)), &why), nullptr) << "truncated";
  // The bytes are the right ones, but a pin belongs to a name and "other" has none.
  EXPECT_EQ(SceneBundles::load("other", bytesOf(kBundle), &why), nullptr) << "pinned under another name";
  // None of the failed loads may have left a section behind.
  EXPECT_FALSE(SceneBundles::section("SeaFood", "restaurant").valid());

  auto bundle = SceneBundles::load("seafood", bytesOf(kBundle), &why);
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->scenePaths(), std::vector<std::string>{"scenes/SeaFood.scene"});
  // The same section is found with its .json ending, with a scenes/ prefix or by its bare name, so
  // callers may use any of the three.
  for (const char* file : {"restaurant.json", "scenes/restaurant", "restaurant"})
    EXPECT_EQ(SceneBundles::section("SeaFood", file).member("values").member("x").asInt(), 1) << file;
  EXPECT_TRUE(SceneBundles::section("SeaFood", "scenes/kitchen").isObject());
  EXPECT_FALSE(SceneBundles::section("SeaFood", "drinks").valid()) << "a file the bundle leaves out stays built in";
  EXPECT_FALSE(SceneBundles::section("IndianTables", "restaurant").valid());

  // The test still holds the bundle after this, so it is unload that ends the sections' use, not
  // the release of the last pointer.
  SceneBundles::unload(bundle);
  EXPECT_FALSE(SceneBundles::isLoaded(bundle));
  EXPECT_FALSE(SceneBundles::section("SeaFood", "restaurant").valid());
}

TEST_F(SceneBundlesTest, ABundleNamingAnUnknownSceneOrNoSceneIsRefused) {
  for (const std::string& text : {std::string(R"({"scenes":{"SeaFood":{},"Casino":{}}})"),
                                 std::string(R"({"scenes":{}})"), std::string("not json")}) {
    SCOPED_TRACE(text);
    // Each text is pinned first so that it passes the hash check and is refused for its content.
    pin("odd", text);
    std::string why;
    EXPECT_EQ(SceneBundles::load("odd", bytesOf(text), &why), nullptr);
    EXPECT_FALSE(why.empty());
  }
  // The first text also names the known scene SeaFood. One unknown scene refuses the whole bundle,
  // so nothing of it may be registered.
  EXPECT_FALSE(SceneBundles::section("SeaFood", "restaurant").valid());
}

TEST_F(SceneBundlesTest, FileNamesFromAddressesAreOnlyPlainNames) {
  struct Case {
    const char* address;
    const char* name;  // null: no name
  };
  // The query is cut off before the last segment is taken; otherwise ?v=3&x=/../y would give the
  // name y. Encoded separators such as %2F and %5C are refused like plain ones, since decoding
  // them later would turn one name into a path.
  for (const Case& c : {Case{"https://h/dlc/seafood.bundle", "seafood.bundle"},
                        Case{"https://h/dlc/seafood.bundle?v=3&x=/../y", "seafood.bundle"},
                        Case{"sea_food-2.b", "sea_food-2.b"}, Case{"http://h/..", nullptr}, Case{"http://h/.", nullptr},
                        Case{"http://h/a%2Fb", nullptr}, Case{"http://h/a%5Cb", nullptr}, Case{"http://h/a\\b", nullptr},
                        Case{"http://h/", nullptr}, Case{"", nullptr}, Case{"http://h/a b", nullptr}}) {
    SCOPED_TRACE(c.address);
    auto name = SceneBundles::fileNameOf(c.address);
    if (c.name) {
      ASSERT_TRUE(name.has_value());
      EXPECT_EQ(*name, c.name);
    } else {
      EXPECT_FALSE(name.has_value());
    }
  }
  EXPECT_EQ(SceneBundles::withoutExtension("seafood.bundle"), "seafood");
  EXPECT_EQ(SceneBundles::withoutExtension("seafood"), "seafood");
}

TEST_F(SceneBundlesTest, TheManifestGivesHashesAndTheCacheIsKeyedByNameAndHash) {
  // Hashes come out in lower case, so the spelling in the manifest does not change a cache key.
  // Text of the wrong length, like "12", becomes thirty-two zeros and does not fail the whole
  // manifest; a missing AssetBundleManifest member does.
  auto manifest = SceneBundles::parseManifest(
      bytesOf(R"({"AssetBundleManifest":{"seafood":"0123456789ABCDEF0123456789abcdef","bad":"12"}})"));
  ASSERT_TRUE(manifest.has_value());
  EXPECT_EQ(manifest->at("seafood"), "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(manifest->at("bad"), std::string(32, '0'));
  EXPECT_FALSE(SceneBundles::parseManifest(bytesOf("{}")).has_value());
  EXPECT_EQ(SceneBundles::hashText(""), std::string(32, '0'));

  const std::string hash = "0123456789abcdef0123456789abcdef";
  EXPECT_FALSE(SceneBundles::cached("seafood", hash).has_value());
  ASSERT_TRUE(SceneBundles::storeInCache("seafood", hash, bytesOf("x")));
  EXPECT_EQ(SceneBundles::cached("seafood", hash), bytesOf("x"));
  // The same name under another hash is a miss, so bytes stored for one version of a bundle are
  // not returned for another.
  EXPECT_FALSE(SceneBundles::cached("seafood", std::string(32, '1')).has_value());
  EXPECT_TRUE(Services::recordedDataFiles()->files.count("DLC/cache/seafood_" + hash));
  // The name becomes part of a file path, so one that is not a plain file name is not stored.
  EXPECT_FALSE(SceneBundles::storeInCache("..", hash, bytesOf("x")));
}

class LocalDownloadsTest : public ::testing::Test {
 protected:
  LocalDownloadsTest() {
    Log::setQuiet(true);
    base = fs::temp_directory_path() / ("zestoria-downloads-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base / "content" / "dlc");
    std::ofstream(base / "content" / "dlc" / "seafood.bundle") << "bundle";
    // Lies beside the content folder, one level up, where the paths with .. in the test below
    // would lead.
    std::ofstream(base / "secret") << "not yours";
  }
  ~LocalDownloadsTest() override {
    fs::remove_all(base);
    Log::setQuiet(false);
  }
  fs::path base;
};

TEST_F(LocalDownloadsTest, ServesOnlyFilesOfTheContentFolder) {
  LocalDownloads downloads(base / "content");
  // The query takes no part in finding the file, so ?v=2 still reads seafood.bundle.
  auto ok = downloads.get(downloads.addressOf("dlc/seafood.bundle?v=2"));
  EXPECT_TRUE(ok->isDone());
  EXPECT_EQ(ok->error(), "");
  EXPECT_EQ(ok->text(), "bundle");
  EXPECT_FLOAT_EQ(ok->progress(), 1);

  const std::string root = downloads.addressOf("");
  // The secret file exists, so the addresses that point to it must fail for leaving the folder and
  // not for a missing file. The others cover encoded and reversed slashes, a file that is not
  // there, an empty address and another scheme.
  for (const std::string& bad : {root + "../secret", root + "dlc/../../secret", root + "dlc%2F..%2F..%2Fsecret",
                                 root + "dlc\\seafood.bundle", root + "dlc/none.bundle", std::string(""),
                                 std::string("https://zestoria.example/dlc/seafood.bundle"),
                                 "file://" + (base / "secret").generic_string()}) {
    SCOPED_TRACE(bad);
    auto request = downloads.get(bad);
    EXPECT_TRUE(request->isDone());
    EXPECT_FALSE(request->error().empty());
    // A failed request carries an error and no bytes, so a caller cannot mistake part of a file
    // for content.
    EXPECT_TRUE(request->bytes().empty());
  }
  // An empty path means there is no source: no address lies under it, and get still returns a
  // request, one that carries an error.
  LocalDownloads none{fs::path()};
  EXPECT_FALSE(none.isUnderSource("file:///dlc/seafood.bundle"));
  EXPECT_FALSE(none.get("file:///dlc/seafood.bundle")->error().empty());
}

TEST(ScriptedDownloadsTest, RequestsWaitForTheirAnswer) {
  ScriptedDownloads downloads;
  auto a = downloads.get("https://content.test/a");
  auto b = downloads.get("https://content.test/b");
  EXPECT_FALSE(a->isDone());
  a->setProgress(0.5f);
  EXPECT_FLOAT_EQ(a->progress(), 0.5f);
  // Answers go to the waiting requests in the order they were made: "A" to a, then the error to b.
  // A third answer finds none waiting and returns false.
  EXPECT_TRUE(downloads.answerText("A"));
  EXPECT_TRUE(downloads.answerError("timeout"));
  EXPECT_EQ(a->text(), "A");
  EXPECT_EQ(b->error(), "timeout");
  EXPECT_FALSE(downloads.answer({}));
  EXPECT_TRUE(downloads.isUnderSource("https://content.test/dlc/a.bundle?x=1"));
  // Another host, a path that climbs and an address with no file name are each outside the source,
  // whereas the query in the line above does no harm.
  for (const char* bad : {"https://other.test/a", "https://content.test/../a", "https://content.test/"})
    EXPECT_FALSE(downloads.isUnderSource(bad)) << bad;
}

TEST(DataFilesRemoveTest, RemovesFilesOnlyInsideTheFolder) {
  Log::setQuiet(true);
  RecordingDataFiles recorded;
  recorded.createFolder("DLC");
  recorded.writeAllBytes("DLC/a.bundle", {1});
  EXPECT_TRUE(recorded.remove("DLC/a.bundle"));
  EXPECT_FALSE(recorded.fileExists("DLC/a.bundle"));
  EXPECT_FALSE(recorded.remove("../a.bundle"));
  // A folder is not removed, in memory here or on disk below.
  EXPECT_FALSE(recorded.remove("DLC"));

  // This test has no fixture, so it makes its own folder, clears it first and removes it at the
  // end.
  const fs::path base = fs::temp_directory_path() / ("zestoria-remove-" + std::to_string(::getpid()));
  fs::remove_all(base);
  fs::create_directories(base / "data" / "DLC");
  std::ofstream(base / "data" / "DLC" / "a.bundle") << "x";
  std::ofstream(base / "outside") << "x";
  LocalDataFiles local(base / "data");
  EXPECT_TRUE(local.remove("DLC/a.bundle"));
  EXPECT_FALSE(fs::exists(base / "data" / "DLC" / "a.bundle"));
  // Removing a file that is not there counts as success, because afterwards it is absent as asked.
  // False is kept for a path outside the folder and for a folder.
  EXPECT_TRUE(local.remove("DLC/never.bundle"));
  EXPECT_FALSE(local.remove("../outside"));
  EXPECT_TRUE(fs::exists(base / "outside"));
  EXPECT_FALSE(local.remove("DLC"));
  EXPECT_TRUE(fs::is_directory(base / "data" / "DLC"));
  fs::remove_all(base);
  Log::setQuiet(false);
}

}  // namespace
}  // namespace zestoria::test
