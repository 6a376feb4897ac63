/*
 * Records requests and updates plain state fields instead of acting on the platform, answering
 * from what the test has set. A text fetch has two halves: fetchText() queues the callback, and
 * finishFetch() later takes the oldest one and runs it.
 */
#include "platform/RecordingApplicationServices.h"

#include "platform/Log.h"

namespace zestoria {

std::string RecordingApplicationServices::setting(const std::string& name) const {
  if (auto it = settings.find(name); it != settings.end()) return it->second;
  Log::warning("Application: no setting '" + name + "'");
  return {};
}

bool RecordingApplicationServices::openAddress(const std::string& address) {
  if (!isOpenableAddress(address)) {
    // A refused address is added to calls but not to opened, so the two lists can differ.
    calls.push_back("refused " + address);
    Log::error("Application: refusing to open '" + address + "': only http, https and mailto addresses are opened");
    return false;
  }
  calls.push_back("open " + address);
  opened.push_back(address);
  return true;
}

void RecordingApplicationServices::quit() {
  calls.push_back("quit");
  quitWasRequested = true;
}

void RecordingApplicationServices::fetchText(const std::string& address, TextFetched done) {
  calls.push_back("fetch " + address);
  pendingFetches.push_back({address, std::move(done)});
}

bool RecordingApplicationServices::finishFetch(std::optional<std::string> text) {
  if (pendingFetches.empty()) return false;
  TextFetched done = std::move(pendingFetches.front().done);
  // The entry is removed before the callback runs, so a callback may start another fetch or finish
  // the next one without touching its own entry again.
  pendingFetches.erase(pendingFetches.begin());
  if (done) done(std::move(text));
  return true;
}

void RecordingApplicationServices::showToast(const std::string& text) {
  calls.push_back("toast " + text);
  toasts.push_back(text);
}

void RecordingApplicationServices::showExitDialog() {
  calls.push_back("exitDialog");
  // With no preset answer the dialog stays open. An answer of true leaves exitDialog and then quit
  // in calls; false just leaves the dialog closed.
  exitDialogOpen = !exitDialogAnswer.has_value();
  if (exitDialogAnswer.value_or(false)) quit();
}

void RecordingApplicationServices::setBusyIndicator(bool shown) {
  calls.push_back(str("busy ", shown ? 1 : 0));
  busyIndicatorShown = shown;
}

void RecordingApplicationServices::setRunInBackground(bool run) {
  calls.push_back(str("runInBackground ", run ? 1 : 0));
  runsInBackground = run;
}

}  // namespace zestoria
