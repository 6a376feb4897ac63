#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ApplicationServices.h"

namespace zestoria {

// Test backend: opens nothing, keeps every call in order and answers from fields the test sets.
//   calls: "open https://...", "refused ftp://...", "quit", "toast No Video ...", "exitDialog",
//          "busy 1", "runInBackground 1", "fetch https://..."
// The exit dialog is answered at once when exitDialogAnswer holds an answer (true quits), and
// otherwise stays open.
class RecordingApplicationServices final : public ApplicationServices {
 public:
  std::string setting(const std::string& name) const override;
  bool openAddress(const std::string& address) override;
  void quit() override;
  bool quitRequested() const override { return quitWasRequested; }
  std::string version() const override { return versionText; }
  std::string identifier() const override { return applicationId; }
  std::string productName() const override { return product; }
  std::string platformName() const override { return platform; }
  void showToast(const std::string& text) override;
  void showExitDialog() override;
  void setBusyIndicator(bool shown) override;
  void setRunInBackground(bool run) override;
  bool isNetworkReachable() const override { return networkReachable; }
  // Kept pending until the test answers it with finishFetch.
  void fetchText(const std::string& address, TextFetched done) override;
  // Completes the oldest pending text fetch with text, or as failed with nothing; false when none
  // is pending.
  bool finishFetch(std::optional<std::string> text);

  std::map<std::string, std::string> settings;
  std::string versionText = "0.0.0";
  std::string applicationId = "test.zestoria";
  std::string product = "Zestoria";
  std::string platform = "Test";
  bool networkReachable = false;
  std::optional<bool> exitDialogAnswer;

  struct PendingFetch {
    std::string address;
    TextFetched done;
  };
  std::vector<PendingFetch> pendingFetches;

  std::vector<std::string> calls;
  std::vector<std::string> opened;
  std::vector<std::string> toasts;
  bool quitWasRequested = false;
  bool exitDialogOpen = false;
  bool busyIndicatorShown = false;
  bool runsInBackground = false;
};

}  // namespace zestoria
