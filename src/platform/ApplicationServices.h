#pragma once
#include <functional>
#include <optional>
#include <string>

namespace zestoria {

// What the game asks of the application around it: settings (addresses, identifiers), opening an
// address, quitting, version and identifier, the toast, the exit dialog, the busy indicator,
// running on in the background and network reachability.
class ApplicationServices {
 public:
  virtual ~ApplicationServices() = default;

  // A setting by name ("rateUrl", "contactUrl", "supportEmail", ...); empty, with a log line, when
  // there is none.
  virtual std::string setting(const std::string& name) const = 0;

  // Opens an address in the system's browser or mail program. Only http, https and mailto
  // addresses are opened (isOpenableAddress); anything else is refused with a log line. False when
  // refused or when it could not be handed on.
  virtual bool openAddress(const std::string& address) = 0;

  // The application should end; the front end ends the run in order after the current frame.
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;

  virtual std::string version() const = 0;
  virtual std::string identifier() const = 0;   // the application id, as the store knows it
  virtual std::string productName() const = 0;
  virtual std::string platformName() const = 0;

  // A short message over the game that goes away by itself.
  virtual void showToast(const std::string& text) = 0;
  // The platform's own "leave the game?" dialog; confirming it quits.
  virtual void showExitDialog() = 0;
  virtual void setBusyIndicator(bool shown) = 0;
  virtual void setRunInBackground(bool run) = 0;
  virtual bool isNetworkReachable() const = 0;

  // A plain text fetched from an address. done runs later on the main thread (never inside this
  // call) with the text, or with nothing when the fetch failed.
  using TextFetched = std::function<void(std::optional<std::string> text)>;
  virtual void fetchText(const std::string& address, TextFetched done) = 0;

  // http://, https:// or mailto: followed by something, case aside, without spaces or control
  // characters.
  static bool isOpenableAddress(const std::string& address);
};

}  // namespace zestoria
