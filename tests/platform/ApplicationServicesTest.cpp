/*
 * Checks which addresses the application services will open, and how they handle settings, toasts,
 * the exit dialog and fetched texts. The local service is built from settings and a launcher
 * function, so a test can hand in a launcher that records or one that fails; the recorder writes
 * calls to a list instead. A toast ages through update, and a fetched text arrives when
 * MainThreadQueue is drained. Several tests silence the log, which is shared by the whole process,
 * and switch it back at their end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/LocalApplicationServices.h"
#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/RecordingApplicationServices.h"

namespace zestoria::test {
namespace {

// The last entry is the odd one out, as it is openable. The loops therefore run while i + 1 <
// size(), which covers the first ten of the eleven, and a further refused address belongs before
// the last.
const std::vector<const char*> kRefused{
    "",
    "file:///etc/passwd",
    "javascript:alert(1)",
    "ftp://zestoria.example/a",
    "xdg-open",
    "--help",
    "https://",
    "mailto:",
    "https://zestoria.example/a b",
    "https://zestoria.example/\nrm -rf ~",
    "https://zestoria.example/;rm",  // fine as one argument; refused only for the space above
};

TEST(ApplicationServicesTest, OnlyHttpHttpsAndMailtoAddressesAreOpenable) {
  for (const char* address :
       {"https://zestoria.example/store/details?id=com.zestoria.game", "http://zestoria.example/contact",
        "HTTPS://zestoria.example", "mailto:support@zestoria.example?subject=Issues%20With%3A%20Zestoria"}) {
    EXPECT_TRUE(ApplicationServices::isOpenableAddress(address)) << address;
  }
  for (size_t i = 0; i + 1 < kRefused.size(); ++i)
    EXPECT_FALSE(ApplicationServices::isOpenableAddress(kRefused[i])) << kRefused[i];
  EXPECT_TRUE(ApplicationServices::isOpenableAddress(kRefused.back())) << "no shell ever sees it";
}

TEST(ApplicationServicesTest, RefusedAddressesNeverReachTheLauncher) {
  Log::setQuiet(true);
  std::vector<std::string> launched;
  LocalApplicationServices app({{"rateUrl", "https://zestoria.example/store/details?id="}},
                               [&](const std::string& address) {
                                 launched.push_back(address);
                                 return true;
                               });
  for (size_t i = 0; i + 1 < kRefused.size(); ++i) {
    // Each address gets a new capture, so the message of one refusal cannot satisfy the check for
    // the next.
    LogCapture log;
    EXPECT_FALSE(app.openAddress(kRefused[i])) << kRefused[i];
    EXPECT_TRUE(log.contains("refusing")) << kRefused[i];
  }
  EXPECT_TRUE(launched.empty());

  const std::string rate = app.setting("rateUrl") + "com.zestoria.game";
  EXPECT_TRUE(app.openAddress(rate));
  EXPECT_EQ(launched, std::vector<std::string>{rate});

  // The address itself passes the check here, so the false result and the message come from the
  // launcher's answer.
  LocalApplicationServices failing({}, [](const std::string&) { return false; });
  LogCapture log;
  EXPECT_FALSE(failing.openAddress(rate)) << "a launcher that fails is not reported as success";
  EXPECT_TRUE(log.contains("could not open"));
  Log::setQuiet(false);
}

TEST(ApplicationServicesTest, ShippedSettingsLoadAndTheNetworkIsOffUnlessASettingSaysSo) {
  LocalApplicationServices::Settings settings = LocalApplicationServices::loadSettings();
  for (const char* name : {"rateUrl", "contactUrl", "supportEmail", "applicationId", "version", "productName"})
    EXPECT_FALSE(settings[name].empty()) << name;
  // rateUrl is a prefix that an application id is appended to, so it is tested with one character
  // added.
  EXPECT_TRUE(ApplicationServices::isOpenableAddress(settings["rateUrl"] + "x"));
  EXPECT_TRUE(ApplicationServices::isOpenableAddress(settings["contactUrl"]));
  EXPECT_TRUE(ApplicationServices::isOpenableAddress("mailto:" + settings["supportEmail"]));

  // A null launcher will do, since nothing is opened here.
  LocalApplicationServices shipped(settings, nullptr);
  EXPECT_FALSE(shipped.isNetworkReachable());
  EXPECT_EQ(shipped.identifier(), settings["applicationId"]);
  LocalApplicationServices online({{"networkReachable", "true"}}, nullptr);
  EXPECT_TRUE(online.isNetworkReachable());
}

TEST(ApplicationServicesTest, LocalToastExitDialogAndQuit) {
  Log::setQuiet(true);
  LocalApplicationServices app({}, nullptr);
  app.showToast("No Video is Availble, Please Try Later.");
  // Stops 0.1 s short of the toast's time, when the text must still show; the next 0.1 s uses up
  // the rest and clears it.
  app.update(LocalApplicationServices::kToastSeconds - 0.1);
  EXPECT_EQ(app.toast(), "No Video is Availble, Please Try Later.");
  app.update(0.1);
  EXPECT_EQ(app.toast(), "");

  app.showExitDialog();
  EXPECT_TRUE(app.exitDialogShowing());
  app.answerExitDialog(false);
  EXPECT_FALSE(app.exitDialogShowing());
  EXPECT_FALSE(app.quitRequested());
  // An answer closes the dialog, so it has to be shown again before it can take the second one.
  app.showExitDialog();
  app.answerExitDialog(true);
  EXPECT_TRUE(app.quitRequested());
  Log::setQuiet(false);
}

TEST(ApplicationServicesTest, RecorderKeepsCallsInOrderAndAnswersTheExitDialogFromItsScript) {
  Log::setQuiet(true);
  RecordingApplicationServices app;
  app.setBusyIndicator(true);
  app.showToast("Hello");
  app.openAddress("ftp://x");
  app.openAddress("https://zestoria.example");
  app.showExitDialog();
  EXPECT_TRUE(app.exitDialogOpen);
  EXPECT_FALSE(app.quitRequested());
  // With no answer scripted the dialog stays open. With one, showExitDialog answers itself at
  // once, which is why quit follows the second exitDialog in the list.
  app.exitDialogAnswer = true;
  app.showExitDialog();
  EXPECT_TRUE(app.quitRequested());
  EXPECT_EQ(app.calls, (std::vector<std::string>{"busy 1", "toast Hello", "refused ftp://x",
                                                 "open https://zestoria.example", "exitDialog", "exitDialog", "quit"}));
  Log::setQuiet(false);
}

}  // namespace
}  // namespace zestoria::test

namespace zestoria::test {
namespace {

// The desktop fetches texts from the assets' offline folder, by the address's last path segment,
// and answers at the next frame; a name that could leave the folder fails.
TEST(ApplicationServicesTest, TheLocalTextFetchReadsTheOfflineFolderAndAnswersLater) {
  Log::setQuiet(true);
  LocalApplicationServices app({}, nullptr);
  struct Case {
    const char* address;
    bool found;
  };
  for (const Case c : {Case{"https://zestoria.example/privacy.txt", true}, Case{"https://zestoria.example/none.txt", false},
                       Case{"https://zestoria.example/..", false}, Case{"", false}}) {
    SCOPED_TRACE(c.address);
    // The outer optional tells whether the callback has run, the inner one whether a text was
    // found. One level could not tell a fetch still waiting from one that failed.
    std::optional<std::optional<std::string>> answer;
    app.fetchText(c.address, [&](std::optional<std::string> text) { answer = std::move(text); });
    // The callback must not run inside fetchText, so a caller can finish its own set-up first.
    EXPECT_FALSE(answer.has_value());
    MainThreadQueue::drain();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->has_value(), c.found);
    if (c.found) {
      EXPECT_NE((*answer)->find("advertisements"), std::string::npos);
    }
  }
  Log::setQuiet(false);
}

}  // namespace
}  // namespace zestoria::test
