/*
 * Answers download requests by address through two backends that share one path rule,
 * plainRelative. get() hands back a DownloadRequest in every case, and a refusal is a request
 * already finished with an error, so callers poll one kind of result. The scripted backend queues
 * requests and completes them oldest first when a test answers. The local one reads the file
 * inside get() and returns the request already done.
 */
#include "platform/Downloads.h"

#include <fstream>
#include <iterator>

#include "platform/Log.h"

namespace zestoria {
namespace fs = std::filesystem;

namespace {
std::shared_ptr<DownloadRequest> failed(const std::string& why) {
  auto request = std::make_shared<DownloadRequest>();
  request->fail(why);
  return request;
}

// A relative path that stays inside its folder: no "..", ".", empty step, backslash or encoded
// separator.
bool plainRelative(const std::string& rel) {
  if (rel.empty() || rel.find('\\') != std::string::npos || rel.find('%') != std::string::npos ||
      rel.find('\0') != std::string::npos)
    return false;
  // Checks the path one step at a time: "a/b.bin" gives "a" and "b.bin" and passes, while "a//b"
  // and "a/" each give an empty step and fail.
  size_t start = 0;
  while (true) {
    const size_t slash = rel.find('/', start);
    const std::string step = rel.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (step.empty() || step == "." || step == "..") return false;
    if (slash == std::string::npos) return true;
    start = slash + 1;
  }
}
}  // namespace

// ---- Scripted

std::shared_ptr<DownloadRequest> ScriptedDownloads::get(const std::string& address) {
  // Logged before the empty check, so a refused call shows up in calls too.
  calls.push_back("get " + address);
  if (address.empty()) return failed("no address");
  auto request = std::make_shared<DownloadRequest>();
  pending_.push_back({address, request});
  return request;
}

bool ScriptedDownloads::isUnderSource(const std::string& address) const {
  if (source.empty() || address.size() <= source.size() || address.compare(0, source.size(), source) != 0)
    return false;
  // The query is cut before the path is judged: with the default source, "a.bin?v=../2" is checked
  // as "a.bin". get() does not consult this method, so a test can queue an address outside the
  // source.
  std::string rel = address.substr(source.size());
  if (auto q = rel.find('?'); q != std::string::npos) rel.resize(q);
  return plainRelative(rel);
}

std::shared_ptr<DownloadRequest> ScriptedDownloads::pending() {
  return pending_.empty() ? nullptr : pending_.front().request;
}

std::string ScriptedDownloads::pendingAddress() const { return pending_.empty() ? "" : pending_.front().address; }

bool ScriptedDownloads::answer(std::vector<uint8_t> bytes) {
  if (pending_.empty()) return false;
  pending_.front().request->succeed(std::move(bytes));
  pending_.pop_front();
  return true;
}

bool ScriptedDownloads::answerError(const std::string& error) {
  if (pending_.empty()) return false;
  pending_.front().request->fail(error);
  pending_.pop_front();
  return true;
}

// ---- Local content folder

LocalDownloads::LocalDownloads(fs::path contentFolder) : folder_(std::move(contentFolder)) {
  std::error_code ec;
  // The error_code form returns an empty path on failure, which then counts as no source.
  if (!folder_.empty() && folder_.is_relative()) folder_ = fs::absolute(folder_, ec);
  if (!folder_.empty()) folder_ = folder_.lexically_normal();
}

std::string LocalDownloads::addressOf(const std::string& relative) const {
  std::string base = folder_.generic_string();
  if (!base.empty() && base.back() == '/') base.pop_back();
  return "file://" + base + "/" + relative;
}

bool LocalDownloads::isUnderSource(const std::string& address) const {
  if (folder_.empty()) return false;
  // The prefix ends in '/', so a sibling such as "/data2/x" does not pass for a file under
  // "/data".
  const std::string prefix = addressOf("");
  if (address.size() <= prefix.size() || address.compare(0, prefix.size(), prefix) != 0) return false;
  std::string rel = address.substr(prefix.size());
  if (auto q = rel.find('?'); q != std::string::npos) rel.resize(q);
  return plainRelative(rel);
}

std::shared_ptr<DownloadRequest> LocalDownloads::get(const std::string& address) {
  if (address.empty()) return failed("no address");
  if (!isUnderSource(address)) {
    Log::error("Downloads: refusing '" + address + "': not under the content source");
    return failed("not under the content source");
  }
  // isUnderSource has shown the address to be longer than the prefix. The query must be cut here
  // just as it is there, so that the path opened is the path checked.
  std::string rel = address.substr(addressOf("").size());
  if (auto q = rel.find('?'); q != std::string::npos) rel.resize(q);
  std::ifstream in(folder_ / rel, std::ios::binary);
  if (!in) return failed("no such file: " + rel);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return failed("cannot read " + rel);
  auto request = std::make_shared<DownloadRequest>();
  request->succeed(std::move(bytes));
  return request;
}

}  // namespace zestoria
