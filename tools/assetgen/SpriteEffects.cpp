// Attack effects (frame-table row 35) and the small hit flash. Each is placed so that it lands where the
// game puts the attack: bursts on their damage box, missiles pointing down (the game rotates them).
#include "tools/assetgen/SpriteDraw.h"
#include "tools/assetgen/SpritePainters.h"

#include <cmath>

namespace spr {
namespace {

constexpr double kPi = M_PI;
const Rgb kMagic = pal::rgb(0x9AE0FF), kMagicDeep = pal::rgb(0x6A5AE8);

void ring(cairo_t* cr, double cx, double cy, double r, double sy, Rgb c, double a, double width) {
  if (r <= 0 || a <= 0) return;
  // The circle is squashed to sy of its height while the path is built, and the scale is undone
  // before the stroke, so the line keeps an even width all round. With r 24 and sy 0.42 the ring
  // is about 10 high from centre to edge.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, sy);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_restore(cr);
  pal::set(cr, c, a);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void spark(cairo_t* cr, double x, double y, double r, Rgb c, double a) {
  // The glow must come before the star path, because glow starts by discarding any current path.
  glow(cr, x, y, r * 1.8, c, 0.5 * a);
  starPath(cr, x, y, r * 0.3, r, 4, 0);
  pal::set(cr, pal::white, a);
  cairo_fill(cr);
}

// The arrow, 5 x 12, tip at the bottom.
void arrow(cairo_t* cr) {
  cairo_move_to(cr, 2.5, 1.5);
  cairo_line_to(cr, 2.5, 8.5);
  pal::set(cr, pal::woodDark);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  cairo_move_to(cr, 2.5, 0.2);
  cairo_line_to(cr, 0.3, 2.6);
  cairo_line_to(cr, 2.5, 1.8);
  cairo_line_to(cr, 4.7, 2.6);
  cairo_close_path(cr);
  pal::set(cr, pal::white);
  cairo_fill(cr);
  // The head starts at 8.2 and the shaft ends at 8.5, so the head covers the shaft's end.
  cairo_move_to(cr, 2.5, 11.8);
  cairo_line_to(cr, 0.4, 8.2);
  cairo_line_to(cr, 4.6, 8.2);
  cairo_close_path(cr);
  shadeFill(cr, pal::rgb(0xC8CDD8), 8, 12);
  inkLine(cr, 0.6);
}

// The knife, 10 x 19, handle up, blade pointing down.
void knife(cairo_t* cr) {
  roundRectPath(cr, 3.4, 0.6, 3.2, 6.2, 1.2);
  shaded(cr, pal::rgb(0x3A3550), 0, 7, 0.7);
  // The guard spans 6.4 to 8.2 and is drawn after the grip, hiding the grip's lower end at 6.8.
  roundRectPath(cr, 1.2, 6.4, 7.6, 1.8, 0.8);
  shaded(cr, pal::gold, 6, 8, 0.6);
  cairo_move_to(cr, 3.3, 8.3);
  cairo_line_to(cr, 6.7, 8.3);
  cairo_line_to(cr, 6.2, 15);
  cairo_line_to(cr, 5, 18.6);
  cairo_line_to(cr, 3.8, 15);
  cairo_close_path(cr);
  shadeFill(cr, pal::rgb(0xE8ECF4), 8, 19);
  inkLine(cr, 0.7);
  cairo_move_to(cr, 5, 9);
  cairo_line_to(cr, 5, 15.5);
  pal::set(cr, pal::white, 0.9);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
}

// Spell burst, 96 x 96: a pillar of light on a ring centred on the damage box (48, 72).
void spellBurst(cairo_t* cr, int k) {
  // Both tables are indexed by k, which must be 0..7: the burst swells to full size at k 3 and 4,
  // then shrinks and fades.
  const double grow[8] = {0.25, 0.5, 0.8, 1.0, 1.0, 0.9, 0.7, 0.45};
  const double fade[8] = {0.8, 1, 1, 1, 0.9, 0.7, 0.45, 0.25};
  double g = grow[k], a = fade[k];
  double cx = 48, cy = 72;
  glow(cr, cx, cy, 30 * g + 6, kMagicDeep, 0.55 * a);
  // Pillar.
  if (k >= 1 && k <= 6) {
    // Half the pillar's width: 9, 12 and 15 for k 1..3, then 2.5 less per frame, down to 7.5 at k
    // 6.
    double pw = (k <= 3 ? 6 + 3 * k : 15 - 2.5 * (k - 3));
    // The pillar shoots up by a third of its height per frame: its top is at 50, then 28, then
    // stays at 6 from k 3 on.
    double top = cy - 66 * std::min(1.0, k / 3.0);
    cairo_pattern_t* p = cairo_pattern_create_linear(cx - pw, 0, cx + pw, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, kMagic.r, kMagic.g, kMagic.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.85 * a);
    cairo_pattern_add_color_stop_rgba(p, 1, kMagic.r, kMagic.g, kMagic.b, 0);
    cairo_set_source(cr, p);
    // The extra 4 carries the foot of the pillar below the ring's centre, so it appears to stand
    // inside the ring.
    roundRectPath(cr, cx - pw, top, 2 * pw, cy - top + 4, pw);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // Rune ring on the ground and a bright core.
  ring(cr, cx, cy, 22 * g + 2, 0.42, kMagic, a, 2.4);
  ring(cr, cx, cy, 14 * g + 1, 0.42, pal::white, a * 0.8, 1.2);
  for (int i = 0; i < 6; ++i) {
    // Six stars 60 degrees apart, turned by 0.35 radians per frame. They use the outer ring's
    // radius and its 0.42 flattening, so they stay on its line while it grows.
    double ang = i * kPi / 3 + k * 0.35;
    double r = 22 * g + 2;
    starPath(cr, cx + r * std::cos(ang), cy + r * 0.42 * std::sin(ang), 0.8, 2.2, 4, ang);
    pal::set(cr, pal::white, a);
    cairo_fill(cr);
  }
  glow(cr, cx, cy - 4, 12 * g + 4, pal::white, 0.8 * a);
  for (int i = 0; i < 5; ++i) {
    double sx = cx - 16 + i * 8 + 3 * std::sin(i * 2.3 + k);
    // Each spark climbs 9 per frame and starts again at the bottom after 60. For i = 0 the climb
    // is 54 at k 6, and at k 7 it is 63, which wraps to 3.
    double sy = cy - 10 - std::fmod(k * 9.0 + i * 13, 60);
    spark(cr, sx, sy, 2.2, kMagic, a);
  }
}

// Thief's whirl, 64 x 64, drawn additively: bright arcs circling the thief at waist height.
void whirl(cairo_t* cr, int a) {
  // The strikes fall on a = 0, 3, 6 and 9, and these frames get stronger light, thicker arcs and
  // two sparks.
  bool strike = a % 3 == 0;
  double cx = 32, cy = 34;
  // 30 degrees per frame, so the twelve frames make one full turn and the last leads back into the
  // first.
  double rot = a * kPi / 6;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, 0.55);
  glow(cr, 0, 0, 26, pal::rgb(0x5A9AF2), strike ? 0.45 : 0.3);
  cairo_restore(cr);
  for (int i = 0; i < 3; ++i) {
    double r = 22 - i * 5;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.55);
    const int n = 10;
    for (int j = 0; j < n; ++j) {
      // Each arc is built from ten short strokes so that it can taper. They start 0.22 apart but
      // are 0.24 long, and the small overlap closes the seams; f grows from 0.1 to 1, so the
      // leading end is the brightest and thickest.
      double t0 = rot + i * 2.1 + j * 0.22, t1 = t0 + 0.24;
      cairo_new_path(cr);
      cairo_arc(cr, 0, 0, r, t0, t1);
      double f = double(j + 1) / n;
      cairo_set_source_rgba(cr, 0.55 + 0.45 * f, 0.8 + 0.2 * f, 1.0, (strike ? 1.0 : 0.8) * f);
      cairo_set_line_width(cr, (strike ? 4.5 : 3.2) * f);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  if (strike) {
    for (int i = 0; i < 2; ++i) {
      double ang = rot + i * kPi;
      // The radii 22 and 12 follow the outermost arc, since 22 * 0.55 is about 12.
      spark(cr, cx + 22 * std::cos(ang), cy + 12 * std::sin(ang), 4, pal::rgb(0xA8D8FF), 1);
    }
  }
}

// Yellow wisp's shot, 16 x 16.
void wispShot(cairo_t* cr, int k) {
  glow(cr, 8, 8, 8, pal::rgb(0xF5C83A), 0.7);
  // The two frames swap the ellipse's wide and tall axes and turn the star by 45 degrees, which
  // makes the shot pulse.
  ellipsePath(cr, 8, 8, k ? 3.6 : 4.2, k ? 4.2 : 3.6);
  pal::set(cr, pal::wispYellow);
  cairo_fill(cr);
  starPath(cr, 8, 8, 0.8, k ? 3.2 : 2.4, 4, k ? kPi / 4 : 0);
  pal::set(cr, pal::white);
  cairo_fill(cr);
}

// Wisp blasts: green 96 x 96 round (48, 48), blue 144 x 144 round (80, 80).
void blast(cairo_t* cr, double cx, double cy, double R, int k, Rgb c, Rgb hot) {
  // k must be 0..3. With R = 40 the radius runs 18, 32, 40, 42, so most of the growth comes early
  // and the end is mainly a fade.
  const double grow[4] = {0.45, 0.8, 1.0, 1.05};
  const double fade[4] = {1, 0.95, 0.7, 0.35};
  double r = R * grow[k], a = fade[k];
  glow(cr, cx, cy, r * 1.15, c, 0.8 * a);
  glow(cr, cx, cy, r * 0.7, hot, 0.9 * a);
  ring(cr, cx, cy, r * 0.85, 1, c, a, 3 + R * 0.04);
  ring(cr, cx, cy, r * 0.6, 1, pal::white, a * 0.6, 1.5);
  for (int i = 0; i < 8; ++i) {
    double ang = i * kPi / 4 + k * 0.2;
    // Alternate stars sit at 0.55 and 0.7 of the radius, so they don't form a plain circle.
    double d = r * (0.55 + 0.15 * (i % 2));
    starPath(cr, cx + d * std::cos(ang), cy + d * std::sin(ang), 1.2, 3.5 + R * 0.03, 4, ang);
    pal::set(cr, pal::white, a);
    cairo_fill(cr);
  }
  if (k == 0) glow(cr, cx, cy, r * 0.5, pal::white, 0.9);
}

// Sikenhani's counter: a crossing pair of slashes over the monster, on a 32 x 64 sprite's body.
void counterSlash(cairo_t* cr, int k) {
  const Rgb edge = pal::rgb(0xFFE8C8);
  double cx = 16, cy = 47;
  auto slash = [&](double a, double len, double width, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, a);
    // Two curves share the tips at -len and len and bow to the same side, the second only 0.3 as
    // far, which leaves a crescent with pointed ends. The rotation is undone before painting, as
    // the path already holds the turned points.
    cairo_move_to(cr, -len, 0);
    cairo_curve_to(cr, -len * 0.3, -width, len * 0.3, -width, len, 0);
    cairo_curve_to(cr, len * 0.3, -width * 0.3, -len * 0.3, -width * 0.3, -len, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    pal::set(cr, edge, alpha);
    cairo_fill_preserve(cr);
    pal::set(cr, pal::white, alpha);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  };
  // Length and opacity of the first slash for k 0..4, which corresponds to frames 32 to 36 in
  // paintEffect.
  const double l1[5] = {8, 15, 15, 14, 12}, a1[5] = {1, 1, 0.9, 0.6, 0.3};
  glow(cr, cx, cy, 14, pal::gold, 0.5 * a1[k]);
  slash(-0.75, l1[k], 4.5, a1[k]);
  // The second slash begins one frame after the first, short and a little weaker, and reaches full
  // length at k 2, so the pair reads as two cuts in quick succession.
  if (k >= 1) slash(0.75, k == 1 ? 8 : 15, 4.5, a1[k] * (k == 1 ? 0.8 : 1));
  if (k >= 1 && k <= 3)
    for (int i = 0; i < 4; ++i) {
      double ang = i * kPi / 2 + kPi / 4 + k * 0.2;
      spark(cr, cx + (6 + 3 * k) * std::cos(ang), cy + (6 + 3 * k) * std::sin(ang), 2.2, pal::gold, a1[k]);
    }
}

} // namespace

// Each test relies on the ones before it having failed, and each branch subtracts its first frame
// so that the painter's k starts at 0. Frame 23, for example, is the green blast's k 0 and frame
// 26 its k 3. Changing a range means changing both the bound and the next branch's offset, or the
// painters index past their tables.
void paintEffect(cairo_t* cr, int f, int w, int h) {
  if (f == 0) arrow(cr);
  else if (f <= 8) spellBurst(cr, f - 1);
  else if (f <= 20) whirl(cr, f - 9);
  else if (f <= 22) wispShot(cr, f - 21);
  else if (f <= 26) blast(cr, 48, 48, 40, f - 23, pal::rgb(0x3AD96A), pal::rgb(0xC8FFB0));
  else if (f <= 30) blast(cr, 80, 80, 60, f - 27, pal::rgb(0x3A8AF2), pal::rgb(0xC8E8FF));
  else if (f == 31) knife(cr);
  else counterSlash(cr, f - 32);
}

void paintHitEffect(cairo_t* cr, int k) {
  // Centred above the impact point, which lies at the cell's bottom centre.
  double cx = 16, cy = 19;
  // Radius and opacity for k 0..3; the last frame uses a ring and glints in place of the star.
  const double r[4] = {6, 11, 13, 12}, a[4] = {1, 1, 0.75, 0.4};
  glow(cr, cx, cy, r[k] + 3, pal::rgb(0xFFD04A), 0.7 * a[k]);
  if (k <= 2) {
    starPath(cr, cx, cy, r[k] * 0.55, r[k], 7, k * 0.25 - M_PI / 2);
    shadeFill(cr, pal::rgb(0xFFD04A), cy - r[k], cy + r[k], a[k]);
    pal::set(cr, pal::rgb(0xC9553F), a[k]);
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Seven points are about 0.9 radians apart, so the extra 0.45 turns the white star by half a
    // step and its points fall into the notches of the yellow one.
    starPath(cr, cx, cy, r[k] * 0.3, r[k] * 0.62, 7, k * 0.25 - M_PI / 2 + 0.45);
    pal::set(cr, pal::white, a[k]);
    cairo_fill(cr);
  } else {
    ring(cr, cx, cy, 10, 1, pal::white, 0.6, 1.5);
    for (int i = 0; i < 6; ++i) {
      double ang = i * kPi / 3 + 0.3;
      starPath(cr, cx + 11 * std::cos(ang), cy + 11 * std::sin(ang), 0.6, 2, 4, ang);
      pal::set(cr, pal::gold, 0.8);
      cairo_fill(cr);
    }
  }
}

} // namespace spr
