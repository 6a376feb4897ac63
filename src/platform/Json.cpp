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

JsonNode JsonNode::at(size_t index) const {
  if (!node_) return {};
  const Doc& d = *cast(node_);
  if (d.is_array()) {
    if (index >= d.size()) return {};
    return JsonNode(doc_, &d[index], path_ + "[" + std::to_string(index) + "]");
  }
  if (d.is_object()) {
    if (index >= d.size()) return {};
    auto it = d.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(index));
    return JsonNode(doc_, &it.value(), path_ + "[" + std::to_string(index) + "]", it.key());
  }
  return {};
}

JsonNode JsonNode::member(std::string_view name) const {
  if (!node_) return {};
  const Doc& d = *cast(node_);
  if (!d.is_object()) return {};
  auto it = d.find(std::string(name));
  if (it == d.end()) return {};
  return JsonNode(doc_, &it.value(), path_ + "." + std::string(name), std::string(name));
}

std::optional<int32_t> JsonNode::asInt() const {
  if (!node_) return std::nullopt;
  const Doc& d = *cast(node_);
  if (d.is_number_integer() && !d.is_number_unsigned()) {
    const int64_t v = d.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(v);
  }
  if (d.is_number_unsigned()) {
    const uint64_t v = d.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
    return static_cast<int32_t>(v);
  }
  return std::nullopt;  // floats (3.0, 3e0), texts ("3"), booleans and the rest are not integers
}

std::optional<double> JsonNode::asDouble() const {
  if (!node_ || !cast(node_)->is_number()) return std::nullopt;
  return cast(node_)->get<double>();
}

std::optional<std::string> JsonNode::asText() const {
  if (!node_ || !cast(node_)->is_string()) return std::nullopt;
  return cast(node_)->get<std::string>();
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
  return JsonNode(doc_, doc_.get(), "", emptyName());
}

}  // namespace zestoria
