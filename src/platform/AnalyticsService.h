#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace zestoria {

// Outside analytics: events by name with no parameter, or one text or integer parameter.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void logEvent(const std::string& name) = 0;
  virtual void logEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
  virtual void logEvent(const std::string& name, const std::string& parameter, int64_t value) = 0;
};

// Test backend: keeps every event in order.
class RecordingAnalytics final : public AnalyticsService {
 public:
  struct Event {
    std::string name;
    std::string parameter;                              // empty when the event has none
    std::variant<std::monostate, std::string, int64_t> value;
    friend bool operator==(const Event&, const Event&) = default;
  };
  void logEvent(const std::string& name) override { events.push_back({name, {}, {}}); }
  void logEvent(const std::string& name, const std::string& p, const std::string& v) override {
    events.push_back({name, p, v});
  }
  void logEvent(const std::string& name, const std::string& p, int64_t v) override { events.push_back({name, p, v}); }
  std::vector<Event> events;
};

}  // namespace zestoria
