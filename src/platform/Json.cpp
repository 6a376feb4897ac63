/*
 * Wraps an nlohmann ordered_json tree behind untyped pointers and gives two ways to walk it:
 * JsonNode shares ownership of the document, JsonView borrows it. Both step down through the same
 * helpers, which accept null and answer with null or an empty result, so a chain of lookups
 * through a missing member ends in an invalid node without a check at each step. A step records
 * one bit, by name or by position, and no text. path() later searches the tree for the node's
 * address and spells the route from those bits.
 */
#include "platform/Json.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace zestoria {
namespace {
using Doc = nlohmann::ordered_json;
// The void pointers kept by nodes and views point to Doc values, which keeps the library out of
// the header.
const Doc* cast(const void* p) { return static_cast<const Doc*>(p); }
const std::string& emptyName() {
  static const std::string s;
  return s;
}

size_t countOf(const void* node) {
  if (!node) return 0;
  const Doc& d = *cast(node);
  // The library reports size 1 for a number or text, so other kinds are ruled out before asking.
  return (d.is_array() || d.is_object()) ? d.size() : 0;
}

// Element or member `index` of node, with the member's key (null for an array element).
const Doc* elementAt(const void* node, size_t index, const std::string** key) {
  *key = nullptr;
  if (!node) return nullptr;
  const Doc& d = *cast(node);
  if (d.is_array()) return index < d.size() ? &d[index] : nullptr;
  if (!d.is_object()) return nullptr;
  const auto& members = d.get_ref<const Doc::object_t&>();  // a vector in document order
  if (index >= members.size()) return nullptr;
  const auto& member = *(members.begin() + static_cast<std::ptrdiff_t>(index));
  *key = &member.first;
  return &member.second;
}

// The member called name, searched from position `from` on and then from the start; object keys
// are unique in the document, so the first equal key is the member.
const Doc* memberOf(const void* node, std::string_view name, size_t& from, const std::string** key) {
  *key = nullptr;
  if (!node || !cast(node)->is_object()) return nullptr;
  const auto& members = cast(node)->get_ref<const Doc::object_t&>();
  const size_t n = members.size();
  // With members a, b, c and from at 2, looking for a tries c, then wraps to a and leaves from at
  // 1. A miss leaves from unchanged.
  for (size_t tried = 0, i = from < n ? from : 0; tried < n; ++tried, i = i + 1 < n ? i + 1 : 0) {
    const auto& member = *(members.begin() + static_cast<std::ptrdiff_t>(i));
    if (member.first != name) continue;
    from = i + 1;
    *key = &member.first;
    return &member.second;
  }
  return nullptr;
}

std::optional<int32_t> intOf(const void* node) {
  if (!node) return std::nullopt;
  const Doc& d = *cast(node);
  // Unsigned first: the library counts an unsigned number as an integer too.
  if (const auto* v = d.get_ptr<const Doc::number_unsigned_t*>()) {
    // 2147483647 passes and 2147483648 gives nothing, where a plain cast would change the value.
    if (*v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(*v);
  }
  if (const auto* v = d.get_ptr<const Doc::number_integer_t*>()) {
    // Negative numbers from the parser arrive here; -2147483648 is the lowest accepted.
    if (*v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(*v);
  }
  return std::nullopt;  // floats (3.0, 3e0), texts ("3"), booleans and the rest are not integers
}

const std::string* textOf(const void* node) { return node ? cast(node)->get_ptr<const Doc::string_t*>() : nullptr; }
}  // namespace

bool JsonNode::isObject() const { return node_ && cast(node_)->is_object(); }
bool JsonNode::isArray() const { return node_ && cast(node_)->is_array(); }
bool JsonNode::isString() const { return node_ && cast(node_)->is_string(); }
bool JsonNode::isNumber() const { return node_ && cast(node_)->is_number(); }
bool JsonNode::isNull() const { return node_ && cast(node_)->is_null(); }

size_t JsonNode::count() const { return countOf(node_); }

const std::string& JsonNode::memberName() const { return name_ ? *name_ : emptyName(); }

JsonNode JsonNode::step(const void* node, const std::string* name, bool byName) const {
  // From the root, at(0) then member("x") gives depth 2 and bits 10 in binary: bit 0 clear for the
  // position, bit 1 set for the name. The 64th step still fits, as bit 63.
  if (depth_ < kRouteBits)
    return JsonNode(*this, node, name, byName_ | (uint64_t{byName} << depth_), depth_ + 1, anchor_);
  // Deeper than a route holds: this node's path becomes the new starting point.
  auto anchor = std::make_shared<const Anchor>(Anchor{node_, path()});
  // The count restarts at 1 because this step is the first below the anchor, and its kind goes
  // into bit 0.
  return JsonNode(*this, node, name, uint64_t{byName}, 1, std::move(anchor));
}

JsonNode JsonNode::at(size_t index) const {
  const std::string* key = nullptr;
  const Doc* target = elementAt(node_, index, &key);
  return target ? step(target, key, false) : JsonNode();
}

JsonNode JsonNode::member(std::string_view name) const {
  size_t from = 0;
  return member(name, from);
}

JsonNode JsonNode::member(std::string_view name, size_t& from) const {
  const std::string* key = nullptr;
  const Doc* target = memberOf(node_, name, from, &key);
  return target ? step(target, key, true) : JsonNode();
}

namespace {
// Writes the steps from `from` down to `target`, `depth` levels below, into `out`; false when the
// target is not there. A node lives at one place of the tree, so the first hit is the route.
bool writeRoute(const Doc& from, const void* target, unsigned depth, uint64_t byName, unsigned level,
                std::string& out) {
  // Compared by address, since equal values may occur in several places.
  if (level == depth) return &from == target;
  const size_t mark = out.size();
  const bool named = (byName >> level) & 1;
  if (from.is_array()) {
    for (size_t i = 0; i < from.size(); ++i) {
      out += "[" + std::to_string(i) + "]";
      if (writeRoute(from[i], target, depth, byName, level + 1, out)) return true;
      // Drops the text of the failed branch before the next sibling is tried.
      out.resize(mark);
    }
  } else if (from.is_object()) {
    size_t i = 0;
    for (const auto& member : from.get_ref<const Doc::object_t&>()) {
      // A member reached by position is written as its index, even though it has a name.
      if (named) out += "." + member.first;
      else out += "[" + std::to_string(i) + "]";
      if (writeRoute(member.second, target, depth, byName, level + 1, out)) return true;
      out.resize(mark);
      ++i;
    }
  }
  return false;
}
}  // namespace

std::string JsonNode::path() const {
  if (!node_) return {};
  std::string out = anchor_ ? anchor_->path : std::string();
  // The anchor's path already covers the levels above it, so the search starts at its node and
  // depth_ counts from there.
  const void* from = anchor_ ? anchor_->node : doc_.get();
  writeRoute(*cast(from), node_, depth_, byName_, 0, out);
  return out;
}

std::optional<int32_t> JsonNode::asInt() const { return intOf(node_); }

std::optional<double> JsonNode::asDouble() const {
  // Integers qualify too: 3 reads as 3.0.
  if (!node_ || !cast(node_)->is_number()) return std::nullopt;
  return cast(node_)->get<double>();
}

std::optional<std::string> JsonNode::asText() const {
  if (const std::string* v = textOf(node_)) return *v;
  return std::nullopt;
}

const std::string* JsonNode::textInPlace() const { return textOf(node_); }

std::optional<bool> JsonNode::asBool() const {
  if (!node_ || !cast(node_)->is_boolean()) return std::nullopt;
  return cast(node_)->get<bool>();
}

std::optional<JsonDocument> JsonDocument::parse(std::string_view text, const std::string& sourceName) {
  // The last argument turns parse exceptions off, so malformed text yields a discarded value to
  // test for.
  auto doc = std::make_shared<Doc>(Doc::parse(text.begin(), text.end(), nullptr, false));
  if (doc->is_discarded()) {
    Log::error(str("JSON: ", sourceName, " is not valid JSON."));
    return std::nullopt;
  }
  JsonDocument out;
  // The shared pointer keeps the deleter for Doc, so the tree is still destroyed as a Doc through
  // the void pointer.
  out.doc_ = std::static_pointer_cast<const void>(std::shared_ptr<const Doc>(doc));
  return out;
}

bool JsonView::isObject() const { return node_ && cast(node_)->is_object(); }
bool JsonView::isArray() const { return node_ && cast(node_)->is_array(); }
size_t JsonView::count() const { return countOf(node_); }
std::optional<int32_t> JsonView::asInt() const { return intOf(node_); }
const std::string* JsonView::textInPlace() const { return textOf(node_); }

JsonView JsonView::step(const void* node, bool byName) const {
  JsonView out = *this;
  out.node_ = node;
  // Shifting a 64-bit value by 64 or more is undefined, so deeper steps leave the bits alone and
  // just raise depth_, which path() checks.
  out.byName_ = depth_ < kRouteBits ? byName_ | (uint64_t{byName} << depth_) : byName_;
  out.depth_ = depth_ + 1;
  return out;
}

JsonView JsonView::at(size_t index) const {
  const std::string* key = nullptr;
  const Doc* target = elementAt(node_, index, &key);
  return target ? step(target, false) : JsonView();
}

JsonView JsonView::member(std::string_view name) const {
  size_t from = 0;
  return member(name, from);
}

JsonView JsonView::member(std::string_view name, size_t& from) const {
  const std::string* key = nullptr;
  const Doc* target = memberOf(node_, name, from, &key);
  return target ? step(target, true) : JsonView();
}

std::string JsonView::path() const {
  if (!node_) return {};
  // At depth 64 each step still has its bit; from 65 on the kinds of the last steps are not
  // recorded.
  if (depth_ > kRouteBits) return str("(", depth_, " steps below the root)");
  std::string out;
  writeRoute(*cast(root_), node_, depth_, byName_, 0, out);
  return out;
}

JsonNode JsonDocument::root() const {
  if (!doc_) return {};
  JsonNode root;
  root.doc_ = doc_;
  root.node_ = doc_.get();
  return root;
}

JsonView JsonDocument::rootView() const {
  JsonView root;
  if (!doc_) return root;
  root.root_ = doc_.get();
  root.node_ = doc_.get();
  return root;
}

}  // namespace zestoria
