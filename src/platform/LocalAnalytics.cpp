/*
 * Turns each event into one compact line of JSON and appends it to the log file. The three
 * logEvent forms differ just in the keys they set; the ordered JSON type writes those keys in the
 * order given, and all three end in append(). The file is opened by the first event rather than by
 * the constructor.
 */
#include "platform/LocalAnalytics.h"

#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace zestoria {
namespace {
using Json = nlohmann::ordered_json;

// Event texts come from the game and may hold anything; invalid UTF-8 is replaced, never thrown on.
std::string line(const Json& event) { return event.dump(-1, ' ', false, Json::error_handler_t::replace); }
}  // namespace

LocalAnalytics::LocalAnalytics(std::filesystem::path file) : file_(std::move(file)) {}

void LocalAnalytics::logEvent(const std::string& name) { append(line(Json{{"name", name}})); }

void LocalAnalytics::logEvent(const std::string& name, const std::string& parameter, const std::string& value) {
  append(line(Json{{"name", name}, {"parameter", parameter}, {"value", value}}));
}

void LocalAnalytics::logEvent(const std::string& name, const std::string& parameter, int64_t value) {
  append(line(Json{{"name", name}, {"parameter", parameter}, {"value", value}}));
}

void LocalAnalytics::append(const std::string& text) {
  // The first failure sets this flag for the object's lifetime, so later events are dropped
  // without another error line.
  if (failed_) return;
  if (!out_.is_open()) {
    // The error code is not looked at: a folder that could not be made shows up as a failed open
    // below.
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    out_.open(file_, std::ios::app | std::ios::binary);
    if (!out_) {
      failed_ = true;
      Log::error(str("Analytics: cannot write ", file_.string(), "; events are not kept"));
      return;
    }
  }
  out_ << text << '\n';
  out_.flush();
  if (!out_) {
    failed_ = true;
    Log::error(str("Analytics: writing ", file_.string(), " failed; events are not kept"));
  }
}

}  // namespace zestoria
