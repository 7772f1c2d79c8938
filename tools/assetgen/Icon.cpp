// The desktop icon: a watchtower with the prince's banner over a green hill, at the sizes desktops ask for.
// Written beside date/, in icons/hicolor/<n>x<n>/apps/kelmora.png, for the installation.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/assetgen/Common.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void roundedSquare(cairo_t* cr, double x, double y, double w, double r) {
  // Starts a fresh path, so no line is drawn from an earlier point to the first arc. Cairo joins
  // the four corner arcs with straight sides, and the caller fills or strokes the result.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + w - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + w - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

// Drawn on a 256-unit square; smaller sizes scale it and drop the fine stone joints.
void drawIcon(cairo_t* cr, int size) {
  cairo_scale(cr, size / 256.0, size / 256.0);
  // Dusk sky.
  roundedSquare(cr, 4, 4, 248, 40);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 4, 0, 252);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.16, 0.22, 0.45);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.86, 0.55, 0.34);
  cairo_set_source(cr, sky);
  // Keeps the path for the clip below, which holds the hill inside the rounded corners.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  cairo_save(cr);
  cairo_clip(cr);
  // Hill.
  cairo_move_to(cr, 0, 200);
  cairo_curve_to(cr, 70, 168, 190, 168, 256, 196);
  cairo_line_to(cr, 256, 256);
  cairo_line_to(cr, 0, 256);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.22, 0.52, 0.24);
  cairo_fill(cr);
  // Tower with battlements.
  cairo_set_source_rgb(cr, 0.62, 0.60, 0.56);
  cairo_rectangle(cr, 92, 92, 72, 108);
  cairo_fill(cr);
  // The battlements stand at x = 84, 116 and 148 with gaps of 8, and the last ends at 172, flush
  // with the band beneath. They overlap the band and are filled with it in one go.
  for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 84 + 32 * i, 70, 24, 26);
  cairo_rectangle(cr, 84, 88, 88, 14);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 0.36, 0.34, 0.32);
  // At 32 pixels a 3-unit joint would be under 0.4 pixel wide.
  if (size >= 48) {
    cairo_set_line_width(cr, 3);
    for (int row = 0; row < 4; ++row) {
      cairo_move_to(cr, 92, 120 + 22 * row);
      cairo_line_to(cr, 164, 120 + 22 * row);
    }
    cairo_stroke(cr);
  }
  // Gate and window.
  cairo_move_to(cr, 114, 200);
  cairo_line_to(cr, 114, 172);
  // Angles grow clockwise on the screen, so this half circle passes over the top, from x = 114 to
  // 142.
  cairo_arc(cr, 128, 172, 14, kPi, 0);
  cairo_line_to(cr, 142, 200);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.18, 0.12, 0.10);
  cairo_fill(cr);
  cairo_rectangle(cr, 121, 116, 14, 22);
  cairo_set_source_rgb(cr, 1.0, 0.84, 0.40);
  cairo_fill(cr);
  // Banner on its pole.
  cairo_set_source_rgb(cr, 0.30, 0.22, 0.16);
  cairo_rectangle(cr, 125, 22, 6, 50);
  cairo_fill(cr);
  cairo_move_to(cr, 131, 24);
  cairo_curve_to(cr, 160, 18, 170, 40, 196, 32);
  cairo_line_to(cr, 186, 46);
  cairo_line_to(cr, 196, 60);
  cairo_curve_to(cr, 170, 66, 160, 48, 131, 54);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.82, 0.14, 0.16);
  cairo_fill(cr);
  // Lifts the clip, which would cut the outer edge of the rim; the scale was set before the save
  // and stays.
  cairo_restore(cr);
  // Dark rim, so the icon reads on light and dark panels alike.
  roundedSquare(cr, 6, 6, 244, 38);
  cairo_set_source_rgb(cr, 0.10, 0.10, 0.16);
  // Both widths come to 0.75 pixel at their smallest size: 6 units at 32 pixels, 12 at 16.
  cairo_set_line_width(cr, size >= 32 ? 6 : 12);
  cairo_stroke(cr);
}

} // namespace

void generateIcon() {
  namespace fs = std::filesystem;
  fs::path root(gen::outRoot());
  // With a trailing slash, "x/date/" has an empty file name and its parent is "x/date"; dropping
  // the slash first puts the icons in "x/icons" instead of inside date.
  if (!root.has_filename()) root = root.parent_path();
  fs::path icons = root.parent_path() / "icons" / "hicolor";
  for (int size : {16, 32, 48, 64, 128, 256}) {
    std::string name = std::to_string(size) + "x" + std::to_string(size);
    fs::path dir = icons / name / "apps";
    std::error_code ec;
    fs::create_directories(dir, ec);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    drawIcon(cr, size);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // A failed size is reported and the loop goes on with the next.
    if (cairo_surface_write_to_png(surface, (dir / "kelmora.png").c_str()) != CAIRO_STATUS_SUCCESS)
      std::fprintf(stderr, "kelmora-assetgen: cannot write the %s icon\n", name.c_str());
    cairo_surface_destroy(surface);
  }
}
