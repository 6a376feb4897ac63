/*
 * Turns strings into white textures through SDL_ttf and keeps them for later frames. A string is
 * decoded to code points, these choose a script, and the script's font, opened on first need, is
 * resized and renders the text to a surface that becomes a texture. Labels, glyphs and fitted
 * sizes each have their own map, and failures are remembered as well, so they are not tried and
 * logged in every frame. All sizes of a script share one font object, so its size, outline and
 * alignment are set again before it renders.
 */
#include "FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <vector>

#include "platform/Log.h"

namespace zestoria {
namespace {

struct FontFile {
  const char* path;
  int face;  // index inside a collection
};

// Bold reads better on the busy kitchen screens; the regular cut is the fallback.
const std::vector<FontFile>& candidates(FontCache::Script script) {
  static const std::vector<FontFile> latin = {{"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 0},
                                              {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}};
  static const std::vector<FontFile> japanese = {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0},
                                                 {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0}};
  // Japanese and Korean read the same collection files; only the face index, 0 or 1, tells them
  // apart.
  static const std::vector<FontFile> korean = {{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 1},
                                               {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 1}};
  static const std::vector<FontFile> thai = {{"/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf", 0},
                                             {"/usr/share/fonts/truetype/tlwg/Loma.ttf", 0},
                                             {"/usr/share/fonts/truetype/tlwg/Garuda.ttf", 0}};
  switch (script) {
    case FontCache::Script::Japanese: return japanese;
    case FontCache::Script::Korean: return korean;
    case FontCache::Script::Thai: return thai;
    case FontCache::Script::Latin: break;
  }
  return latin;
}
constexpr const char* kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
const char* scriptName(FontCache::Script s) {
  // Indexed by the enum's value, as are scripts_ and tried_, so a new script needs an entry in the
  // same order here and room in both arrays.
  static const char* names[] = {"Latin", "Japanese", "Korean", "Thai"};
  return names[static_cast<int>(s)];
}

// Decodes UTF-8; a malformed byte counts as one unknown character and decoding goes on.
std::vector<char32_t> codepoints(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow: 0x41 none, 0xC3 one, 0xE3 two, 0xF0 three. A
    // stray continuation byte gives -1, and a sequence cut off by the end of the string is refused
    // below before its missing bytes are read.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte: 5, 4 or 3 bits for 1, 2 or 3 following
    // bytes. For E3 81 82 that is 3, and two shifts by 6 bits then give 0x3042.
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(ok ? cp : 0xFFFD);
    // After a bad sequence only its first byte is skipped, so a valid character that starts inside
    // it is still decoded.
    i += ok ? extra + 1 : 1;
  }
  return out;
}

bool in(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

// Only the horizontal part matters to SDL_ttf, so the upper, middle and lower variants give the
// same value, and label() can share one texture between them.
int wrappedAlign(TextAlign a) {
  switch (a) {
    case TextAlign::UpperLeft:
    case TextAlign::MiddleLeft:
    case TextAlign::LowerLeft:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::UpperRight:
    case TextAlign::MiddleRight:
    case TextAlign::LowerRight:
      return TTF_WRAPPED_ALIGN_RIGHT;
    default:
      return TTF_WRAPPED_ALIGN_CENTER;
  }
}

// Takes over the surface and frees it even when no texture can be made. Null passes through, so
// the result of a failed render can be handed in directly.
SDL_Texture* toTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

constexpr SDL_Color kWhite{255, 255, 255, 255};
}  // namespace

// The cache stays usable when the library or the emoji font fails: the font pointers stay null and
// the drawing methods return null or use another font. ownsTtf_ is set only if the library was
// started here, so the destructor does not shut it down for another user.
FontCache::FontCache(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      Log::error(str("Fonts: the font library did not start (", TTF_GetError(), "); no text or emoji is drawn."));
      return;
    }
    ownsTtf_ = true;
  }
  emoji_ = TTF_OpenFont(kEmojiFont, kEmojiSize);
  if (!emoji_)
    Log::error(str("Fonts: cannot open ", kEmojiFont, " (", TTF_GetError(),
                   "); emoji sprites fall back to the label font. Install fonts-noto-color-emoji."));
}

// Textures belong to the renderer, so the cache must be destroyed before it. The fonts are closed
// before TTF_Quit(), which ends the library they depend on.
FontCache::~FontCache() {
  for (auto& [key, entry] : labels_) release(entry);
  for (auto& [key, t] : glyphs_)
    if (t) SDL_DestroyTexture(t);
  if (emoji_) TTF_CloseFont(emoji_);
  for (TTF_Font* f : scripts_)
    if (f) TTF_CloseFont(f);
  if (ownsTtf_) TTF_Quit();
}

// One Thai letter settles the answer at once. Korean and Japanese need the whole string, because
// Korean wins wherever it stands: Hangul mixed with Chinese characters gives Korean, while those
// characters alone give Japanese.
FontCache::Script FontCache::scriptOf(const std::string& utf8) {
  bool korean = false, japanese = false;
  for (char32_t c : codepoints(utf8)) {
    if (in(c, 0x0E00, 0x0E7F)) return Script::Thai;
    if (in(c, 0x1100, 0x11FF) || in(c, 0x3130, 0x318F) || in(c, 0xAC00, 0xD7AF)) korean = true;
    if (in(c, 0x3000, 0x30FF) || in(c, 0x31F0, 0x31FF) || in(c, 0x3400, 0x4DBF) || in(c, 0x4E00, 0x9FFF) ||
        in(c, 0xFF00, 0xFFEF))
      japanese = true;
  }
  return korean ? Script::Korean : japanese ? Script::Japanese : Script::Latin;
}

std::vector<char32_t> FontCache::missingGlyphs(const std::string& utf8) {
  std::vector<char32_t> missing;
  // Asks for the script's own font without the Latin fallback of fontFor(), so when it cannot be
  // opened every character except line breaks is reported.
  TTF_Font* font = openScript(scriptOf(utf8));
  for (char32_t c : codepoints(utf8))
    if (c != U'\n' && (!font || !TTF_GlyphIsProvided32(font, c))) missing.push_back(c);
  return missing;
}

TTF_Font* FontCache::openScript(Script script) {
  const int i = static_cast<int>(script);
  if (tried_[i]) return scripts_[i];
  // Set before trying, so a script without a font is searched for and logged once, and later calls
  // return the null kept in scripts_.
  tried_[i] = true;
  if (!TTF_WasInit()) return nullptr;
  for (const FontFile& f : candidates(script)) {
    if (!std::filesystem::exists(f.path)) continue;
    // The size 32 is only a start value; fontFor() sets the real one before anything is rendered.
    if ((scripts_[i] = TTF_OpenFontIndex(f.path, 32, f.face))) return scripts_[i];
    Log::warning(str("Fonts: cannot open ", f.path, ": ", TTF_GetError()));
  }
  Log::error(str("Fonts: no ", scriptName(script), " font found (looked for ", candidates(script).front().path,
                 "); ", script == Script::Latin ? "labels are not drawn." : "those labels use the Latin font."));
  return nullptr;
}

// The returned font is shared: the next call for the same script changes its size, so render with
// it before asking again. Sizes below 1 are raised to 1.
TTF_Font* FontCache::fontFor(Script script, int pixelSize) {
  TTF_Font* f = openScript(script);
  if (!f && script != Script::Latin) f = openScript(Script::Latin);
  if (!f) return nullptr;
  // One font object per script, resized on demand: sizes change only when a label is rendered anew.
  TTF_SetFontSize(f, std::max(1, pixelSize));
  TTF_SetFontOutline(f, 0);
  return f;
}

SDL_Texture* FontCache::glyph(const std::string& emoji) {
  if (auto it = glyphs_.find(emoji); it != glyphs_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  const auto cps = codepoints(emoji);
  if (!cps.empty()) {
    SDL_Surface* surface = nullptr;
    // Only the first code point decides which font is used, and the whole string is then rendered
    // with it.
    if (emoji_ && TTF_GlyphIsProvided32(emoji_, static_cast<Uint32>(cps.front())))
      surface = TTF_RenderUTF8_Blended(emoji_, emoji.c_str(), kWhite);
    else if (TTF_Font* f = fontFor(scriptOf(emoji), kEmojiSize))
      surface = TTF_RenderUTF8_Blended(f, emoji.c_str(), kWhite);
    texture = toTexture(renderer_, surface);
  }
  if (!texture) Log::error(str("Fonts: the sprite glyph '", emoji, "' cannot be drawn; it is left out."));
  // A null is stored too, which keeps the error above to one line per glyph.
  glyphs_[emoji] = texture;
  return texture;
}

const FontCache::Label* FontCache::label(const std::string& text, int pixelSize, int wrapWidthPx, TextAlign align,
                                         int outlinePx) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  const int alignment = wrappedAlign(align);
  // The text comes last, so a '|' inside it cannot be mistaken for a separator.
  std::string key = str(pixelSize, '|', wrapWidthPx, '|', alignment, '|', outlinePx, '|', text);
  if (auto it = labels_.find(key); it != labels_.end()) {
    it->second.lastUsed = frame_;
    return it->second.label.fill ? &it->second.label : nullptr;
  }
  Entry entry;
  entry.lastUsed = frame_;
  const Uint32 wrap = static_cast<Uint32>(std::max(0, wrapWidthPx));
  if (TTF_Font* f = fontFor(scriptOf(text), pixelSize)) {
    TTF_SetFontWrappedAlign(f, alignment);
    SDL_Surface* fill = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), kWhite, wrap);
    if (fill) {
      // The size is read here because toTexture() frees the surface.
      entry.label.width = fill->w;
      entry.label.height = fill->h;
    } else {
      Log::error(str("Fonts: cannot draw the label '", text, "': ", TTF_GetError()));
    }
    entry.label.fill = toTexture(renderer_, fill);
    if (entry.label.fill && outlinePx > 0) {
      TTF_SetFontOutline(f, outlinePx);
      // The wrap width grows by the outline on both sides, so 200 with an outline of 3 becomes 206
      // and the lines have the same room as in the fill. A width of 0 stays 0, since it means no
      // wrapping.
      entry.label.outline = toTexture(
          renderer_, TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), kWhite, wrap ? wrap + 2 * outlinePx : 0));
      entry.label.outlinePx = outlinePx;
      TTF_SetFontOutline(f, 0);
    }
  }
  // Failed labels are stored as well and are not rendered again while they are asked for. The
  // returned pointer survives later insertions, as map nodes do not move, but not the removal of
  // its entry in endFrame().
  auto [it, inserted] = labels_.emplace(std::move(key), entry);
  return it->second.label.fill ? &it->second.label : nullptr;
}

int FontCache::bestFitSize(const std::string& text, int maxSize, int minSize, int boxWidthPx, int boxHeightPx) {
  minSize = std::max(1, std::min(minSize, maxSize));
  if (text.empty() || boxWidthPx <= 0 || boxHeightPx <= 0) return minSize;
  const std::string key = str(maxSize, '|', minSize, '|', boxWidthPx, '|', boxHeightPx, '|', text);
  if (auto it = fits_.find(key); it != fits_.end()) return it->second;
  const Script script = scriptOf(text);
  // A missing font or failed render counts as fitting, so the search ends at a size instead of
  // blaming the box.
  auto fits = [&](int size) {
    TTF_Font* f = fontFor(script, size);
    if (!f) return true;
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), kWhite, static_cast<Uint32>(boxWidthPx));
    if (!s) return true;
    const bool ok = s->w <= boxWidthPx && s->h <= boxHeightPx;
    SDL_FreeSurface(s);
    return ok;
  };
  int lo = minSize, hi = maxSize;  // fits(lo) is assumed; the answer is the largest size that fits
  if (fits(hi)) {
    lo = hi;
  } else {
    // Halves the gap between a size taken to fit and one known not to. With 10 to 40 and 22 as the
    // largest that fits, it tries 25, 17, 21, 23 and 22, then stops with lo at 22.
    while (hi - lo > 1) {
      const int mid = (lo + hi) / 2;
      (fits(mid) ? lo : hi) = mid;
    }
  }
  if (fits_.size() > 4096) fits_.clear();  // changing labels (timers) must not grow this for ever
  fits_[key] = lo;
  return lo;
}

void FontCache::release(Entry& e) {
  if (e.label.fill) SDL_DestroyTexture(e.label.fill);
  if (e.label.outline) SDL_DestroyTexture(e.label.outline);
  e.label = {};
}

void FontCache::endFrame() {
  ++frame_;
  for (auto it = labels_.begin(); it != labels_.end();) {
    // A label last used in frame 10 goes when the counter reaches 131, after 120 frames without
    // it.
    if (frame_ - it->second.lastUsed > kForgetAfterFrames) {
      release(it->second);
      it = labels_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace zestoria
