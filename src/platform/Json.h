#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zestoria {

// A read-only JSON document. Object members keep the order of the text, because level data is
// addressed by position. Integer reads are strict: 3 is an integer; 3.0, 3e0 and "3" are not.
class JsonNode {
 public:
  JsonNode() = default;

  bool valid() const { return node_ != nullptr; }
  bool isObject() const;
  bool isArray() const;
  bool isString() const;
  bool isNumber() const;
  bool isNull() const;

  // Elements of an array, or members of an object, in document order. 0 for anything else.
  size_t count() const;
  // Element or member by position; an invalid node when out of range.
  JsonNode at(size_t index) const;
  // The name of the member reached by at() on an object; empty otherwise.
  const std::string& memberName() const { return name_; }
  // Member by exact name; an invalid node when absent or when this is not an object.
  JsonNode member(std::string_view name) const;
  bool hasMember(std::string_view name) const { return member(name).valid(); }

  std::optional<int32_t> asInt() const;
  std::optional<double> asDouble() const;
  std::optional<std::string> asText() const;
  std::optional<bool> asBool() const;

  // Where this node is, for log lines: "[0][82][1][0].Customers".
  const std::string& path() const { return path_; }

 private:
  friend class JsonDocument;
  JsonNode(std::shared_ptr<const void> doc, const void* node, std::string path, std::string name = {})
      : doc_(std::move(doc)), node_(node), path_(std::move(path)), name_(std::move(name)) {}
  std::shared_ptr<const void> doc_;  // keeps the document alive while a node is held
  const void* node_ = nullptr;
  std::string path_;
  std::string name_;
};

class JsonDocument {
 public:
  // Parses text; on failure returns nothing and logs the reason with the source name.
  static std::optional<JsonDocument> parse(std::string_view text, const std::string& sourceName = "json");
  JsonNode root() const;

 private:
  std::shared_ptr<const void> doc_;
};

}  // namespace zestoria
