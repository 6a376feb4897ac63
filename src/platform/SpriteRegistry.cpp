/*
 * Keeps one table of sprites for the whole process, filled from JSON the first time a lookup or a
 * define needs it. Malformed entries are logged and skipped, so one bad entry does not cost the
 * others. A name that is not in the table gets a shared magenta placeholder.
 */
#include "platform/SpriteRegistry.h"

#include <set>

#include "platform/Log.h"
#include "platform/Resources.h"

namespace zestoria {
namespace {
struct State {
  bool loaded = false;
  std::map<std::string, SpriteInfo> sprites;
  // Names already logged as missing, so a lookup repeated every frame logs once.
  std::set<std::string> reported;
};
State& state() {
  static State s;
  return s;
}
const SpriteInfo& placeholder() {
  static const SpriteInfo p{SpriteKind::Placeholder, "", Color(1, 0, 1, 1), {100, 100}};
  return p;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// When this returns false, out may already hold a size or a kind, so the caller has to drop it. An
// emoji wins when an entry has both an emoji and a shape.
bool SpriteRegistry::parseSprite(const JsonNode& node, SpriteInfo& out) {
  if (!node.isObject()) return false;
  // Anything but a two-element array is ignored and leaves the default size, while a negative or
  // non-numeric element rejects the whole sprite.
  if (auto size = node.member("size"); size.isArray() && size.count() == 2) {
    auto w = size.at(0).asDouble(), h = size.at(1).asDouble();
    if (!w || !h || *w < 0 || *h < 0) return false;
    out.size = {static_cast<float>(*w), static_cast<float>(*h)};
  }
  if (auto emoji = node.member("emoji").asText()) {
    out.kind = SpriteKind::Emoji;
    out.glyph = *emoji;
    if (auto tint = node.member("tint").asText())
      if (!SpriteRegistry::parseColor(*tint, out.color)) return false;
    return true;
  }
  auto shape = node.member("shape").asText();
  if (!shape) return false;
  if (*shape == "rect") out.kind = SpriteKind::Rect;
  else if (*shape == "roundrect") out.kind = SpriteKind::RoundRect;
  else if (*shape == "circle") out.kind = SpriteKind::Circle;
  else if (*shape == "ring") out.kind = SpriteKind::Ring;
  else return false;
  if (auto color = node.member("color").asText())
    if (!SpriteRegistry::parseColor(*color, out.color)) return false;
  return true;
}

// Reads hex pairs: "#FF8000" gives 255, 128 and 0, and alpha stays 255 because no fourth pair is
// present. The result is written only on success.
bool SpriteRegistry::parseColor(const std::string& t, Color& out) {
  if ((t.size() != 7 && t.size() != 9) || t[0] != '#') return false;
  int v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < (t.size() - 1) / 2; ++i) {
    const int hi = hexDigit(t[1 + 2 * i]), lo = hexDigit(t[2 + 2 * i]);
    if (hi < 0 || lo < 0) return false;
    v[i] = hi * 16 + lo;
  }
  out = Color(v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f);
  return true;
}

void SpriteRegistry::ensureLoaded() {
  State& s = state();
  if (s.loaded) return;
  // Set before reading, so a failed load is not tried and logged again at each lookup; reset()
  // allows another try.
  s.loaded = true;
  auto doc = Resources::loadJson("sprites");
  if (!doc) return;  // logged by the loader; every sprite draws as the placeholder
  JsonNode root = doc->root();
  if (!root.isObject()) {
    Log::error("Sprites: sprites.json must be one object of sprite name -> description.");
    return;
  }
  for (size_t i = 0; i < root.count(); ++i) {
    JsonNode entry = root.at(i);
    SpriteInfo info;
    if (!parseSprite(entry, info)) {
      Log::error(str("Sprites: entry '", entry.memberName(), "' is malformed; it draws as the placeholder."));
      continue;
    }
    s.sprites.emplace(entry.memberName(), std::move(info));
  }
}

// Map nodes do not move, so the returned reference survives later additions, but not reset().
const SpriteInfo& SpriteRegistry::find(const std::string& name) {
  ensureLoaded();
  State& s = state();
  auto it = s.sprites.find(name);
  if (it != s.sprites.end()) return it->second;
  if (!name.empty() && s.reported.insert(name).second) Log::error(str("Sprites: no sprite named '", name, "'."));
  return placeholder();
}

bool SpriteRegistry::contains(const std::string& name) {
  ensureLoaded();
  return state().sprites.count(name) != 0;
}

void SpriteRegistry::define(const std::string& name, SpriteInfo info) {
  ensureLoaded();
  state().sprites[name] = std::move(info);
}

void SpriteRegistry::reset() { state() = State{}; }

}  // namespace zestoria
