/*
 * Writes each log line to stderr and to an optional sink. LogCapture uses that sink to collect
 * lines. All state is shared by the program and unlocked.
 */
#include "platform/Log.h"

#include <cstdio>

namespace zestoria {
namespace {
bool gQuiet = false;
// Created on first use, so logging works even while other static objects are being constructed.
Log::Sink& sink() {
  static Log::Sink s;
  return s;
}
LogCapture*& activeCapture() {
  static LogCapture* c = nullptr;
  return c;
}
}  // namespace

void Log::write(Level level, const std::string& line) {
  if (!gQuiet) {
    const char* tag = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
    std::fprintf(stderr, "[%s] %s\n", tag, line.c_str());
  }
  if (sink()) sink()(level, line);
}

void Log::setQuiet(bool quiet) { gQuiet = quiet; }
void Log::setSink(Sink s) { sink() = std::move(s); }

LogCapture::LogCapture() {
  // The newest capture receives all lines and replaces any sink set before; its destructor leaves
  // no sink.
  activeCapture() = this;
  Log::setSink([](Log::Level, const std::string& line) {
    if (activeCapture()) activeCapture()->lines_.push_back(line);
  });
}

LogCapture::~LogCapture() {
  activeCapture() = nullptr;
  Log::setSink(nullptr);
}

bool LogCapture::contains(const std::string& fragment) const {
  for (const auto& l : lines_)
    if (l.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace zestoria
