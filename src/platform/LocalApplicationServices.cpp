/*
 * Answers the game's questions about the application from a map of texts and carries out its
 * requests to the system. The settings are flattened to texts once, at construction, and later
 * calls read that map, so a changed settings file has no effect on a living object. Opening an
 * address passes a check and then the launcher, which a caller of the second constructor can
 * replace. The toast, exit dialog and quit request are plain state that update() and
 * answerExitDialog() move on.
 */
#include "platform/LocalApplicationServices.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <vector>

#include "platform/Log.h"
#include "platform/MainThreadQueue.h"
#include "platform/Resources.h"

namespace zestoria {

LocalApplicationServices::LocalApplicationServices() : LocalApplicationServices(loadSettings(), launchWithXdgOpen) {}

LocalApplicationServices::LocalApplicationServices(Settings settings, Launcher launcher)
    : settings_(std::move(settings)), launcher_(std::move(launcher)) {}

LocalApplicationServices::Settings LocalApplicationServices::loadSettings() {
  Settings out;
  auto doc = Resources::loadJson("settings");
  if (!doc) return out;  // already logged
  JsonNode root = doc->root();
  if (!root.isObject()) {
    Log::error("Application: settings.json must hold one object; no settings");
    return out;
  }
  // Values become texts whatever their JSON type: 5 is kept as "5" and true as "true", the
  // spelling that isNetworkReachable() compares with.
  for (size_t i = 0; i < root.count(); ++i) {
    JsonNode v = root.at(i);
    if (auto text = v.asText())
      out[v.memberName()] = *text;
    else if (auto flag = v.asBool())
      out[v.memberName()] = *flag ? "true" : "false";
    else if (auto whole = v.asInt())
      out[v.memberName()] = std::to_string(*whole);
    else if (auto number = v.asDouble())
      out[v.memberName()] = str(*number);
    else
      Log::warning("Application: setting '" + v.memberName() + "' is not a text, number or true/false; skipped");
  }
  return out;
}

bool LocalApplicationServices::launchWithXdgOpen(const std::string& address) {
  // Everything exec needs is made before fork: after it, the child only calls exec and _exit.
  std::string program = "xdg-open";
  // A copy is needed because execvp takes pointers to writable characters, which the const
  // parameter cannot give.
  std::string argument = address;
  std::vector<char*> argv{program.data(), argument.data(), nullptr};
  const pid_t child = ::fork();
  if (child < 0) {
    Log::error("Application: cannot start xdg-open (fork failed)");
    return false;
  }
  if (child == 0) {
    // The child starts the opener and leaves at once, so the opener is never our zombie.
    const pid_t opener = ::fork();
    if (opener == 0) {
      ::execvp(argv[0], argv.data());
      ::_exit(127);
    }
    ::_exit(opener < 0 ? 1 : 0);
  }
  // Waits just for the middle child, which exits at once, so the game is not held up while the
  // opener runs. A signal can interrupt waitpid, hence the retry on EINTR.
  int status = 0;
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR) return false;
  // Status 0 says that the second fork worked, not that the address was opened: the exit code 127
  // of a failed exec goes to nobody here.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string LocalApplicationServices::setting(const std::string& name) const {
  if (auto it = settings_.find(name); it != settings_.end()) return it->second;
  Log::warning("Application: no setting '" + name + "' in settings.json");
  return {};
}

// Unlike setting(), this logs nothing, and it treats a setting that is present but empty as
// missing.
std::string LocalApplicationServices::settingOr(const std::string& name, const std::string& fallback) const {
  auto it = settings_.find(name);
  return it != settings_.end() && !it->second.empty() ? it->second : fallback;
}

bool LocalApplicationServices::openAddress(const std::string& address) {
  if (!isOpenableAddress(address)) {
    Log::error("Application: refusing to open '" + address + "': only http, https and mailto addresses are opened");
    return false;
  }
  Log::info("Application: opening " + address);
  // An empty launcher counts as a failed launch; calling an empty std::function would throw.
  if (!launcher_ || !launcher_(address)) {
    Log::error("Application: could not open " + address);
    return false;
  }
  return true;
}

// Just records the request, which quitRequested() reports. Repeated calls are harmless and log
// once.
void LocalApplicationServices::quit() {
  if (!quitRequested_) Log::info("Application: quit requested");
  quitRequested_ = true;
}

std::string LocalApplicationServices::version() const { return settingOr("version", "0.0.0"); }
std::string LocalApplicationServices::identifier() const { return settingOr("applicationId", "zestoria"); }
std::string LocalApplicationServices::productName() const { return settingOr("productName", "Zestoria"); }

bool LocalApplicationServices::isNetworkReachable() const {
  auto it = settings_.find("networkReachable");
  return it != settings_.end() && it->second == "true";
}

void LocalApplicationServices::fetchText(const std::string& address, TextFetched done) {
  // The desktop never goes online: the address's last path segment names a file in the assets'
  // "offline" folder. A name that could leave that folder is refused.
  const size_t slash = address.find_last_of('/');
  // For example "news/today.txt" gives "today.txt", and an address without a slash is used whole.
  // One that ends in a slash gives an empty name, which is refused below.
  const std::string file = slash == std::string::npos ? address : address.substr(slash + 1);
  std::optional<std::string> text;
  if (file.empty() || file == "." || file == ".." || file.find('\\') != std::string::npos) {
    Log::error("Application: no offline file for '" + address + "'; the fetch fails.");
  } else {
    text = Resources::loadText("offline/" + file);
  }
  // Posted for failures too, so the callback does not run inside fetchText() and a caller can rely
  // on one order of events. An absent text tells it that the fetch failed. The lambda is mutable
  // so that the text can be moved out.
  MainThreadQueue::post([done = std::move(done), text = std::move(text)]() mutable {
    if (done) done(std::move(text));
  });
}

// A new toast replaces the current one and restarts the countdown; an empty text takes the toast
// down.
void LocalApplicationServices::showToast(const std::string& text) {
  toast_ = text;
  toastLeft_ = text.empty() ? 0 : secondsToTicks(kToastSeconds);
}

void LocalApplicationServices::showExitDialog() { exitDialog_ = true; }

void LocalApplicationServices::answerExitDialog(bool leave) {
  // An answer with no dialog showing is ignored, so a late or repeated one cannot quit the game.
  if (!exitDialog_) return;
  exitDialog_ = false;
  if (leave) quit();
}

void LocalApplicationServices::update(double unscaledSeconds) {
  // Written as !(x > 0) so that NaN is turned away together with zero and negative steps; infinity
  // is caught by isfinite before the conversion to ticks.
  if (toast_.empty() || !(unscaledSeconds > 0) || !std::isfinite(unscaledSeconds)) return;
  toastLeft_ -= secondsToTicks(unscaledSeconds);
  if (toastLeft_ <= 0) {
    toast_.clear();
    toastLeft_ = 0;
  }
}

}  // namespace zestoria
