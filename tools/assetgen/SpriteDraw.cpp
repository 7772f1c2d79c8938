/*
 * Turns simple shapes into cairo paths and paints them with one shared gradient, ink line and
 * glow. The path helpers only add to the context's current path; shadeFill then fills that path
 * and keeps it, and inkLine strokes and clears it, so they must run in that order. Figure::paint
 * replays its parts' path callbacks twice, first for the thick outline and then for the fills,
 * inside an offscreen group, so fading and whitening act on the finished picture.
 */
#include "tools/assetgen/SpriteDraw.h"

#include <cmath>

namespace spr {

Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale cannot be inverted and would put the context into an error state; returning here
  // leaves the current path as it was.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the corner radius to half the shorter side, so opposite corner arcs cannot overlap.
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void capsulePath(cairo_t* cr, double x0, double y0, double x1, double y1, double r) {
  double a = std::atan2(y1 - y0, x1 - x0);
  cairo_new_sub_path(cr);
  // Two half circles, which cairo joins with the straight sides. For a horizontal segment a is 0:
  // the first runs from -90 to 90 degrees round the far end.
  cairo_arc(cr, x1, y1, r, a - M_PI / 2, a + M_PI / 2);
  cairo_arc(cr, x0, y0, r, a + M_PI / 2, a + 3 * M_PI / 2);
  cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double r0, double r1, int n, double a) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * n; ++i) {
    // Even steps take the outer radius, odd ones the inner. With n = 4 there are 8 corners, 45
    // degrees apart.
    double r = (i % 2) ? r0 : r1;
    double t = a + M_PI * i / n;
    cairo_line_to(cr, cx + r * std::cos(t), cy + r * std::sin(t));
  }
  cairo_close_path(cr);
}

void shadeFill(cairo_t* cr, Rgb base, double y0, double y1, double alpha) {
  // Keeps the gradient at least one unit long when the extent is empty or reversed.
  if (y1 <= y0) y1 = y0 + 1;
  Rgb top = lighter(base, 0.28), bottom = darker(base, 0.22);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.45, base.r, base.g, base.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void inkLine(cairo_t* cr, double width, double alpha) {
  pal::set(cr, pal::ink, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void shaded(cairo_t* cr, Rgb base, double y0, double y1, double line) {
  shadeFill(cr, base, y0, y1);
  if (line > 0) inkLine(cr, line);
  else cairo_new_path(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a) {
  if (r <= 0 || a <= 0) return;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
  cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, a * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_new_path(cr);
  ellipsePath(cr, cx, cy, rx, ry);
  pal::set(cr, pal::ink, alpha);
  cairo_fill(cr);
}

void Figure::paint(cairo_t* cr, double alpha, double flash) const {
  if (alpha <= 0) return;
  // Parts overlap, so fading each one separately would let hidden parts show through.
  cairo_push_group(cr);
  // Outer outline: every part's path stroked thick, then covered by the fills.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const Part& p : parts) {
    if (!p.path || !p.silhouette) continue;
    cairo_new_path(cr);
    p.path(cr);
    pal::set(cr, pal::ink);
    // A stroke is centred on its path, so half of the doubled width lies outside the shape and
    // stays visible.
    cairo_set_line_width(cr, pal::spriteLine * 2);
    cairo_stroke(cr);
  }
  for (const Part& p : parts) {
    cairo_new_path(cr);
    if (p.path) {
      p.path(cr);
      shadeFill(cr, p.colour, p.y0, p.y1);
      if (p.line > 0) inkLine(cr, p.line, 0.85);
      else cairo_new_path(cr);
    }
    if (p.decorate) {
      cairo_save(cr);
      p.decorate(cr);
      cairo_restore(cr);
    }
  }
  cairo_pattern_t* g = cairo_pop_group(cr);
  if (flash > 0) {
    // Wash towards white inside the figure's own shape.
    cairo_push_group(cr);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // ATOP paints only where the group already has coverage and keeps its alpha, so the background
    // stays untouched.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_set_source_rgba(cr, 1, 1, 1, std::min(1.0, flash));
    cairo_paint(cr);
    cairo_pattern_t* f = cairo_pop_group(cr);
    cairo_set_source(cr, f);
    cairo_paint_with_alpha(cr, alpha);
    cairo_pattern_destroy(f);
  } else {
    cairo_set_source(cr, g);
    cairo_paint_with_alpha(cr, alpha);
  }
  cairo_pattern_destroy(g);
}

} // namespace spr
