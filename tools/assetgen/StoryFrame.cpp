#include "tools/assetgen/StoryFrame.h"

#include <cmath>

#include "tools/assetgen/PortraitKit.h"

namespace storyframe {

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void goldDiamond(cairo_t* cr, double x, double y, double r) {
  sketch::poly(cr, {{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}}, true);
  sketch::fillVGrad(cr, sketch::lighter(pal::gold, 0.5), pal::goldDark, y - r, y + r);
  sketch::ink(cr, 1.5);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double r, pal::Rgb top, pal::Rgb bottom) {
  roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, r);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, 0.94);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  pal::set(cr, pal::woodDark);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundedRect(cr, x + 5, y + 5, w - 10, h - 10, r - 3);
  pal::set(cr, pal::gold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  roundedRect(cr, x + 8, y + 8, w - 16, h - 16, r - 5);
  pal::set(cr, pal::goldDark, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

} // namespace storyframe
