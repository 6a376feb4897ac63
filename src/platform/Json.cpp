#include "platform/Json.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Log.h"

namespace zestoria {
namespace {
using Doc = nlohmann::ordered_json;
const Doc* cast(const void* p) { return static_cast<const Doc*>(p); }
const std::string& emptyName() {
  static const std::string s;
  return s;
}
}  // namespace

bool JsonNode::isObject() const { return node_ && cast(node_)->is_object(); }
bool JsonNode::isArray() const { return node_ && cast(node_)->is_array(); }
bool JsonNode::isString() const { return node_ && cast(node_)->is_string(); }
bool JsonNode::isNumber() const { return node_ && cast(node_)->is_number(); }
bool JsonNode::isNull() const { return node_ && cast(node_)->is_null(); }

size_t JsonNode::count() const {
  if (!node_) return 0;
  const Doc& d = *cast(node_);
  return (d.is_array() || d.is_object()) ? d.size() : 0;
}

const std::string& JsonNode::memberName() const { return name_ ? *name_ : emptyName(); }

JsonNode JsonNode::step(const void* node, const std::string* name, bool byName) const {
  if (depth_ < kRouteBits)
    return JsonNode(*this, node, name, byName_ | (uint64_t{byName} << depth_), depth_ + 1, anchor_);
  // Deeper than a route holds: this node's path becomes the new starting point.
  auto anchor = std::make_shared<const Anchor>(Anchor{node_, path()});
  return JsonNode(*this, node, name, uint64_t{byName}, 1, std::move(anchor));
}

JsonNode JsonNode::at(size_t index) const {
  if (!node_) return {};
  const Doc& d = *cast(node_);
  if (d.is_array()) {
    if (index >= d.size()) return {};
    return step(&d[index], nullptr, false);
  }
  if (d.is_object()) {
    const auto& members = d.get_ref<const Doc::object_t&>();  // a vector in document order
    if (index >= members.size()) return {};
    const auto& member = *(members.begin() + static_cast<std::ptrdiff_t>(index));
    return step(&member.second, &member.first, false);
  }
  return {};
}

JsonNode JsonNode::member(std::string_view name) const {
  if (!node_) return {};
  const Doc& d = *cast(node_);
  if (!d.is_object()) return {};
  // Object keys are unique in the document, so the first equal key is the member.
  for (const auto& member : d.get_ref<const Doc::object_t&>())
    if (member.first == name) return step(&member.second, &member.first, true);
  return {};
}

namespace {
// Writes the steps from `from` down to `target`, `depth` levels below, into `out`; false when the
// target is not there. A node lives at one place of the tree, so the first hit is the route.
bool writeRoute(const Doc& from, const void* target, unsigned depth, uint64_t byName, unsigned level,
                std::string& out) {
  if (level == depth) return &from == target;
  const size_t mark = out.size();
  const bool named = (byName >> level) & 1;
  if (from.is_array()) {
    for (size_t i = 0; i < from.size(); ++i) {
      out += "[" + std::to_string(i) + "]";
      if (writeRoute(from[i], target, depth, byName, level + 1, out)) return true;
      out.resize(mark);
    }
  } else if (from.is_object()) {
    size_t i = 0;
    for (const auto& member : from.get_ref<const Doc::object_t&>()) {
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
  const void* from = anchor_ ? anchor_->node : doc_.get();
  writeRoute(*cast(from), node_, depth_, byName_, 0, out);
  return out;
}

std::optional<int32_t> JsonNode::asInt() const {
  if (!node_) return std::nullopt;
  const Doc& d = *cast(node_);
  // Unsigned first: the library counts an unsigned number as an integer too.
  if (const auto* v = d.get_ptr<const Doc::number_unsigned_t*>()) {
    if (*v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(*v);
  }
  if (const auto* v = d.get_ptr<const Doc::number_integer_t*>()) {
    if (*v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(*v);
  }
  return std::nullopt;  // floats (3.0, 3e0), texts ("3"), booleans and the rest are not integers
}

std::optional<double> JsonNode::asDouble() const {
  if (!node_ || !cast(node_)->is_number()) return std::nullopt;
  return cast(node_)->get<double>();
}

std::optional<std::string> JsonNode::asText() const {
  if (!node_) return std::nullopt;
  if (const auto* v = cast(node_)->get_ptr<const Doc::string_t*>()) return *v;
  return std::nullopt;
}

std::optional<bool> JsonNode::asBool() const {
  if (!node_ || !cast(node_)->is_boolean()) return std::nullopt;
  return cast(node_)->get<bool>();
}

std::optional<JsonDocument> JsonDocument::parse(std::string_view text, const std::string& sourceName) {
  auto doc = std::make_shared<Doc>(Doc::parse(text.begin(), text.end(), nullptr, false));
  if (doc->is_discarded()) {
    Log::error(str("JSON: ", sourceName, " is not valid JSON."));
    return std::nullopt;
  }
  JsonDocument out;
  out.doc_ = std::static_pointer_cast<const void>(std::shared_ptr<const Doc>(doc));
  return out;
}

JsonNode JsonDocument::root() const {
  if (!doc_) return {};
  JsonNode root;
  root.doc_ = doc_;
  root.node_ = doc_.get();
  return root;
}

}  // namespace zestoria
