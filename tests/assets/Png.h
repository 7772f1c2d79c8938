#pragma once
// A generated picture read back with cairo, as a player's decoder would: size and per-pixel alpha.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <string>

struct Png {
  cairo_surface_t* s = nullptr;
  explicit Png(const std::string& path) {
    s = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(s);
      s = nullptr;
    }
  }
  ~Png() { if (s) cairo_surface_destroy(s); }
  Png(const Png&) = delete;
  Png& operator=(const Png&) = delete;
  int w() const { return s ? cairo_image_surface_get_width(s) : 0; }
  int h() const { return s ? cairo_image_surface_get_height(s) : 0; }
  // Premultiplied 0xAARRGGBB.
  uint32_t at(int x, int y) const {
    const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const uint32_t*>(row)[x];
  }
  int alpha(int x, int y) const { return int(at(x, y) >> 24); }
  // Smallest and largest alpha over a rectangle.
  void alphaRange(int x0, int y0, int x1, int y1, int& lo, int& hi) const {
    lo = 255;
    hi = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        int a = alpha(x, y);
        lo = std::min(lo, a);
        hi = std::max(hi, a);
      }
  }
};
