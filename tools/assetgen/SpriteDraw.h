#pragma once
// Drawing helpers shared by all sprite painters: colour mixing, shaded fills with the common outline,
// simple path shapes, and a layered "figure" that gives a set of parts one thick outer outline.
#include "tools/assetgen/Palette.h"

#include <cairo.h>
#include <functional>
#include <vector>

namespace spr {

using pal::Rgb;

Rgb mix(Rgb a, Rgb b, double t);
inline Rgb lighter(Rgb c, double t) { return mix(c, pal::white, t); }
inline Rgb darker(Rgb c, double t) { return mix(c, pal::ink, t); }

// Paths (no drawing).
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
// A stadium of radius r around the segment (x0, y0)-(x1, y1).
void capsulePath(cairo_t* cr, double x0, double y0, double x1, double y1, double r);
// A star with n points between radii r0 (inner) and r1 (outer), first point at angle a.
void starPath(cairo_t* cr, double cx, double cy, double r0, double r1, int n, double a);

// Fills the current path with a vertical gradient of `base` (light at y0, dark at y1), keeping the path.
void shadeFill(cairo_t* cr, Rgb base, double y0, double y1, double alpha = 1.0);
// Strokes the current path with the sprite outline and clears it.
void inkLine(cairo_t* cr, double width = 1.0, double alpha = 1.0);
// shadeFill + inkLine.
void shaded(cairo_t* cr, Rgb base, double y0, double y1, double line = 1.0);
// A soft radial glow of colour c, alpha a at the centre fading to 0 at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a);
// A soft ground shadow under a figure.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.25);

// A figure is a list of parts drawn back to front. All parts share one thick silhouette outline drawn
// under them, and each part then gets its own fill and a thin inner line, so the sprite reads as one
// clean shape at small size.
struct Part {
  std::function<void(cairo_t*)> path;  // builds the part's path; empty for pure decorations
  Rgb colour{};
  double y0 = 0, y1 = 0;               // gradient extent
  bool silhouette = true;              // contributes to the outer outline
  double line = 0.9;                   // inner line width, 0 for none
  std::function<void(cairo_t*)> decorate;  // drawn right after the fill (faces, highlights, patterns)
};

struct Figure {
  std::vector<Part> parts;
  double shift = 0;  // added to the gradient extent of parts added from now on (parts moved by a pose)
  void add(std::function<void(cairo_t*)> path, Rgb c, double y0, double y1, double line = 0.9) {
    parts.push_back({std::move(path), c, y0 + shift, y1 + shift, true, line, {}});
  }
  void decor(std::function<void(cairo_t*)> d) { parts.push_back({{}, {}, 0, 0, false, 0, std::move(d)}); }
  // Paints the figure; alpha fades it, flash (0..1) washes it towards white.
  void paint(cairo_t* cr, double alpha = 1.0, double flash = 0.0) const;
};

} // namespace spr
