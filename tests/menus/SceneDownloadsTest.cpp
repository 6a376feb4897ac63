// Scene downloads from the menu over the scripted download backend: the download screen, the
// bundle button and the catalogue, with the bundles pinned in the settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/AssetsLoadingScript.h"
#include "menus/DLCButton.h"
#include "menus/DLCCatalog.h"
#include "menus/MenuHarness.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/RecordingApplicationServices.h"
#include "platform/RecordingDataFiles.h"
#include "platform/SceneBundles.h"

namespace zestoria::test {
namespace {

// Two manifest addresses and two bundle addresses, main and backup. The tests compare pending
// requests with these exact strings, so a download that went to the backup by mistake would show.
const std::string kManifestUrl = "https://content.test/dlc/manifest.json";
const std::string kBackupManifestUrl = "https://content.test/backup/manifest.json";
const std::string kBundleUrl = "https://content.test/dlc/seafood.bundle";
const std::string kBackupBundleUrl = "https://content.test/backup/seafood.bundle";
// An identifier the manifest hands out, not a digest of kBundle. It ends up in the stored
// "HashCodeseafood" value and in the cache file name, while the check of the bytes uses the
// separate SHA-256 pin.
const std::string kHash = "00112233445566778899aabbccddeeff";
const std::string kBundle = R"({"bundle":"seafood","scenes":{"SeaFood":{"restaurant":{"like":"SeaFood"}}}})";
// Spliced from kHash, giving {"AssetBundleManifest":{"seafood":"0011..."}}. It must stay below
// kHash, because globals in one source file are initialised in the order they are defined.
const std::string kManifest = R"({"AssetBundleManifest":{"seafood":")" + kHash + R"("}})";

std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

class SceneDownloadsTest : public MenuTest {
 protected:
  // Loaded bundles and DLCButton::assetBundle are static and outlive a test, so they are cleared
  // before the settings are filled in. The menu is not loaded here, which lets each test change
  // settings, files or the network before it calls start().
  SceneDownloadsTest() {
    SceneBundles::unloadAll();
    DLCButton::assetBundle = nullptr;
    auto& s = Services::recordedApplication()->settings;
    s["contentSource"] = "content";
    s["downloadManifestUrl"] = kManifestUrl;
    s["downloadManifestBackupUrl"] = kBackupManifestUrl;
    s["downloadSeaFoodUrl"] = kBundleUrl;
    s["downloadSeaFoodBackupUrl"] = kBackupBundleUrl;
    // The pin covers the exact bytes of kBundle, so even one added space makes an answer count as
    // a different bundle.
    s["bundleSha256.seafood"] = SceneBundles::sha256Hex(bytesOf(kBundle));
    reachable(true);
    returningPlayer();
  }
  // Clears the same static state again, so that tests of other fixtures in the same run do not
  // find a bundle loaded.
  ~SceneDownloadsTest() override {
    SceneBundles::unloadAll();
    DLCButton::assetBundle = nullptr;
  }

  static ScriptedDownloads& net() { return *Services::scriptedDownloads(); }
  static RecordingDataFiles& files() { return *Services::recordedDataFiles(); }
  static void reachable(bool on) { Services::recordedApplication()->networkReachable = on; }
  static AssetsLoadingScript& screen() { return *AssetsLoadingScript::instance; }
  // Counts whole log entries, so an address with a query such as "?v=2" is not counted under the
  // plain address.
  static int requestsOf(const std::string& address) {
    return static_cast<int>(std::count(net().calls.begin(), net().calls.end(), "get " + address));
  }
  void start() {
    loadMenu();
    skipSplash();
  }
  // The frame between the taps lets the first one take effect before the second looks for its
  // button.
  void tapDownloadOnMap() {
    tapOnScreen("DownloadsButton");
    step();
    tapOnScreen("LoadDLCButton");
    step();
  }
  // The manifest and the bundle answered; the screen's finish takes 1 s.
  void answerOnline(const std::string& bundle = kBundle) {
    // Both steps require the main addresses to be pending. A failed ASSERT leaves only this
    // helper, so the calling test carries on and may report further failures that follow from this
    // one.
    ASSERT_EQ(net().pendingAddress(), kManifestUrl);
    net().answerText(kManifest);
    step(2);
    ASSERT_EQ(net().pendingAddress(), kBundleUrl);
    net().answerText(bundle);
    step(2);
  }
};

TEST_F(SceneDownloadsTest, ADownloadReachesTheTargetScreenWithTheBundleLoadedAndASecondUnloadsIt) {
  start();
  tapDownloadOnMap();
  EXPECT_TRUE(isShown("DLCCanvas"));
  EXPECT_TRUE(isShown("DownloadingPanel"));
  // "DL" stands while the main address is in use; it turns to "BL" once the manifest has failed
  // there.
  EXPECT_EQ(label("DownloadLinkInfo"), "DL");
  answerOnline();
  EXPECT_EQ(Prefs::getString("HashCode" + std::string("seafood")), kHash);
  // Only two frames have passed since the bundle arrived, so the 1 s finish is still running; the
  // 1.05 s below take it just past its end.
  EXPECT_FALSE(isShown("TargetScreen"));
  stepSeconds(1.05);
  EXPECT_TRUE(isShown("TargetScreen"));
  EXPECT_FALSE(isShown("DLCCanvas"));
  EXPECT_TRUE(screen().isDone);
  ASSERT_TRUE(screen().isDownloaded[0]);
  EXPECT_EQ(screen().sceneNames, std::vector<std::string>{"scenes/SeaFood.scene"});
  EXPECT_TRUE(SceneBundles::section("SeaFood", "restaurant").isObject());
  EXPECT_TRUE(files().files.count("DLC/cache/seafood_" + kHash)) << "kept in the cache";

  // Copied before the next press, which unloads the bundle and resets the slot, so that the old
  // one can still be asked about.
  const auto first = screen().assetBundle[0];
  // Called directly because the download canvas, and its button with it, is hidden by now.
  screen().LoadDLCButton();
  EXPECT_FALSE(SceneBundles::isLoaded(first));
  EXPECT_FALSE(screen().isDownloaded[0]);
  step(2);
  net().answerText(kManifest);
  stepSeconds(1.1);  // the same hash: the cached copy, no second download
  EXPECT_EQ(requestsOf(kBundleUrl), 1);
  EXPECT_TRUE(screen().isDownloaded[0]);
}

TEST_F(SceneDownloadsTest, OfflineWithoutACachedBundleTheNoticeRetriesEveryTwoSecondsUntilTheNetworkReturns) {
  start();
  reachable(false);
  tapDownloadOnMap();
  step();
  EXPECT_TRUE(isShown("InternetDialogue"));
  EXPECT_EQ(label("DownloadTip"), "Connect to Internet for Downloading Game Assets");
  // The later counts are relative to this one, so the test does not depend on how many requests
  // the first offline round made.
  const int first = requestsOf(kManifestUrl);
  // Each check falls slightly after a retry is due: 2.05 s and then 4.05 s after the baseline,
  // with rounds 2 s apart.
  stepSeconds(2.05);
  EXPECT_EQ(requestsOf(kManifestUrl), first + 1);
  stepSeconds(2.0);
  EXPECT_EQ(requestsOf(kManifestUrl), first + 2);
  EXPECT_FALSE(isShown("TargetScreen"));

  // Dropped before the network returns, so that the request answered next belongs to the new
  // round.
  net().forgetPending();  // each offline round left its manifest request behind

  reachable(true);
  stepSeconds(2.05);
  answerOnline();
  EXPECT_FALSE(isShown("InternetDialogue"));
  stepSeconds(1.05);
  EXPECT_TRUE(isShown("TargetScreen"));
  EXPECT_TRUE(screen().isDownloaded[0]);
}

TEST_F(SceneDownloadsTest, OfflineWithACachedBundleOfTheStoredHashTheTargetScreenOpensWithoutADownload) {
  // Offline no manifest arrives to name the hash, so the stored value has to lead to the cached
  // copy. Both are put in place before the menu loads.
  Prefs::setString("HashCode" + std::string("seafood"), kHash);
  ASSERT_TRUE(SceneBundles::storeInCache("seafood", kHash, bytesOf(kBundle)));
  start();
  reachable(false);
  tapDownloadOnMap();
  stepSeconds(1.1);
  EXPECT_TRUE(isShown("TargetScreen"));
  EXPECT_EQ(requestsOf(kBundleUrl), 0);
  EXPECT_TRUE(SceneBundles::section("SeaFood", "restaurant").isObject());
}

TEST_F(SceneDownloadsTest, ABundleAnsweredWithAnErrorIsNoSuccess) {
  start();
  tapDownloadOnMap();
  net().answerText(kManifest);
  step(2);
  net().answerError("connection reset");
  step(2);
  EXPECT_TRUE(isShown("InternetDialogue"));
  EXPECT_EQ(label("DownloadTip"), "The Download Failed");
  // Longer than the 1 s finish, so a wrongly accepted download would have opened the target screen
  // by now, yet shorter than the 2 s until the retry.
  stepSeconds(1.5);
  EXPECT_FALSE(isShown("TargetScreen"));
  EXPECT_FALSE(screen().isDownloaded[0]);
  EXPECT_FALSE(screen().isDone);
  EXPECT_FALSE(SceneBundles::section("SeaFood", "restaurant").valid());
  // Together with the 1.5 s above this makes 2.1 s, just past the retry: one manifest request from
  // the first round and one from the second.
  stepSeconds(0.6);
  EXPECT_EQ(requestsOf(kManifestUrl), 2) << "the notice retries after 2 s";
}

TEST_F(SceneDownloadsTest, FailingManifestAddressesAreTriedABoundedNumberOfTimesWithAGrowingWait) {
  start();
  tapDownloadOnMap();
  // The first failure switches to the backup address, but the request itself goes out only after a
  // wait of about 1 s.
  net().answerError("404");
  step(2);
  EXPECT_EQ(label("DownloadLinkInfo"), "BL");
  EXPECT_EQ(requestsOf(kBackupManifestUrl), 0);
  stepSeconds(1.0);
  EXPECT_EQ(requestsOf(kBackupManifestUrl), 1);
  net().answerError("404");
  // The second wait is bracketed: no request after 1.9 s, one after 2.1 s. The third failure ends
  // the round, with one request to the main address and two to the backup.
  stepSeconds(1.9);
  EXPECT_EQ(requestsOf(kBackupManifestUrl), 1) << "the second wait is longer";
  stepSeconds(0.2);
  EXPECT_EQ(requestsOf(kBackupManifestUrl), 2);
  net().answerError("404");
  step(2);
  EXPECT_EQ(requestsOf(kManifestUrl) + requestsOf(kBackupManifestUrl), AssetsLoadingScript::kManifestTries);
  EXPECT_TRUE(isShown("InternetDialogue"));
  EXPECT_EQ(label("DownloadTip"), "The Download Server Could Not Be Reached");
  EXPECT_FALSE(net().pending());
  // Stays just under the notice's 2 s, so a request seen here could only come from the round that
  // has already given up.
  stepSeconds(1.9);
  EXPECT_FALSE(net().pending()) << "nothing is asked until the notice's new round";
}

TEST_F(SceneDownloadsTest, ABundleThatIsNotThePinnedOneIsRefusedBeforeItIsCachedOrUsed) {
  struct Case {
    const char* what;
    std::string pin;
    std::string bundle;
  };
  // Pinned by its own digest in the last case, so its bytes match and the refusal has to come from
  // the scene name.
  const std::string unknownScene = R"({"scenes":{"Casino":{"restaurant":{}}}})";
  // The truncated case keeps 30 characters, which end right after the brace that opens "scenes".
  // An empty pin is refused too, although the bundle itself is the right one.
  for (const Case& c : {Case{"other bytes", SceneBundles::sha256Hex(bytesOf(kBundle)), kBundle + " "},
                        Case{"truncated", SceneBundles::sha256Hex(bytesOf(kBundle)), kBundle.substr(0, 30)},
                        Case{"no pin", "", kBundle},
                        Case{"an unknown scene", SceneBundles::sha256Hex(bytesOf(unknownScene)), unknownScene}}) {
    SCOPED_TRACE(c.what);
    Services::recordedApplication()->settings["bundleSha256.seafood"] = c.pin;
    // Only the first round loads the menu. Later rounds press the button on the same screen with
    // the last refusal still showing, so a new press must start a full download and the pin must
    // be read anew.
    if (!AssetsLoadingScript::instance) start();
    screen().LoadDLCButton();
    step(2);
    answerOnline(c.bundle);
    EXPECT_EQ(label("DownloadTip"), SceneBundles::kRefusedMessage);
    EXPECT_TRUE(isShown("InternetDialogue"));
    // Long enough for two of the 2 s retries that follow other failures. A refusal starts none,
    // and its message stays.
    stepSeconds(4.5);
    EXPECT_EQ(label("DownloadTip"), SceneBundles::kRefusedMessage) << "no tip or retry covers the message";
    EXPECT_FALSE(isShown("TargetScreen"));
    EXPECT_FALSE(screen().isDownloaded[0]);
    EXPECT_FALSE(files().files.count("DLC/cache/seafood_" + kHash));
    EXPECT_FALSE(SceneBundles::section("SeaFood", "restaurant").valid());
    EXPECT_FALSE(SceneBundles::section("Casino", "restaurant").valid());
  }
}

// ---- The bundle button

class DLCButtonTest : public SceneDownloadsTest {
 protected:
  void openPanel() {
    tapOnScreen("DownloadsButton");
    step(3);  // the button's load routine waits a frame for the bundle
  }
  // The picture is how these tests read the button's state: "buildingSecond" for ready to play,
  // "buildingFourth" for offering the download.
  std::string sprite() { return object("SeaFoodDLCButton")->getComponent<Image>()->sprite(); }
};

TEST_F(DLCButtonTest, AButtonWhoseFileExistsStartsInItsPlayStateAndLoadsItsSceneAtATap) {
  // The folder is registered along with the file. This path is the button's own copy, separate
  // from the screen's files under DLC/cache.
  files().folders.insert("DLC");
  files().files["DLC/seafood"] = bytesOf(kBundle);
  start();
  openPanel();
  EXPECT_EQ(sprite(), "buildingSecond");
  EXPECT_EQ(label("SeaFoodDLCText"), "");
  // The bundle is already loaded before the tap, which then only has to open the scene.
  EXPECT_TRUE(SceneBundles::section("SeaFood", "restaurant").isObject());
  tapOnScreen("SeaFoodDLCButton");
  step(2);
  EXPECT_EQ(engine.scenes().activeSceneName(), "SeaFood");
}

TEST_F(DLCButtonTest, ATruncatedFileIsRemovedAndTheButtonOffersTheDownloadAgain) {
  files().folders.insert("DLC");
  // The 25 characters break off inside the "scenes" key, so the text is not complete JSON.
  files().files["DLC/seafood"] = bytesOf(kBundle.substr(0, 25));
  start();
  openPanel();
  EXPECT_FALSE(files().files.count("DLC/seafood"));
  EXPECT_EQ(sprite(), "buildingFourth");
  EXPECT_EQ(label("SeaFoodDLCText"), DLCButton::kDownloadMessage);

  tapOnScreen("SeaFoodDLCButton");
  step();
  ASSERT_EQ(net().pendingAddress(), kBundleUrl);
  EXPECT_TRUE(isShown("SeaFoodDLCLoading"));
  net().answerText(kBundle.substr(0, 25));  // truncated again: never written
  step(2);
  EXPECT_FALSE(files().files.count("DLC/seafood"));
  // After a failed download the button must accept taps again, or the retry below could not start.
  EXPECT_TRUE(object("SeaFoodDLCButton")->getComponent<Button>()->interactable());

  tapOnScreen("SeaFoodDLCButton");
  step();
  net().answerText(kBundle);
  step(3);
  EXPECT_EQ(files().files.at("DLC/seafood"), bytesOf(kBundle));
  EXPECT_EQ(sprite(), "buildingSecond");
}

// ---- The catalogue

TEST_F(SceneDownloadsTest, TheCatalogueDownloadsAnItemAndOffersTheScenesOfItsBundles) {
  Services::recordedApplication()->settings["downloadCatalogUrl"] = "https://content.test/dlc/catalog.txt";
  start();
  tapOnScreen("DownloadsButton");
  step(2);
  ASSERT_EQ(net().pendingAddress(), "https://content.test/dlc/catalog.txt");
  // The second line gives no item, so one child is expected in the list. The query is kept in the
  // request address but left out of the file name.
  net().answerText("Sea food<url>" + kBundleUrl + "?v=2\r\nn<url>http://h/..\n");
  step(2);
  tapOnScreen("DLCShowListButton");
  step(2);
  GameObject* list = object("DLCItemList");
  ASSERT_EQ(list->childCount(), 1u);
  DLC* item = list->child(0)->getComponent<DLC>();
  EXPECT_EQ(item->nameText->text(), "Sea food");
  EXPECT_EQ(item->filePath, "DLC/seafood.bundle");
  ASSERT_TRUE(item->downloadButton->interactable());

  item->downloadButton->click();
  step();
  ASSERT_EQ(net().pendingAddress(), kBundleUrl + "?v=2");
  net().answerText(kBundle);
  step(3);
  EXPECT_EQ(files().files.at("DLC/seafood.bundle"), bytesOf(kBundle));
  ASSERT_EQ(list->childCount(), 1u) << "the list is rebuilt";
  // Fetched again because the rebuild replaces the rows; item belongs to the old list and must not
  // be used from here on.
  DLC* downloaded = list->child(0)->getComponent<DLC>();
  EXPECT_FALSE(downloaded->downloadButton->interactable());
  EXPECT_FLOAT_EQ(downloaded->backGround->color().g, 1.0f);

  tapOnScreen("DLCShowScenesButton");
  step();
  GameObject* scenes = object("DLCSceneList");
  ASSERT_EQ(scenes->childCount(), 1u);
  EXPECT_EQ(scenes->child(0)->getComponent<Text>()->text(), "SeaFood");
  scenes->child(0)->getComponent<Button>()->click();
  step(2);
  EXPECT_EQ(engine.scenes().activeSceneName(), "SeaFood");
}


// Runs without the fixture, so it installs the recorders and silences the log itself. The quiet
// setting is global and is switched back at the end for the tests that follow.
TEST(DLCCatalogListTest, OnlyLinesWithANameAndAPlainAddressUnderTheSourceGiveItems) {
  Services::useRecorders();
  Log::setQuiet(true);
  DLCCatalog catalog;
  // Lines that give nothing: a blank one, last segments that are "..", empty or contain a plain or
  // encoded slash or backslash, a missing separator, an empty name and another host. The carriage
  // return is stripped from the first address, and the last line counts without a line break.
  catalog.readList(
      "Sea food<url>https://content.test/dlc/seafood.bundle?v=2\r\n\n"
      "n<url>http://h/..\nn<url>http://h/a%2Fb\nn<url>http://h/a%5Cb\nn<url>http://h/a\\b\nn<url>http://h/\n"
      "no separator https://content.test/dlc/x.bundle\n<url>https://content.test/dlc/x.bundle\n"
      "Outside<url>https://other.test/dlc/x.bundle\n"
      "Bakery<url>https://content.test/dlc/bakery.bundle");
  // Names and addresses are parallel lists: a refused line must add to neither, or the indexes
  // used for Init below would no longer match.
  EXPECT_EQ(catalog.dlcNames, (std::vector<std::string>{"Sea food", "Bakery"}));
  EXPECT_EQ(catalog.dlcUrls, (std::vector<std::string>{"https://content.test/dlc/seafood.bundle?v=2",
                                                       "https://content.test/dlc/bakery.bundle"}));
  DLC item;
  item.Init(catalog.dlcNames[0], catalog.dlcUrls[0]);
  EXPECT_EQ(item.filePath, "DLC/seafood.bundle");
  Log::setQuiet(false);
}

TEST_F(SceneDownloadsTest, TheShippedSettingsOfferNoDownloads) {
  // Removes everything the constructor set, before the menu loads. The network stays reachable, so
  // the missing buttons and requests follow from the settings alone.
  Services::recordedApplication()->settings.clear();
  start();
  EXPECT_EQ(object("DownloadsButton"), nullptr);
  EXPECT_EQ(object("DLCCanvas"), nullptr);
  EXPECT_FALSE(AssetsLoadingScript::instance);
  EXPECT_TRUE(net().calls.empty());
}

}  // namespace
}  // namespace zestoria::test
