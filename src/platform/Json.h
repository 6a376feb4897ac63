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
  // The name of the member reached by at() or member() on an object; empty otherwise.
  const std::string& memberName() const;
  // Member by exact name; an invalid node when absent or when this is not an object.
  JsonNode member(std::string_view name) const;
  // The same, searching from position `from` on (then from the start): members read in the order
  // of the text cost one comparison each. `from` becomes the position after the member found.
  JsonNode member(std::string_view name, size_t& from) const;
  bool hasMember(std::string_view name) const { return member(name).valid(); }

  std::optional<int32_t> asInt() const;
  std::optional<double> asDouble() const;
  std::optional<std::string> asText() const;
  // The text inside the document, valid while the node is held; null for anything but a string.
  const std::string* textInPlace() const;
  std::optional<bool> asBool() const;

  // Where this node is, for log lines: "[0][82][1][0].Customers" (a step by position is "[i]", one
  // by name ".name"). Worked out only when asked, from the route the node was reached by: reading
  // a document costs no text per step.
  std::string path() const;

 private:
  friend class JsonDocument;
  // One step further down: its target node, member name (null for an array element) and kind.
  JsonNode step(const void* node, const std::string* name, bool byName) const;

  // Where a route starts when it does not start at the root: a far ancestor and its path.
  struct Anchor {
    const void* node;
    std::string path;
  };
  JsonNode(const JsonNode& parent, const void* node, const std::string* name, uint64_t byName, unsigned depth,
           std::shared_ptr<const Anchor> anchor)
      : doc_(parent.doc_), node_(node), name_(name), anchor_(std::move(anchor)), byName_(byName), depth_(depth) {}

  std::shared_ptr<const void> doc_;  // keeps the document alive while a node is held
  const void* node_ = nullptr;
  const std::string* name_ = nullptr;  // the member's key inside the document
  // The route: from the root (or `anchor_`) down `depth_` steps; bit i of `byName_` says step i
  // went by name.
  static constexpr unsigned kRouteBits = 64;
  std::shared_ptr<const Anchor> anchor_;
  uint64_t byName_ = 0;
  unsigned depth_ = 0;
};

// A node reached without sharing ownership of the document: stepping through it costs what a
// pointer does. Valid only while the JsonDocument it came from is alive; for hot walks over a
// document that its owner holds anyway. Its reads are the JsonNode ones.
class JsonView {
 public:
  JsonView() = default;

  bool valid() const { return node_ != nullptr; }
  bool isObject() const;
  bool isArray() const;
  size_t count() const;
  JsonView at(size_t index) const;
  JsonView member(std::string_view name) const;
  JsonView member(std::string_view name, size_t& from) const;
  std::optional<int32_t> asInt() const;
  const std::string* textInPlace() const;
  // As JsonNode::path(); a view more than 64 steps below the root gives only its depth.
  std::string path() const;

 private:
  friend class JsonDocument;
  JsonView step(const void* node, bool byName) const;

  static constexpr unsigned kRouteBits = 64;
  const void* root_ = nullptr;
  const void* node_ = nullptr;
  uint64_t byName_ = 0;
  unsigned depth_ = 0;
};

class JsonDocument {
 public:
  // Parses text; on failure returns nothing and logs the reason with the source name.
  static std::optional<JsonDocument> parse(std::string_view text, const std::string& sourceName = "json");
  JsonNode root() const;
  JsonView rootView() const;

 private:
  std::shared_ptr<const void> doc_;
};

}  // namespace zestoria
