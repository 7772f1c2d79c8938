/*
 * Builds cairo paths from lists of points, paints them and saves each finished picture as a PNG.
 * The smooth and poly calls only append to the context's current path; the fill helpers keep that
 * path and ink consumes it, so callers go path, fill, then ink. The shape, patch and stroke calls
 * run such a sequence themselves and leave no path behind. A picture's life is wrapped by layer,
 * which opens a canvas, hands its context to the caller's draw function, then saves and frees it.
 */
#include "tools/assetgen/PortraitKit.h"

#include "tools/assetgen/Common.h"

#include <algorithm>
#include <cmath>

namespace sketch {

using pal::Rgb;

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

void smooth(cairo_t* cr, const Pts& pts, bool closed, double tension) {
  const int n = static_cast<int>(pts.size());
  if (n < 2) return;
  // Neighbour lookup past either end: closed paths wrap, and the second modulo is needed because
  // -1 % n is negative in C++; open paths repeat the end point.
  auto at = [&](int i) -> P {
    if (closed) return pts[((i % n) + n) % n];
    return pts[std::clamp(i, 0, n - 1)];
  };
  cairo_move_to(cr, pts[0].x, pts[0].y);
  const int segs = closed ? n : n - 1;
  // Each Bezier handle is a sixth of the chord between a point's two neighbours, which is the
  // Catmull-Rom conversion.
  const double k = tension / 6.0;
  for (int i = 0; i < segs; ++i) {
    P p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                   p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
  }
  if (closed) cairo_close_path(cr);
}

void poly(cairo_t* cr, const Pts& pts, bool closed) {
  if (pts.empty()) return;
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  if (closed) cairo_close_path(cr);
}

void fillFlat(cairo_t* cr, Rgb c, double alpha) {
  pal::set(cr, c, alpha);
  cairo_fill_preserve(cr);
}

void fillVGrad(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so only ours is dropped here.
  cairo_pattern_destroy(g);
}

void ink(cairo_t* cr, double width) {
  pal::set(cr, pal::ink);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

static void bounds(const Pts& pts, double& y0, double& y1) {
  y0 = 1e9;
  y1 = -1e9;
  for (const P& p : pts) {
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
}

void shape(cairo_t* cr, const Pts& pts, Rgb top, Rgb bottom, double line, double tension) {
  double y0, y1;
  bounds(pts, y0, y1);
  smooth(cr, pts, true, tension);
  fillVGrad(cr, top, bottom, y0, y1);
  // The fill kept the path, so without an outline it must be cleared or it would join the next
  // shape.
  if (line > 0)
    ink(cr, line);
  else
    cairo_new_path(cr);
}

void clipTo(cairo_t* cr, const Pts& pts, double tension) {
  cairo_save(cr);
  smooth(cr, pts, true, tension);
  cairo_clip(cr);
}

void patch(cairo_t* cr, const Pts& pts, Rgb c, double alpha, double tension) {
  smooth(cr, pts, true, tension);
  pal::set(cr, c, alpha);
  cairo_fill(cr);
}

void stroke(cairo_t* cr, const Pts& pts, double width, double tension, Rgb c, double alpha) {
  smooth(cr, pts, false, tension);
  pal::set(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

Pts lock(P a, P b, P tip, double bend) {
  // Side points halfway between each base point and the tip, pushed out so the lock curls.
  P m1{(a.x + tip.x) / 2, (a.y + tip.y) / 2};
  P m2{(b.x + tip.x) / 2, (b.y + tip.y) / 2};
  // The push is perpendicular to the line from base to tip. With a (0,0), b (20,0), tip (10,100)
  // and bend 10 the normal is (-1,0), so m1 goes from (5,50) to (-5,50) and m2 from (15,50) to
  // (9,50): a positive bend moves a hanging lock left.
  double dx = tip.x - (a.x + b.x) / 2, dy = tip.y - (a.y + b.y) / 2;
  double len = std::sqrt(dx * dx + dy * dy) + 1e-9;
  double nx = -dy / len, ny = dx / len;
  m1.x += nx * bend;
  m1.y += ny * bend;
  m2.x += nx * bend * 0.6;
  m2.y += ny * bend * 0.6;
  return {a, m1, tip, m2, b};
}

void hairLock(cairo_t* cr, P a, P b, P tip, double bend, Rgb top, Rgb low) {
  Pts l = lock(a, b, tip, bend);
  shape(cr, l, top, low, 2.6, 0.9);
  P base{(a.x + b.x) / 2, (a.y + b.y) / 2};
  P m{(l[1].x + l[3].x) / 2, (l[1].y + l[3].y) / 2};
  P end{base.x + (tip.x - base.x) * 0.72, base.y + (tip.y - base.y) * 0.72};
  stroke(cr, {{base.x * 0.8 + m.x * 0.2, base.y * 0.8 + m.y * 0.2}, m, end}, 2.2, 1.0, lighter(top, 0.45), 0.45);
}

Canvas beginCanvas(int w, int h, bool flip) {
  Canvas c;
  c.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  c.cr = cairo_create(c.surface);
  cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_GOOD);
  cairo_set_line_join(c.cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
  // Maps x to w - x for everything drawn afterwards.
  if (flip) {
    cairo_translate(c.cr, w, 0);
    cairo_scale(c.cr, -1, 1);
  }
  return c;
}

bool endCanvas(Canvas& c, const std::string& relative) {
  bool ok = gen::savePng(c.surface, relative);
  cairo_destroy(c.cr);
  cairo_surface_destroy(c.surface);
  c = Canvas{};
  return ok;
}

bool layer(int w, int h, bool flip, const std::string& relative, const std::function<void(cairo_t*)>& draw) {
  Canvas c = beginCanvas(w, h, flip);
  draw(c.cr);
  return endCanvas(c, relative);
}

} // namespace sketch
