#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/ApplicationServices.h"
#include "platform/Time.h"

namespace zestoria {

// The desktop's application services. Settings come from assets/settings.json, one object of
// texts, numbers and true/false:
//   {"applicationId": "...", "version": "0.1.0", "productName": "Zestoria", "rateUrl": "...",
//    "contactUrl": "...", "supportEmail": "...", "networkReachable": false}
// An address is opened by running xdg-open with it as its one argument (fork and exec, never a
// shell). The network counts as reachable only when "networkReachable" is true: the desktop game
// downloads nothing unless told it may. The toast, the exit dialog and the busy indicator are state
// that the window draws; update() ages the toast.
class LocalApplicationServices final : public ApplicationServices {
 public:
  using Settings = std::map<std::string, std::string>;
  // Hands an address to the system; true when it was handed on.
  using Launcher = std::function<bool(const std::string& address)>;

  static constexpr double kToastSeconds = 2.0;

  // Settings from assets/settings.json, addresses opened with xdg-open.
  LocalApplicationServices();
  LocalApplicationServices(Settings settings, Launcher launcher);

  // The settings file read into texts; a missing or bad file is logged and gives no settings.
  static Settings loadSettings();
  static bool launchWithXdgOpen(const std::string& address);

  std::string setting(const std::string& name) const override;
  bool openAddress(const std::string& address) override;
  void quit() override;
  bool quitRequested() const override { return quitRequested_; }
  std::string version() const override;
  std::string identifier() const override;
  std::string productName() const override;
  std::string platformName() const override { return "Linux"; }
  void showToast(const std::string& text) override;
  void showExitDialog() override;
  void setBusyIndicator(bool shown) override { busy_ = shown; }
  void setRunInBackground(bool run) override { runInBackground_ = run; }
  bool isNetworkReachable() const override;
  // Reads assets/offline/<the address's last path segment>; the answer comes at the next frame.
  void fetchText(const std::string& address, TextFetched done) override;

  // The front end: ages the toast by the real frame time, answers the exit dialog.
  void update(double unscaledSeconds);
  void answerExitDialog(bool leave);

  const std::string& toast() const { return toast_; }  // empty when none shows
  bool exitDialogShowing() const { return exitDialog_; }
  bool busyIndicatorShown() const { return busy_; }
  bool runsInBackground() const { return runInBackground_; }

 private:
  std::string settingOr(const std::string& name, const std::string& fallback) const;

  Settings settings_;
  Launcher launcher_;
  std::string toast_;
  Ticks toastLeft_ = 0;  // counted in engine ticks, so frame steps add up exactly
  bool quitRequested_ = false;
  bool exitDialog_ = false;
  bool busy_ = false;
  bool runInBackground_ = false;
};

}  // namespace zestoria
