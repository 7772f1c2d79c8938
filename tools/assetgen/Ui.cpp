/*
 * Draws the picture generator's interface parts with cairo: windows, plates, buttons, icons and
 * lettering. A picture starts in canvas(), is drawn on by the helpers through its cairo context,
 * and ends in finish(), which saves and frees it. Most shapes are built the same way: a path, a
 * gradient or colour set as the source, a fill that may keep the path, then a stroke that uses it
 * up. Lettering goes through text(), which lays the words out with Pango, places them in a box,
 * measures how they read against the pixels already there, reports that to gen::noteWords and only
 * then fills them. What lies under the words must therefore be drawn first.
 */
#include "tools/assetgen/Ui.h"

#include "tools/assetgen/Common.h"
#include "tools/assetgen/Edition.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <pango/pangocairo.h>

namespace ui {

// The returned Canvas holds raw cairo pointers that finish() destroys, so each canvas needs
// exactly one finish() and no copy may be used after it. The new surface starts fully transparent.
Canvas canvas(int w, int h) {
  Canvas c;
  c.w = w;
  c.h = h;
  c.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  c.cr = cairo_create(c.surface);
  cairo_set_antialias(c.cr, CAIRO_ANTIALIAS_GOOD);
  cairo_set_line_join(c.cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
  return c;
}

// A failed write is only reported on stderr; the context and surface are freed either way.
// Resetting c leaves no dangling pointers in the caller's Canvas.
void finish(Canvas& c, const std::string& relative) {
  if (!gen::savePng(c.surface, relative)) std::fprintf(stderr, "assetgen: cannot write %s\n", relative.c_str());
  cairo_destroy(c.cr);
  cairo_surface_destroy(c.surface);
  c = Canvas{};
}

// Linear per channel and not clamped: t = 0 gives a, t = 1 gives b, and a t outside 0..1 runs past
// them.
pal::Rgb mix(pal::Rgb a, pal::Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Up to 1 the factor multiplies the channels, so 0.8 turns 0.5 into 0.4. Above 1 it blends towards
// white instead, which keeps bright channels from overflowing: 1.25 goes a quarter of the way, and
// 2 or more gives plain white.
pal::Rgb shade(pal::Rgb c, double f) {
  if (f <= 1) return {c.r * f, c.g * f, c.b * f};
  double t = std::min(1.0, f - 1);
  return mix(c, pal::white, t);
}

// Only builds the path; the caller fills, strokes or clips it.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A radius above half of either side would make the corner arcs overlap, so a 40 by 10 box asked
  // for radius 8 gets 5.
  r = std::min({r, w / 2, h / 2});
  // Without a new sub-path, cairo would join any current point to the first arc with a straight
  // line. The four arcs then run clockwise from the top right corner, and cairo adds the straight
  // sides between them.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Uses up the current path. To outline the same shape afterwards, fill with cairo_fill_preserve or
// build the path again.
void fillRgb(cairo_t* cr, pal::Rgb c, double a) {
  pal::set(cr, c, a);
  cairo_fill(cr);
}

void strokeRgb(cairo_t* cr, pal::Rgb c, double width, double a) {
  pal::set(cr, c, a);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Sets the gradient as the source and paints nothing; a fill must follow before another source is
// set. Above y0 and below y1 the end colours carry on.
void vgrad(cairo_t* cr, double y0, double y1, pal::Rgb top, pal::Rgb bottom, double a) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, a);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so dropping this one here is right.
  cairo_pattern_destroy(p);
}

namespace {

// Fixed font options so the letters come out the same on every machine.
PangoLayout* makeLayout(cairo_t* cr, const std::string& s, const TextStyle& st, double w) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoContext* ctx = pango_layout_get_context(layout);
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  // These options go to the context after the layout was made from it, so the layout has to be
  // told through pango_layout_context_changed or it could keep using cached measurements.
  pango_cairo_context_set_font_options(ctx, fo);
  cairo_font_options_destroy(fo);
  pango_layout_context_changed(layout);

  PangoFontDescription* fd = pango_font_description_new();
  pango_font_description_set_family(fd, st.face);
  // An absolute size counts in the surface's units, not in points, so st.size does not depend on a
  // screen resolution.
  pango_font_description_set_absolute_size(fd, st.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, fd);
  pango_font_description_free(fd);
  pango_layout_set_text(layout, s.c_str(), -1);
  // Only a wrapping style with a positive width gets a layout width. Otherwise lines break only at
  // newlines in the text, and the caller has to place the block in its box itself.
  if (st.wrap && w > 0) {
    pango_layout_set_width(layout, int(w * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
  }
  if (st.spacing != 0) pango_layout_set_spacing(layout, int(st.spacing * PANGO_SCALE));
  PangoAlignment pa = st.align == Align::Left ? PANGO_ALIGN_LEFT
                      : st.align == Align::Right ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_CENTER;
  pango_layout_set_alignment(layout, pa);
  return layout;
}

// Wrapped lines that end inside a word: the layout had to break a word that did not fit the line.
int brokenWords(PangoLayout* layout, const std::string& s) {
  int broken = 0;
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  // The iterator starts on the first line and moves before anything is read, so the first line is
  // never tested. For "Hello world", a line starting at byte 6 follows a space and does not count,
  // while one starting at byte 3 follows an "l" and does.
  while (pango_layout_iter_next_line(it)) {
    const int start = pango_layout_iter_get_index(it);
    if (start <= 0 || start >= int(s.size())) continue;
    const char before = s[size_t(start - 1)];
    if (before != ' ' && before != '\n') ++broken;
  }
  pango_layout_iter_free(it);
  return broken;
}

// Relative luminance as WCAG defines it: sRGB channels in 0..1 are made linear first, then
// weighted by how bright each looks to the eye.
double luminance(double r, double g, double b) {
  auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// The order of the arguments does not matter. The result runs from 1 for equal luminances to 21
// for black on white, 1.05 / 0.05.
double contrastRatio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// How the letters about to be filled (the current path) read against what lies under them on the picture: where
// they go in its pixels, the least contrast and the least opacity under every pixel they mostly cover.
void measureReading(cairo_t* cr, const TextStyle& st, gen::DrawnWords& d) {
  // Inside a pushed group this is the group's own surface, so the letters are compared with what
  // the group holds. Targets other than ARGB32 images cannot be read as below and leave d
  // unmeasured.
  cairo_surface_t* target = cairo_get_group_target(cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32)
    return;
  const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
  double ux0, uy0, ux1, uy1;
  cairo_fill_extents(cr, &ux0, &uy0, &ux1, &uy1);
  // The extents are in user space. Under a rotation, as verticalText() uses, two opposite corners
  // are not enough, so all four are transformed and their bounds taken in device pixels.
  double xs[4] = {ux0, ux1, ux0, ux1}, ys[4] = {uy0, uy0, uy1, uy1};
  double dx0 = 1e9, dy0 = 1e9, dx1 = -1e9, dy1 = -1e9;
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    dx0 = std::min(dx0, xs[i]);
    dy0 = std::min(dy0, ys[i]);
    dx1 = std::max(dx1, xs[i]);
    dy1 = std::max(dy1, ys[i]);
  }
  // One pixel of margin catches antialiased edges. Clamping to the surface keeps the pixel reads
  // below within its data; letters wholly outside it give an empty box and return.
  const int bx = std::max(0, int(std::floor(dx0)) - 1), by = std::max(0, int(std::floor(dy0)) - 1);
  const int bw = std::min(tw, int(std::ceil(dx1)) + 1) - bx, bh = std::min(th, int(std::ceil(dy1)) + 1) - by;
  if (bw <= 0 || bh <= 0) return;
  // The letters as they will be filled, bold stroke included, on a mask of their own.
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, bw, bh);
  cairo_t* m = cairo_create(mask);
  cairo_path_t* path = cairo_copy_path(cr);
  cairo_matrix_t mat;
  cairo_get_matrix(cr, &mat);
  // Shifting the matrix by the box corner makes mask pixel (0, 0) line up with target pixel (bx,
  // by), while scale and rotation stay as on the picture.
  mat.x0 -= bx;
  mat.y0 -= by;
  cairo_set_matrix(m, &mat);
  cairo_append_path(m, path);
  cairo_path_destroy(path);
  if (st.bold > 0) {
    cairo_set_line_width(m, st.bold);
    cairo_set_line_join(m, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(m);
  }
  cairo_fill(m);
  cairo_destroy(m);
  // Cairo may still hold pending drawing, so both surfaces are flushed before their memory is read
  // directly.
  cairo_surface_flush(mask);
  cairo_surface_flush(target);
  const unsigned char* md = cairo_image_surface_get_data(mask);
  const int ms = cairo_image_surface_get_stride(mask);
  const unsigned char* td = cairo_image_surface_get_data(target);
  const int ts = cairo_image_surface_get_stride(target);
  const double letters = luminance(st.color.r, st.color.g, st.color.b);
  double least = 1e9, opacity = 1;
  int lx0 = bw, ly0 = bh, lx1 = -1, ly1 = -1;
  for (int y = 0; y < bh; ++y)
    for (int x = 0; x < bw; ++x) {
      // Pixels less than about half covered are mere edge and are left out, so antialiasing does
      // not spoil the minimum.
      if (md[y * ms + x] < 128) continue;
      lx0 = std::min(lx0, x);
      ly0 = std::min(ly0, y);
      lx1 = std::max(lx1, x);
      ly1 = std::max(ly1, y);
      // Strides are in bytes, so the row is found on the byte pointer before the cast. An ARGB32
      // pixel is one native-endian 32-bit value with alpha in the top byte.
      const uint32_t p = reinterpret_cast<const uint32_t*>(td + (by + y) * ts)[bx + x];
      const double a = double(p >> 24) / 255;
      opacity = std::min(opacity, a);
      // Premultiplied: over black the channels stand as they are, over white the uncovered part shows white.
      const double r = double((p >> 16) & 255) / 255, g = double((p >> 8) & 255) / 255, b = double(p & 255) / 255;
      least = std::min(least, contrastRatio(letters, luminance(r, g, b)));
      // What will show through a translucent pixel is not known here, so the worse of black and
      // white counts. With a = 0.5 and a stored red of 0.25, red is tested as 0.25 and as 0.75.
      if (a < 1) least = std::min(least, contrastRatio(letters, luminance(r + 1 - a, g + 1 - a, b + 1 - a)));
    }
  cairo_surface_destroy(mask);
  // No pixel was half covered, as with a blank text, so d stays unmeasured.
  if (lx1 < 0) return;
  d.measured = true;
  d.x0 = bx + lx0;
  d.y0 = by + ly0;
  // The right and bottom edges are exclusive, hence the 1: a single pixel at lx0 = lx1 = 4 gives a
  // width of 1.
  d.x1 = bx + lx1 + 1;
  d.y1 = by + ly1 + 1;
  auto byte = [](double c) { return unsigned(std::lround(std::clamp(c, 0.0, 1.0) * 255)); };
  // Packed as 0xRRGGBB.
  d.colour = byte(st.color.r) << 16 | byte(st.color.g) << 8 | byte(st.color.b);
  d.contrast = least;
  d.opacityUnder = opacity;
}

// The current path squeezed towards x0 by `k`, its height kept.
void narrowPath(cairo_t* cr, double x0, double k) {
  cairo_path_t* path = cairo_copy_path(cr);
  // Each element is a header followed by its points, and header.length counts the header too, so
  // the points sit at offsets 1 to length - 1. A close-path element has none.
  for (int i = 0; i < path->num_data; i += path->data[i].header.length)
    for (int j = 1; j < path->data[i].header.length; ++j) {
      double& x = path->data[i + j].point.x;
      x = x0 + (x - x0) * k;
    }
  // The old path must go first, or the letters would appear at both widths.
  cairo_new_path(cr);
  cairo_append_path(cr, path);
  cairo_path_destroy(path);
}

// The layout drawn at (dx, dy) from the box's corner.
gen::DrawnWords drawnWords(PangoLayout* layout, const Words& words, const TextStyle& st, double w, double h,
                           double dx, double dy) {
  PangoRectangle ink;
  pango_layout_get_extents(layout, &ink, nullptr);
  gen::DrawnWords d;
  d.edition = gen::edition();
  d.text = words.text();
  d.translated = words.translated;
  d.art = st.art;
  d.size = st.size;
  d.boxW = w;
  d.boxH = h;
  // Pango measures in units of 1 / PANGO_SCALE. Horizontal values are scaled by st.narrow because
  // narrowPath() squeezes about the layout's own origin, which lies at dx; heights stay as they
  // are.
  d.left = dx + double(ink.x) / PANGO_SCALE * st.narrow;
  d.top = dy + double(ink.y) / PANGO_SCALE;
  d.right = dx + double(ink.x + ink.width) / PANGO_SCALE * st.narrow;
  d.bottom = dy + double(ink.y + ink.height) / PANGO_SCALE;
  d.brokenWords = st.wrap ? brokenWords(layout, d.text) : 0;
  d.lines = pango_layout_get_line_count(layout);
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  // The iterator already stands on the first line, so it is read before moving on; lineInk ends up
  // as the tallest inked line.
  do {
    PangoRectangle lineInk;
    pango_layout_iter_get_line_extents(it, &lineInk, nullptr);
    d.lineInk = std::max(d.lineInk, double(lineInk.height) / PANGO_SCALE);
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
  return d;
}

} // namespace

const std::string& Words::text() const { return gen::english() ? en : ja; }

// Only words marked as translated change face, and only in the English edition; the rest of the
// style is kept.
TextStyle styleFor(const Words& words, const TextStyle& st) {
  TextStyle out = st;
  if (words.translated && gen::english()) out.face = gen::kLatinFace;
  return out;
}

double textWidth(const Words& words, const TextStyle& style) {
  const TextStyle st = styleFor(words, style);
  // Pango needs a cairo context to measure with, but nothing is drawn, so one pixel is enough. The
  // width of -1 keeps makeLayout() from wrapping.
  cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surf);
  PangoLayout* layout = makeLayout(cr, words.text(), st, -1);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(surf);
  return double(logical.width) / PANGO_SCALE;
}

// The box is x, y, w, h. Unwrapped words are centred vertically and aligned by hand; wrapped ones
// are aligned by Pango within w and start at the top when st.top is set. The letters stay the
// current path from the layout until the last fill, so each step in between has to preserve it.
void text(cairo_t* cr, const Words& words, double x, double y, double w, double h, const TextStyle& style) {
  const TextStyle st = styleFor(words, style);
  PangoLayout* layout = makeLayout(cr, words.text(), st, w);
  PangoRectangle ink, logical;
  pango_layout_get_extents(layout, &ink, &logical);
  double lw = double(logical.width) / PANGO_SCALE * st.narrow;
  // Centre on the ink so that kana and kanji sit visually in the middle of the box; Latin words on their line, so
  // that a word with a descender sits as high as one without.
  const bool latin = words.translated && gen::english();
  const PangoRectangle& centreOn = latin ? logical : ink;
  double inkTop = double(centreOn.y) / PANGO_SCALE, inkH = double(centreOn.height) / PANGO_SCALE;
  double tx = x;
  if (!st.wrap) {
    if (st.align == Align::Centre) tx = x + (w - lw) / 2;
    else if (st.align == Align::Right) tx = x + w - lw;
  }
  // Subtracting inkTop cancels the gap between the layout's origin and its ink. With y = 100, h =
  // 40, inkTop = 6 and inkH = 20, ty is 104 and the ink covers 110 to 130, the middle of the box.
  double ty = y + (h - inkH) / 2 - inkTop;
  if (st.wrap) {
    double lh = double(logical.height) / PANGO_SCALE;
    ty = st.top ? y : y + (h - lh) / 2;
  }
  gen::DrawnWords drawn = drawnWords(layout, words, st, w, h, tx - x, ty - y);
  cairo_save(cr);
  // Any path left by the caller would otherwise be filled along with the letters; cairo_save does
  // not set the path aside.
  cairo_new_path(cr);
  cairo_move_to(cr, tx, ty);
  pango_cairo_layout_path(cr, layout);
  if (st.narrow != 1) narrowPath(cr, tx, st.narrow);
  if (st.outline > 0) {
    pal::set(cr, st.outlineColor);
    // A stroke lies half outside the edge, and the bold stroke later covers st.bold / 2 of that.
    // With outline 1.6 and bold 0.9 the line is 4.1 wide, 2.05 of it outside, and 1.6 remains
    // visible.
    cairo_set_line_width(cr, st.outline * 2 + st.bold);
    cairo_stroke_preserve(cr);
  }
  // Measured over the outline, which is part of what the letters stand on.
  measureReading(cr, st, drawn);
  // Noted before the fill, but after measuring, so the record carries the contrast and pixel
  // bounds.
  gen::noteWords(drawn);
  pal::set(cr, st.color);
  if (st.bold > 0) {
    cairo_set_line_width(cr, st.bold);
    cairo_stroke_preserve(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
  g_object_unref(layout);
}

// Japanese is set upright, one character per step down the column. English is set as one line
// turned to read from bottom to top, in a box as long as the Japanese column.
void verticalText(cairo_t* cr, const Words& s, double x, double y, double w, double step, const TextStyle& st) {
  if (!(s.translated && gen::english())) {
    // Steps by three bytes, the UTF-8 length of kana and common kanji, so s.ja must hold only
    // three-byte characters; ASCII would split the text in the wrong places.
    for (size_t i = 0; i < s.ja.size(); i += 3) text(cr, s.ja.substr(i, 3), x, y + step * double(i / 3), w, step, st);
    return;
  }
  const double span = step * double(s.ja.size() / 3);
  cairo_save(cr);
  // The origin moves to the foot of the column before the quarter turn, so the text's x axis runs
  // up the column and its y axis across it. Four characters at step 20 give a box 80 long and w
  // high.
  cairo_translate(cr, x, y + span);
  cairo_rotate(cr, -M_PI / 2);
  text(cr, s, 0, 0, span, w, st);
  cairo_restore(cr);
}

void window(cairo_t* cr, double x, double y, double w, double h, double frame, double radius) {
  // Drop shadow, then the wooden frame with its grain, then the parchment.
  roundRect(cr, x + 3, y + 4, w, h, radius);
  fillRgb(cr, pal::ink, 0.35);
  roundRect(cr, x, y, w, h, radius);
  vgrad(cr, y, y + h, shade(pal::wood, 1.12), pal::woodDark);
  cairo_fill_preserve(cr);
  strokeRgb(cr, pal::ink, 2.5);
  cairo_save(cr);
  roundRect(cr, x + 2, y + 2, w - 4, h - 4, radius);
  cairo_clip(cr);
  // Seeded from the window's place and size, so the same window gets the same grain on each run.
  // The clip above keeps the streaks, which start and end beyond the sides, inside the frame.
  Rng rng(uint32_t(x * 7 + y * 13 + w * 17 + h));
  for (int i = 0; i < int((w + h) / 9); ++i) {
    double gy = rng.range(y, y + h);
    double gx = rng.range(x - 40, x + w);
    cairo_move_to(cr, gx, gy);
    cairo_curve_to(cr, gx + 20, gy + rng.range(-1.5, 1.5), gx + 40, gy + rng.range(-1.5, 1.5), gx + rng.range(50, 110), gy);
    strokeRgb(cr, pal::woodDark, 1.0, 0.35);
  }
  cairo_restore(cr);
  double ix = x + frame, iy = y + frame, iw = w - 2 * frame, ih = h - 2 * frame;
  double ir = std::max(3.0, radius - frame / 2);
  roundRect(cr, ix - 2.5, iy - 2.5, iw + 5, ih + 5, ir + 2);
  strokeRgb(cr, pal::gold, 2.0);
  roundRect(cr, ix, iy, iw, ih, ir);
  vgrad(cr, iy, iy + ih, shade(pal::parchment, 1.06), mix(pal::parchment, pal::parchmentDark, 0.35));
  cairo_fill_preserve(cr);
  strokeRgb(cr, pal::goldDark, 1.2);
  // A soft inner shade along the top edge gives the parchment some depth.
  cairo_save(cr);
  roundRect(cr, ix, iy, iw, ih, ir);
  cairo_clip(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, iy, 0, iy + 7);
  cairo_pattern_add_color_stop_rgba(p, 0, pal::woodDark.r, pal::woodDark.g, pal::woodDark.b, 0.28);
  cairo_pattern_add_color_stop_rgba(p, 1, pal::woodDark.r, pal::woodDark.g, pal::woodDark.b, 0.0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, ix, iy, iw, 8);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  // Gold corner studs.
  double s = std::min(frame * 0.32, 4.0);
  double cxs[2] = {x + frame / 2, x + w - frame / 2}, cys[2] = {y + frame / 2, y + h - frame / 2};
  if (frame >= 7) {
    for (double cx : cxs)
      for (double cy : cys) {
        cairo_arc(cr, cx, cy, s, 0, 2 * M_PI);
        fillRgb(cr, pal::gold);
        cairo_arc(cr, cx, cy, s, 0, 2 * M_PI);
        strokeRgb(cr, pal::goldDark, 1);
      }
  }
}

void inset(cairo_t* cr, double x, double y, double w, double h, double radius, pal::Rgb base) {
  roundRect(cr, x, y, w, h, radius);
  vgrad(cr, y, y + h, shade(base, 0.92), mix(base, pal::parchment, 0.45));
  cairo_fill_preserve(cr);
  strokeRgb(cr, shade(pal::parchmentDark, 0.72), 1.2);
  roundRect(cr, x + 1.2, y + 1.2, w - 2.4, h - 2.4, std::max(1.0, radius - 1));
  strokeRgb(cr, pal::woodDark, 1.0, 0.18);
}

pal::Rgb toneBase(Tone t) {
  switch (t) {
  case Tone::Wood: return pal::wood;
  case Tone::Gold: return pal::gold;
  case Tone::Green: return pal::uiGreen;
  case Tone::Red: return pal::uiRed;
  case Tone::Blue: return pal::uiBlue;
  case Tone::Parchment: return pal::parchment;
  case Tone::Dark: return pal::rgb(0x3A2A20);
  }
  // Reached only by a value that is not one of the enumerators.
  return pal::wood;
}

void plate(cairo_t* cr, double x, double y, double w, double h, double radius, Tone tone, double rim) {
  pal::Rgb base = toneBase(tone);
  // Outer ink line, gold rim, then the face with a light top half and a darker lip below.
  roundRect(cr, x + 0.75, y + 0.75, w - 1.5, h - 1.5, radius);
  fillRgb(cr, pal::ink);
  double r1 = rim;
  roundRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, radius - 1);
  vgrad(cr, y, y + h, shade(pal::gold, 1.25), pal::goldDark);
  cairo_fill(cr);
  // The face is inset by the ink line and the rim on each side: 100 wide with a rim of 2.5 leaves
  // 92, starting 4 in. Its radius shrinks by about as much so the rim stays even around the
  // corners.
  double fx = x + 1.5 + r1, fy = y + 1.5 + r1, fw = w - 3 - 2 * r1, fh = h - 3 - 2 * r1;
  roundRect(cr, fx, fy, fw, fh, std::max(1.0, radius - 1 - r1));
  vgrad(cr, fy, fy + fh, shade(base, 1.18), shade(base, 0.78));
  cairo_fill(cr);
  // Gloss on the upper half.
  cairo_save(cr);
  roundRect(cr, fx, fy, fw, fh, std::max(1.0, radius - 1 - r1));
  cairo_clip(cr);
  cairo_rectangle(cr, fx, fy, fw, fh * 0.45);
  fillRgb(cr, pal::white, tone == Tone::Parchment ? 0.18 : 0.13);
  cairo_move_to(cr, fx, fy + fh - 0.5);
  cairo_line_to(cr, fx + fw, fy + fh - 0.5);
  strokeRgb(cr, pal::ink, 1.5, 0.25);
  cairo_restore(cr);
}

// Parchment and gold are light enough for plain dark text; the other tones take light text with an
// ink outline to hold it off the face.
TextStyle labelStyle(Tone tone, double size) {
  TextStyle st;
  st.size = size;
  st.bold = size >= 16 ? 0.9 : 0.5;
  if (tone == Tone::Parchment || tone == Tone::Gold) {
    st.color = pal::uiText;
  } else {
    st.color = shade(pal::parchment, 1.05);
    st.outline = size >= 16 ? 1.6 : 1.2;
    st.outlineColor = pal::ink;
  }
  return st;
}

TextStyle hintStyle(Align align, double size) {
  TextStyle st;
  st.face = "IPAPGothic";
  st.size = size;
  st.bold = 0.3;
  st.color = pal::uiHint;
  st.align = align;
  return st;
}

TextStyle textStyle(double size, pal::Rgb colour, double bold, Align align) {
  TextStyle st;
  st.size = size;
  st.color = colour;
  st.bold = bold;
  st.align = align;
  return st;
}

void cardFoot(cairo_t* cr, double w, double h, const Words& words) {
  // The rule and the words share a centre two units left of the middle: for w = 300 the rule runs
  // from 40 to 256 and the text box from 20 to 276, both centred on 148.
  diamondRule(cr, 40, w - 44, h - 60);
  text(cr, words, 20, h - 52, w - 44, 26, hintStyle(Align::Centre, 13));
}

void button(cairo_t* cr, double x, double y, double w, double h, const Words& label, Tone tone,
            double size, double radius) {
  plate(cr, x, y, w, h, radius, tone, h >= 40 ? 2.5 : 1.8);
  TextStyle st = labelStyle(tone, size);
  // The box is one unit short, which lifts the label half a unit away from the plate's darker
  // lower lip.
  text(cr, label, x, y, w, h - 1, st);
}

// Two mirrored curves run from the bottom tip up to the notch and back, so changes to one side's
// factors need the same change on the other.
void heartIcon(cairo_t* cr, double cx, double cy, double size) {
  double s = size / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy + s * 0.85);
  cairo_curve_to(cr, cx - s * 1.35, cy - s * 0.05, cx - s * 0.75, cy - s * 1.1, cx, cy - s * 0.45);
  cairo_curve_to(cr, cx + s * 0.75, cy - s * 1.1, cx + s * 1.35, cy - s * 0.05, cx, cy + s * 0.85);
  cairo_close_path(cr);
  vgrad(cr, cy - s, cy + s, shade(pal::uiRed, 1.3), shade(pal::uiRed, 0.8));
  cairo_fill_preserve(cr);
  strokeRgb(cr, pal::ink, std::max(1.0, size / 14));
  cairo_arc(cr, cx - s * 0.42, cy - s * 0.35, s * 0.16, 0, 2 * M_PI);
  fillRgb(cr, pal::white, 0.8);
}

// Starts with an arc and no new path, so the caller must leave no current point, or a line would
// join it to the circle.
void coinIcon(cairo_t* cr, double cx, double cy, double size) {
  double r = size / 2;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  vgrad(cr, cy - r, cy + r, shade(pal::gold, 1.2), pal::goldDark);
  cairo_fill_preserve(cr);
  strokeRgb(cr, pal::ink, std::max(1.0, size / 14));
  cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * M_PI);
  strokeRgb(cr, pal::goldDark, std::max(0.8, size / 18));
  TextStyle st;
  st.size = size * 0.55;
  st.color = pal::goldDark;
  st.bold = 0.8;
  // Marks the letter as part of the picture in the record that text() passes on.
  st.art = true;
  text(cr, "G", cx - r, cy - r, 2 * r, 2 * r, st);
}

void lumberIcon(cairo_t* cr, double cx, double cy, double size) {
  // Three stacked logs.
  double r = size * 0.2;
  // Offsets slightly over one radius keep the logs from overlapping: at size 40 the radius is 8
  // and the lower centres are 16.8 apart, a gap of 0.8.
  double pos[3][2] = {{-r * 1.05, r * 0.9}, {r * 1.05, r * 0.9}, {0, -r * 0.9}};
  for (auto& p : pos) {
    double x = cx + p[0], y = cy + p[1];
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    fillRgb(cr, pal::dirt);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    strokeRgb(cr, pal::ink, std::max(1.0, size / 16));
    cairo_arc(cr, x, y, r * 0.5, 0, 2 * M_PI);
    strokeRgb(cr, pal::dirtDark, std::max(0.7, size / 24));
  }
}

// Both line halves stop 8 from the centre and the diamond reaches 5, leaving a small gap on each
// side.
void diamondRule(cairo_t* cr, double x0, double x1, double y) {
  double cx = (x0 + x1) / 2;
  cairo_move_to(cr, x0, y);
  cairo_line_to(cr, cx - 8, y);
  cairo_move_to(cr, cx + 8, y);
  cairo_line_to(cr, x1, y);
  strokeRgb(cr, pal::goldDark, 1.5);
  cairo_move_to(cr, cx, y - 5);
  cairo_line_to(cr, cx + 5, y);
  cairo_line_to(cr, cx, y + 5);
  cairo_line_to(cr, cx - 5, y);
  cairo_close_path(cr);
  pal::set(cr, pal::gold);
  cairo_fill_preserve(cr);
  strokeRgb(cr, pal::goldDark, 1);
}

} // namespace ui
