// Digit sheets: chunky outlined cartoon digits drawn from stroke skeletons, each glyph exactly the width
// of its cut cell, plus the affix glyphs (level words, the gold unit, the wave separator).
#include "assets/Layout.h"
#include "tools/assetgen/Common.h"
#include "tools/assetgen/SpriteCuts.h"
#include "tools/assetgen/SpriteDraw.h"
#include "tools/assetgen/SpritePainters.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace spr {
namespace {

constexpr double kPi = M_PI;

using Skeleton = std::function<void(cairo_t*)>;

// Elliptic arc in the unit box (centre cx, cy, radii rx, ry) from a0 to a1.
void uarc(cairo_t* cr, double cx, double cy, double rx, double ry, double a0, double a1, bool neg = false) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  if (neg) cairo_arc_negative(cr, 0, 0, 1, a0, a1);
  else cairo_arc(cr, 0, 0, 1, a0, a1);
  cairo_restore(cr);
}

// Skeletons of the glyphs in a unit box, y down.
Skeleton digitSkeleton(int d) {
  switch (d) {
    case 0: return [](cairo_t* cr) { cairo_new_sub_path(cr); uarc(cr, 0.5, 0.5, 0.5, 0.5, 0, 2 * kPi); cairo_close_path(cr); };
    case 1: return [](cairo_t* cr) {
      cairo_move_to(cr, 0.1, 0.22);
      cairo_line_to(cr, 0.55, 0);
      cairo_line_to(cr, 0.55, 1);
    };
    case 2: return [](cairo_t* cr) {
      cairo_new_sub_path(cr);
      uarc(cr, 0.5, 0.3, 0.5, 0.3, kPi * 1.05, kPi * 2.2);
      cairo_line_to(cr, 0, 1);
      cairo_line_to(cr, 1, 1);
    };
    case 3: return [](cairo_t* cr) {
      cairo_new_sub_path(cr);
      uarc(cr, 0.48, 0.26, 0.46, 0.26, kPi * 1.15, kPi * 2.5);
      uarc(cr, 0.48, 0.74, 0.5, 0.26, -kPi * 0.5, kPi * 0.85);
    };
    case 4: return [](cairo_t* cr) {
      cairo_move_to(cr, 0.72, 1);
      cairo_line_to(cr, 0.72, 0);
      cairo_line_to(cr, 0, 0.7);
      cairo_line_to(cr, 1, 0.7);
    };
    case 5: return [](cairo_t* cr) {
      cairo_move_to(cr, 0.95, 0);
      cairo_line_to(cr, 0.12, 0);
      cairo_line_to(cr, 0.05, 0.46);
      uarc(cr, 0.5, 0.69, 0.5, 0.31, -kPi * 0.72, kPi * 0.85);
    };
    case 6: return [](cairo_t* cr) {
      cairo_move_to(cr, 0.88, 0.06);
      cairo_curve_to(cr, 0.4, -0.1, 0.0, 0.2, 0.0, 0.66);
      cairo_new_sub_path(cr);
      uarc(cr, 0.5, 0.68, 0.5, 0.32, 0, 2 * kPi);
      cairo_close_path(cr);
    };
    case 7: return [](cairo_t* cr) {
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, 1, 0);
      cairo_line_to(cr, 0.35, 1);
    };
    case 8: return [](cairo_t* cr) {
      cairo_new_sub_path(cr);
      uarc(cr, 0.5, 0.25, 0.42, 0.25, 0, 2 * kPi);
      cairo_close_path(cr);
      cairo_new_sub_path(cr);
      uarc(cr, 0.5, 0.73, 0.5, 0.27, 0, 2 * kPi);
      cairo_close_path(cr);
    };
    default: return [](cairo_t* cr) {
      cairo_new_sub_path(cr);
      uarc(cr, 0.5, 0.32, 0.5, 0.32, 0, 2 * kPi);
      cairo_close_path(cr);
      cairo_move_to(cr, 1, 0.34);
      cairo_curve_to(cr, 1, 0.8, 0.6, 1.1, 0.12, 0.94);
    };
  }
}

Skeleton letterL(double x0, double w) {
  return [=](cairo_t* cr) {
    cairo_move_to(cr, x0, 0);
    cairo_line_to(cr, x0, 1);
    cairo_line_to(cr, x0 + w, 1);
  };
}
Skeleton letterV(double x0, double w) {
  return [=](cairo_t* cr) {
    cairo_move_to(cr, x0, 0.38);
    cairo_line_to(cr, x0 + w / 2, 1);
    cairo_line_to(cr, x0 + w, 0.38);
  };
}

struct Style {
  Rgb colour;
  double stroke, outline;
};

// Draws a skeleton stroked thick in the box (x, y, w, h): outline, gradient body, a thin highlight.
void strokeGlyph(cairo_t* cr, const Skeleton& sk, double x, double y, double w, double h, const Style& st) {
  auto path = [&]() {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w, h);
    sk(cr);
    cairo_restore(cr);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  path();
  pal::set(cr, pal::ink);
  cairo_set_line_width(cr, st.stroke + 2 * st.outline);
  cairo_stroke(cr);
  path();
  Rgb top = lighter(st.colour, 0.45), bottom = darker(st.colour, 0.15);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, st.colour.r, st.colour.g, st.colour.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, st.stroke);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  cairo_save(cr);
  cairo_translate(cr, -st.stroke * 0.18, -st.stroke * 0.18);
  path();
  cairo_restore(cr);
  pal::set(cr, pal::white, 0.4);
  cairo_set_line_width(cr, std::max(0.6, st.stroke * 0.25));
  cairo_stroke(cr);
}

// A glyph in its cell, the skeleton inset so the stroke and outline stay inside.
void glyphInCell(cairo_t* cr, const Skeleton& sk, const cuts::Rect& r, const Style& st, double topPad,
                 double bottomPad, double sidePad) {
  double m = st.stroke / 2 + st.outline;
  double x = r.x + m + sidePad, w = r.w - 2 * m - 2 * sidePad;
  double y = r.y + m + topPad, h = r.h - 2 * m - topPad - bottomPad;
  strokeGlyph(cr, sk, x, y, std::max(w, 0.5), h, st);
}

// The roster draws set 6 (the level, after a set-5 "Lv") across a standing fighter, whose face fills the upper
// rows of the 18-row cell. Stroked digits small enough to stay under his chin blur into the sprite, so these are
// crisp bold pixel letters, seven rows tall, white with a dark outline, in the lowest rows (outline rows 9..17).
using PixelRows = const char* const[7];
const PixelRows kPixelDigits[10] = {
    {".####.", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."},
    {"..##..", ".###..", "..##..", "..##..", "..##..", "..##..", ".####."},
    {".####.", "##..##", "....##", "...##.", "..##..", ".##...", "######"},
    {"#####.", "....##", "....##", ".####.", "....##", "....##", "#####."},
    {"...##.", "..###.", ".#.##.", "#..##.", "######", "...##.", "...##."},
    {"######", "##....", "#####.", "....##", "....##", "##..##", ".####."},
    {"..###.", ".##...", "##....", "#####.", "##..##", "##..##", ".####."},
    {"######", "....##", "...##.", "..##..", ".##...", ".##...", ".##..."},
    {".####.", "##..##", "##..##", ".####.", "##..##", "##..##", ".####."},
    {".####.", "##..##", "##..##", ".#####", "....##", "...##.", ".###.."},
};
const PixelRows kPixelL = {"##....", "##....", "##....", "##....", "##....", "##....", "#####."};
const PixelRows kPixelV = {"......", "......", "##..##", "##..##", "##..##", ".####.", "..##.."};

// A pixel letter whose outline box starts at (x, cellTop + 9): one pixel of outline round the letter.
void pixelGlyph(cairo_t* cr, const PixelRows& rows, double x, double cellTop) {
  const double y = cellTop + 10;
  cairo_save(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  for (int pass = 0; pass < 2; ++pass) {
    for (int row = 0; row < 7; ++row)
      for (int col = 0; rows[row][col] != '\0'; ++col) {
        if (rows[row][col] != '#') continue;
        if (pass == 0) cairo_rectangle(cr, x + col, y + row - 1, 3, 3);
        else cairo_rectangle(cr, x + col + 1, y + row, 1, 1);
      }
    pal::set(cr, pass == 0 ? pal::ink : pal::white);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

struct SetStyle { Style st; double topPad, bottomPad, sidePad; };

SetStyle styleOf(int set) {
  const Rgb life = pal::rgb(0xFF6A5A), gold = pal::gold, mat = pal::rgb(0xE0A866);
  switch (set) {
    case 0: return {{life, 3.4, 1.3}, 1.5, 1.5, 0.6};
    case 1: return {{gold, 3.4, 1.3}, 1.5, 1.5, 0.6};
    case 2: return {{mat, 3.4, 1.3}, 1.5, 1.5, 0.6};
    case 3: return {{pal::rgb(0x8AE0FF), 2.2, 1.0}, 0, 0, 0.3};
    case 4: return {{gold, 2.2, 1.0}, 0, 0, 0.3};
    case 5: return {{mat, 2.2, 1.0}, 0, 0, 0.3};
    case 7: return {{pal::white, 2.4, 1.0}, 0.5, 0.5, 0.6};
    default: return {{pal::rgb(0xFFB84A), 3.6, 1.4}, 0.5, 0.5, 1.2};
  }
}

void affixGlyph(cairo_t* cr, int set, const cuts::Rect& r) {
  SetStyle s = styleOf(set);
  double m = s.st.stroke / 2 + s.st.outline;
  double y = r.y + m + 1, h = r.h - 2 * m - 1;
  if (set == 3) {
    // "Lv" after the level digits, a gap before it.
    double x = r.x + m + 3;
    strokeGlyph(cr, letterL(0, 1), x, y, 9, h, s.st);
    strokeGlyph(cr, letterV(0, 1), x + 9 + s.st.stroke + 2, y, 10, h, s.st);
  } else if (set == 5) {
    // "Lv" before the roster's set-6 digits, in their pixel letters, flush right so it touches them.
    pixelGlyph(cr, kPixelL, r.x + r.w - 17, r.y);
    pixelGlyph(cr, kPixelV, r.x + r.w - 8, r.y);
  } else if (set == 4) {
    // "G", the gold unit.
    Skeleton g = [](cairo_t* cr) {
      cairo_new_sub_path(cr);
      uarc(cr, 0.5, 0.5, 0.5, 0.5, -kPi * 0.2, kPi * 0.2, true);
      cairo_line_to(cr, 1, 0.55);
      cairo_line_to(cr, 0.55, 0.55);
    };
    strokeGlyph(cr, g, r.x + m + 1, y, r.w - 2 * m - 2, h, s.st);
  } else if (set == 7) {
    Skeleton slash = [](cairo_t* cr) {
      cairo_move_to(cr, 0.85, 0);
      cairo_line_to(cr, 0.15, 1);
    };
    glyphInCell(cr, slash, r, s.st, s.topPad, s.bottomPad, s.sidePad);
  }
}

void saveSheet(cairo_surface_t* s, const char* file) {
  if (!gen::savePng(s, file)) std::fprintf(stderr, "assetgen: cannot write %s\n", file);
  cairo_surface_destroy(s);
}

} // namespace

void generateDigitSheets() {
  std::vector<cuts::Cut> all = cuts::digitCuts();
  for (int sheet = cuts::kSuuji; sheet <= cuts::kTimeSuuji; ++sheet) {
    const cuts::SheetInfo& info = cuts::sheets[sheet];
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, info.w, info.h);
    cairo_t* cr = cairo_create(s);
    for (const cuts::Cut& c : all) {
      if (c.sheet != sheet) continue;
      cairo_save(cr);
      cairo_rectangle(cr, c.r.x, c.r.y, c.r.w, c.r.h);
      cairo_clip(cr);
      if (c.frame == 10) {
        affixGlyph(cr, c.kind, c.r);
      } else if (c.kind == 6) {
        // Every digit at the same place in its cell, so they stand 10 apart whatever the cell's width.
        pixelGlyph(cr, kPixelDigits[c.frame], c.r.x, c.r.y);
      } else {
        SetStyle st = styleOf(c.kind);
        glyphInCell(cr, digitSkeleton(c.frame), c.r, st.st, st.topPad, st.bottomPad, st.sidePad);
      }
      cairo_restore(cr);
    }
    cairo_destroy(cr);
    saveSheet(s, info.file);
  }
  // Slot digits 1.. of the save window, drawn opaque on the saved panel's parchment.
  const layout::Size digit = layout::kSlotDigit;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, digit.w * layout::kSaveSlots, digit.h);
  cairo_t* cr = cairo_create(s);
  pal::set(cr, pal::parchment);
  cairo_paint(cr);
  for (int i = 0; i < layout::kSaveSlots; ++i) {
    cuts::Rect r{digit.w * i, 0, digit.w, digit.h};
    cairo_save(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    glyphInCell(cr, digitSkeleton(i + 1), r, {pal::uiBlue, 2.6, 1.0}, 0.5, 0.5, 1.2);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  saveSheet(s, "intermission/intermission_suuji.png");
}

} // namespace spr
