#pragma once
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zestoria {

// One download by address, polled once a frame. progress() runs from 0 to 1; when done, either
// error() is empty and bytes() holds the whole answer, or error() says what went wrong.
class DownloadRequest {
 public:
  bool isDone() const { return done_; }
  float progress() const { return progress_; }
  const std::string& error() const { return error_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }

  // The backend's side.
  void setProgress(float p) { progress_ = p < 0 ? 0 : (p > 1 ? 1 : p); }
  void succeed(std::vector<uint8_t> bytes) {
    bytes_ = std::move(bytes);
    progress_ = 1;
    done_ = true;
  }
  void fail(std::string error) {
    error_ = error.empty() ? "download failed" : std::move(error);
    done_ = true;
  }

 private:
  bool done_ = false;
  float progress_ = 0;
  std::string error_;
  std::vector<uint8_t> bytes_;
};

// Where downloads come from. The game asks only for addresses under the configured content source
// (isUnderSource); nothing reaches the network unless a backend that does is installed, and the
// shipped ones never do. An empty address is answered with an error.
class DownloadService {
 public:
  virtual ~DownloadService() = default;
  virtual std::shared_ptr<DownloadRequest> get(const std::string& address) = 0;
  virtual bool isUnderSource(const std::string& address) const = 0;
};

// Test backend: every request waits until the test answers it (progress, bytes, an error).
//   calls: "get <address>"
class ScriptedDownloads final : public DownloadService {
 public:
  std::shared_ptr<DownloadRequest> get(const std::string& address) override;
  bool isUnderSource(const std::string& address) const override;

  // The oldest request not yet answered, or null.
  std::shared_ptr<DownloadRequest> pending();
  std::string pendingAddress() const;
  bool answer(std::vector<uint8_t> bytes);
  bool answerText(const std::string& text) { return answer(std::vector<uint8_t>(text.begin(), text.end())); }
  bool answerError(const std::string& error);
  // Drops every request not yet answered (their callers have stopped watching them).
  void forgetPending() { pending_.clear(); }

  std::string source = "https://content.test/";
  std::vector<std::string> calls;

 private:
  struct Pending {
    std::string address;
    std::shared_ptr<DownloadRequest> request;
  };
  std::deque<Pending> pending_;
};

// The desktop backend: addresses "file://<content folder>/<relative path>" are read from the local
// content folder (the "contentSource" setting; empty means no source, and every request fails).
// The answer comes at the next poll; anything else, and any path that climbs out of the folder, is
// refused with an error. It never opens a connection.
class LocalDownloads final : public DownloadService {
 public:
  explicit LocalDownloads(std::filesystem::path contentFolder);
  std::shared_ptr<DownloadRequest> get(const std::string& address) override;
  bool isUnderSource(const std::string& address) const override;
  // The address that serves a file of the folder ("file:///abs/folder/seafood.bundle").
  std::string addressOf(const std::string& relative) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace zestoria
