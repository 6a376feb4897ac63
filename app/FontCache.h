#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Text.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace zestoria {

// Fonts and the textures drawn with them. Labels use DejaVu Sans, Noto Sans CJK for Japanese and
// Korean and a Thai font from fonts-thai-tlwg, picked by the characters of the string; sprites use
// Noto Color Emoji, a bitmap font that only has its one size (109). Textures are white and are
// tinted when drawn, so a colour tween does not make new ones. Emoji glyphs are kept for the run;
// label textures go once they have not been drawn for a while.
class FontCache {
 public:
  enum class Script { Latin, Japanese, Korean, Thai };
  static constexpr int kEmojiSize = 109;
  static constexpr int kForgetAfterFrames = 120;

  struct Label {
    SDL_Texture* fill = nullptr;
    SDL_Texture* outline = nullptr;  // drawn under the fill, offset by -outlinePx
    int width = 0, height = 0;       // of the fill, in pixels
    int outlinePx = 0;
  };

  explicit FontCache(SDL_Renderer* renderer);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The script whose font draws this UTF-8 string: Thai, Korean or Japanese when it holds any of
  // their letters (in that order), else Latin.
  static Script scriptOf(const std::string& utf8);

  // The characters of a UTF-8 string that the font of its script lacks, which would be drawn as
  // empty boxes; empty when the font draws all of them. Needs no renderer.
  std::vector<char32_t> missingGlyphs(const std::string& utf8);

  // The glyph of an emoji sprite as a texture at its native size, or null (logged once) when no font
  // can draw it. Symbols missing from the emoji font come from the label font.
  SDL_Texture* glyph(const std::string& emoji);

  // The text at a pixel size, wrapped at wrapWidthPx (0: only at line breaks), its lines aligned as
  // the label's alignment says. Null for empty text or without a usable font.
  const Label* label(const std::string& text, int pixelSize, int wrapWidthPx, TextAlign align, int outlinePx);
  // The largest size from maxSize down to minSize at which the text fits the box; minSize when none
  // does. Remembered, since finding it renders the text a few times.
  int bestFitSize(const std::string& text, int maxSize, int minSize, int boxWidthPx, int boxHeightPx);

  // Called once per drawn frame: forgets labels not drawn for kForgetAfterFrames frames.
  void endFrame();
  size_t labelCount() const { return labels_.size(); }

 private:
  TTF_Font* fontFor(Script script, int pixelSize);
  TTF_Font* openScript(Script script);
  struct Entry {
    Label label;
    uint64_t lastUsed = 0;
  };
  void release(Entry& e);

  SDL_Renderer* renderer_;
  TTF_Font* emoji_ = nullptr;
  TTF_Font* scripts_[4] = {nullptr, nullptr, nullptr, nullptr};
  bool tried_[4] = {false, false, false, false};
  bool ownsTtf_ = false;
  std::unordered_map<std::string, SDL_Texture*> glyphs_;  // null: could not be drawn (reported)
  std::unordered_map<std::string, Entry> labels_;
  std::unordered_map<std::string, int> fits_;
  uint64_t frame_ = 0;
};

}  // namespace zestoria
