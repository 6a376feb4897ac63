#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace zestoria {

// Developer log. Lines go to stderr (and to an optional sink, which tests use to read them back).
class Log {
 public:
  enum class Level { Info, Warning, Error };

  static void info(const std::string& line) { write(Level::Info, line); }
  static void warning(const std::string& line) { write(Level::Warning, line); }
  static void error(const std::string& line) { write(Level::Error, line); }
  static void write(Level level, const std::string& line);

  // Quiet stops stderr output but keeps the sink; tests use it so expected errors do not clutter the run.
  static void setQuiet(bool quiet);
  using Sink = std::function<void(Level, const std::string&)>;
  static void setSink(Sink sink);
};

// Collects every log line while it lives; for tests that check a failure was reported.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(const std::string& fragment) const;
  void clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

// Builds a line from pieces of any streamable type: Log::error(str("bad level ", n)).
template <typename... Args>
std::string str(const Args&... args) {
  std::ostringstream out;
  (out << ... << args);
  return out.str();
}

}  // namespace zestoria
