/*
 * Loads an image file once into a 32-bit surface, then answers colour questions about it in canvas
 * points. Letterbox, built from the picture's own size, maps each point to a pixel; share()
 * samples through at(). Check loaded() first, since at() dereferences the surface.
 */
#pragma once
// A saved screenshot, read back and addressed in canvas points.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>

#include "Letterbox.h"

namespace zestoria::test {

struct Rgb {
  int r, g, b;
  // The weights add up to 1000, so white gives exactly 255.
  int luma() const { return (r * 299 + g * 587 + b * 114) / 1000; }
};

class Picture {
 public:
  explicit Picture(const std::filesystem::path& file) {
    if (SDL_Surface* raw = IMG_Load(file.string().c_str())) {
      // at() relies on this format: four bytes a pixel, red in bits 16-23.
      surface_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
      SDL_FreeSurface(raw);
    }
    if (surface_) box_ = Letterbox(surface_->w, surface_->h);
  }
  ~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  // The destructor frees the surface, so a copy would free it twice.
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  bool loaded() const { return surface_ != nullptr; }

  Rgb at(Vec2 canvas) const {
    const Vec2 o = box_.toOutput(canvas);
    // A point outside the picture reads the nearest edge pixel.
    const int x = std::clamp(static_cast<int>(o.x), 0, surface_->w - 1);
    const int y = std::clamp(static_cast<int>(o.y), 0, surface_->h - 1);
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch;
    const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
  }
  // Share of the pixels in a canvas box that pass the test, sampled every canvas unit or two.
  template <typename F>
  float share(Vec2 centre, Vec2 size, F&& test) const {
    int hits = 0, all = 0;
    for (float y = centre.y - size.y / 2; y < centre.y + size.y / 2; y += 2)
      for (float x = centre.x - size.x / 2; x < centre.x + size.x / 2; x += 2, ++all)
        if (test(at({x, y}))) ++hits;
    // A 300 by 300 box takes 150 x 150 = 22500 samples; an empty one yields 0.
    return all ? static_cast<float>(hits) / all : 0.0f;
  }

 private:
  SDL_Surface* surface_ = nullptr;
  Letterbox box_;
};

}  // namespace zestoria::test
