#pragma once
#include <map>
#include <string>

#include "platform/Json.h"
#include "platform/Math.h"

namespace zestoria {

enum class SpriteKind { Emoji, Rect, RoundRect, Circle, Ring, Placeholder };

struct SpriteInfo {
  SpriteKind kind = SpriteKind::Placeholder;
  std::string glyph;            // the emoji, for Emoji sprites
  Color color = Color::white(); // tint of an emoji, colour of a shape
  Vec2 size{100, 100};          // native size in canvas units
};

// Sprites by name, read from assets/sprites.json on first use (format in docs/engine.md). An unknown
// name logs an error once and gives the placeholder.
class SpriteRegistry {
 public:
  static const SpriteInfo& find(const std::string& name);
  static bool contains(const std::string& name);
  // Adds or replaces a sprite (tests, and sprites made at run time).
  static void define(const std::string& name, SpriteInfo info);
  // Forgets everything; the file is read again on next use.
  static void reset();
  // Reads one sprite description in the format of assets/sprites.json; false when it is malformed.
  static bool parseSprite(const JsonNode& node, SpriteInfo& out);
  // Parses a colour "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
  static bool parseColor(const std::string& text, Color& out);

 private:
  static void ensureLoaded();
};

}  // namespace zestoria
