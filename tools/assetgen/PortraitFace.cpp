// The parametric face parts: eyes, brows, mouths, blush, the bare head and the overlay marks.
#include "tools/assetgen/PortraitKit.h"

#include <algorithm>
#include <cmath>

namespace sketch {

using pal::Rgb;

// ---- Eyes ----

namespace {

// Places one eye on the canvas and mirrors it: u runs from -1 at the inner corner to +1 at the
// outer one, v from -1 at the top to +1 at the bottom, both in half sizes. Since o flips u, one
// table of lid points serves both eyes; u = 1 lands left of the centre on the far eye and right of
// it on the near one.
struct EyeFrame {
  double ex, ey, hw, hh, o;  // centre, half sizes, outward direction (-1 far eye, +1 near eye)
  P at(double u, double v) const { return {ex + o * u * hw, ey + v * hh}; }
};

// Upper and lower lid lines of one eye, from the inner corner to the outer one.
void lidLines(const FaceRig& f, const EyeLook& e, const EyeFrame& q, Pts& upper, Pts& lower) {
  // Lid tables in (u, v) units; negative v is above the eye's centre. The angryLift values are
  // largest near the inner corner and fall to 0 at the outer one, so anger pushes the lid down
  // towards the nose.
  const double us[5] = {-1.0, -0.55, 0.0, 0.55, 1.0};
  const double up[5] = {0.12, -0.80, -1.0, -0.86, -0.32};
  const double angryLift[5] = {0.75, 1.0, 0.6, 0.14, 0.0};
  const double lowU[5] = {-1.0, -0.7, -0.15, 0.5, 1.0};
  const double low[5] = {0.12, 0.66, 0.90, 0.74, -0.32};
  // The floor keeps a sliver between the lids when open is 0 or negative; fully shut eyes are
  // drawn as an arc by oneEye instead.
  double open = std::max(e.open, 0.05);
  upper.clear();
  lower.clear();
  for (int i = 0; i < 5; ++i) {
    double t = (us[i] + 1) / 2;
    // The two corners ignore open, so the eye opens and shuts between fixed ends.
    double v = (i == 0 || i == 4) ? up[i] : up[i] * open;
    // Tilt grows from nothing at the inner corner to its full amount at the outer one: tilt 0.32
    // raises the outer corner by 0.176 half heights. The lower lid gets the same term to stay
    // aligned.
    v -= f.tilt * t * 0.55;
    v += e.angry * angryLift[i];
    // Caps how high the inner three points may rise, with lidDrop lowering the cap. With open
    // 0.95, lidDrop 0.12 and tilt 0.32, the middle point would reach -1.038 but is held at -0.836
    // + 0.05 = -0.786, which gives a flatter, sleepier lid.
    if (i > 0 && i < 4) v = std::max(v, -open * (1 - e.lidDrop) + (e.lidDrop > 0 ? 0.05 * (us[i] + 1) : 0));
    upper.push_back(q.at(us[i], v));
  }
  for (int i = 0; i < 5; ++i) {
    double t = (lowU[i] + 1) / 2;
    // Past 1.15 a wider open raises the upper lid alone.
    double v = (i == 0 || i == 4) ? low[i] : low[i] * std::min(open, 1.15);
    v -= f.tilt * t * 0.55;
    lower.push_back(q.at(lowU[i], v));
  }
  // Anger moves the inner corner of the upper lid but not the lower table: at angry 1 they would
  // sit at 0.87 and 0.12. Sharing the end points keeps the outline closed at both corners.
  lower.front() = upper.front();
  lower.back() = upper.back();
}

// Builds the closed outline between the lids and leaves it as the current path for the caller to
// fill and clip. The lower lid is walked backwards so that it starts where the upper one ended.
void eyeOpening(cairo_t* cr, const Pts& upper, const Pts& lower) {
  smooth(cr, upper, false, 1.0);
  Pts back(lower.rbegin(), lower.rend());
  // continue along the lower lid from the outer corner back to the inner one
  const int n = static_cast<int>(back.size());
  for (int i = 0; i + 1 < n; ++i) {
    // Catmull-Rom segment turned into a Bezier curve: the neighbours on either side set the
    // tangents, and at the ends the missing neighbour is replaced by the end point itself.
    P p0 = back[std::max(i - 1, 0)], p1 = back[i], p2 = back[i + 1], p3 = back[std::min(i + 2, n - 1)];
    const double k = 1.0 / 6.0;
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                   p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
  }
  cairo_close_path(cr);
}

void oneEye(cairo_t* cr, const FaceRig& f, const EyeLook& e, const EyeFrame& q) {
  const double s = f.s;
  // Both values act as switches at 0.5 rather than blends, and smile wins if both are set. The
  // smiling arc bows upwards, the closed one sags, and neither goes on to draw an iris, a crease
  // or tears.
  if (e.smile > 0.5 || e.closed > 0.5) {
    Pts arc;
    if (e.smile > 0.5)
      arc = {q.at(-1.0, 0.30), q.at(-0.45, -0.32), q.at(0.35, -0.38), q.at(1.05, 0.02)};
    else
      arc = {q.at(-1.0, 0.0), q.at(-0.35, 0.38), q.at(0.4, 0.36), q.at(1.05, -0.05)};
    stroke(cr, arc, f.lidWeight * s * 1.05, 1.0, f.lash);
    if (f.lashFlick) stroke(cr, {q.at(0.95, 0.05), q.at(1.25, -0.10)}, f.lidWeight * s * 0.7, 1.0, f.lash);
    return;
  }
  Pts upper, lower;
  lidLines(f, e, q, upper, lower);

  // white of the eye
  eyeOpening(cr, upper, lower);
  pal::set(cr, pal::white);
  cairo_fill_preserve(cr);
  // The save must come before the clip, as the matching restore after the tears is what lifts the
  // clip again. The outline survives the white fill and is used up by the clip.
  cairo_save(cr);
  cairo_clip(cr);

  // iris, pupil and highlights, clipped by the lids
  double ix = q.ex + e.lookX * q.hw * 0.52, iy = q.ey + q.hh * 0.08 + e.lookY * q.hh * 0.3;
  double rx = q.hw * 0.64 * e.iris, ry = q.hh * 0.84 * e.iris;
  // A unit circle under a scaled matrix gives the ellipse. Restoring before the stroke keeps the
  // path but drops the scale, so the rim has an even width; the ellipses below use the same steps.
  cairo_save(cr);
  cairo_translate(cr, ix, iy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  fillVGrad(cr, f.irisDark, f.iris, iy - ry, iy + ry * 0.9);
  pal::set(cr, darker(f.irisDark, 0.45));
  cairo_set_line_width(cr, 1.4 * s);
  cairo_stroke(cr);
  // lighter lower crescent
  cairo_save(cr);
  cairo_translate(cr, ix, iy + ry * 0.42);
  cairo_scale(cr, rx * 0.72, ry * 0.42);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  pal::set(cr, lighter(f.iris, 0.38), 0.75);
  cairo_fill(cr);
  // pupil
  cairo_save(cr);
  cairo_translate(cr, ix, iy + ry * 0.02);
  cairo_scale(cr, rx * 0.42, ry * 0.46);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  pal::set(cr, darker(f.irisDark, 0.55));
  cairo_fill(cr);
  // shadow of the upper lid
  smooth(cr, upper, false, 1.0);
  pal::set(cr, mix(f.irisDark, pal::rgb(0x6A7FA8), 0.5), 0.28);
  // The band is centred on the lid line and the clip hides its upper half, so about 0.275 of the
  // half height shows as shadow.
  cairo_set_line_width(cr, q.hh * 0.55);
  cairo_stroke(cr);
  // highlights
  double hl = std::max(e.iris, 0.7);
  cairo_arc(cr, ix - rx * 0.35, iy - ry * 0.38, rx * 0.30 * hl, 0, 2 * M_PI);
  pal::set(cr, pal::white, 0.95);
  cairo_fill(cr);
  cairo_arc(cr, ix + rx * 0.38, iy + ry * 0.38, rx * 0.13 * hl, 0, 2 * M_PI);
  pal::set(cr, pal::white, 0.85);
  cairo_fill(cr);
  if (e.teary > 0) {
    // As with the lid shadow, the clip leaves just the inner half of this stroke, a wet rim along
    // the lower lid.
    smooth(cr, lower, false, 1.0);
    pal::set(cr, pal::rgb(0xBDE6FF), 0.7 * e.teary);
    cairo_set_line_width(cr, q.hh * 0.35);
    cairo_stroke(cr);
  }
  cairo_restore(cr);  // lid clip
  cairo_new_path(cr);

  // lash lines: heavy upper lid, thickening outwards, light lower rim
  stroke(cr, upper, f.lidWeight * s, 1.0, f.lash);
  // Starts at the middle of the five lid points, so the heavier second stroke covers the outer
  // half alone.
  Pts outer(upper.begin() + 2, upper.end());
  stroke(cr, outer, f.lidWeight * s * 1.45, 1.0, f.lash);
  P oc = upper.back();
  if (f.lashFlick)
    stroke(cr, {oc, {oc.x + q.o * q.hw * 0.28, oc.y - q.hh * 0.22}}, f.lidWeight * s * 0.9, 1.0, f.lash);
  // lid crease above the eye
  Pts crease;
  // Skips the inner corner and climbs away from the lid as it goes outwards, from 0.26 to 0.38 of
  // the half height.
  for (int i = 1; i < 5; ++i) crease.push_back({upper[i].x + q.o * q.hw * 0.06, upper[i].y - q.hh * (0.22 + 0.04 * i)});
  stroke(cr, crease, 1.5 * s, 1.0, darker(f.skinShade, 0.3), 0.7);
  Pts rim{lower[3], lower[2], lower[1]};
  stroke(cr, rim, 1.6 * s, 1.0, f.lash, 0.75);
  // Drawn after the clip is gone, so the tear can run from the lower lid onto the cheek.
  if (e.teary > 0) {
    P t = lower[3];
    drawSweatDrop(cr, t.x + q.o * 2, t.y + 2, q.hh * 0.7 * e.teary, 0.0);
  }
}

// Derives an eye's place and size from the rig. The far eye loses width in full but little height:
// a farK of 0.8 leaves 80% of the width and 98.8% of the height, as on a head turned aside.
EyeFrame eyeFrame(const FaceRig& f, bool nearEye) {
  double k = nearEye ? 1.0 : f.farK;
  EyeFrame q;
  q.o = nearEye ? 1 : -1;
  q.ex = f.x + (nearEye ? f.eyeGap * 1.04 : -f.eyeGap * 0.96) * f.s;
  q.ey = f.y;
  q.hw = f.eyeW * f.s * k / 2;
  q.hh = f.eyeH * f.s * (0.94 + 0.06 * k) / 2;
  return q;
}

} // namespace

// Both eyes share one EyeLook, and lookX is not mirrored, so the two irises move the same way
// across the picture. Call it after drawFaceSkin, whose fill would cover the eyes.
void drawEyes(cairo_t* cr, const FaceRig& f, const EyeLook& e) {
  oneEye(cr, f, e, eyeFrame(f, false));
  oneEye(cr, f, e, eyeFrame(f, true));
}

// Sets four centre points from the inner to the outer end of each brow and wraps a tapering
// outline round them. Positive slant lowers the inner end and raises the outer one for a stern
// look: 0.6 at scale 0.95 moves them by 5.7 and 2.28 px. Negative slant does the reverse.
void drawBrows(cairo_t* cr, const FaceRig& f, const BrowLook& b) {
  const double s = f.s;
  for (int side = 0; side < 2; ++side) {
    EyeFrame q = eyeFrame(f, side == 1);
    double base = q.ey - f.eyeH * s / 2 - f.browGap * s - b.lift * s;
    double len = f.browLen;
    P in{q.ex - q.o * q.hw * 0.95, base + b.slant * 10 * s + 2 * s};
    P mid1{q.ex - q.o * q.hw * 0.2, base - b.arch * 9 * s + b.slant * 4.5 * s};
    // browLen stretches just the two outer points, so the brow grows away from the nose.
    P mid2{q.ex + q.o * q.hw * 0.55 * len, base - b.arch * 8 * s - b.slant * 0.5 * s};
    P out{q.ex + q.o * q.hw * 1.15 * len, base + 3 * s - b.slant * 4 * s - f.tilt * 3 * s};
    double t0 = f.browThick * s, t1 = f.browThick * s * 0.3;
    Pts c{in, mid1, mid2, out};
    Pts poly2;
    double ts[4] = {t0, t0 * 0.85, (t0 + t1) * 0.55, t1};
    for (int i = 0; i < 4; ++i) poly2.push_back({c[i].x, c[i].y - ts[i] / 2});
    // The lower edge runs back from the outer end; in the same direction as the upper edge the
    // outline would cross itself.
    for (int i = 3; i >= 0; --i) poly2.push_back({c[i].x, c[i].y + ts[i] / 2});
    smooth(cr, poly2, true, 0.8);
    pal::set(cr, f.brow);
    cairo_fill_preserve(cr);
    pal::set(cr, darker(f.brow, 0.35));
    cairo_set_line_width(cr, 1.2 * s);
    cairo_stroke(cr);
  }
}

void drawMouth(cairo_t* cr, const FaceRig& f, Mouth m) {
  const double s = f.s;
  const double mx = f.x + f.mouthX * s, my = f.y + f.mouthY * s;
  const double w = f.mouthW * s * (m == Mouth::Shout ? 1.3 : 1.0);
  const Rgb inside = pal::rgb(0x7A2630), tongue = pal::rgb(0xE2707A), teeth = pal::rgb(0xFFFDF8);
  // Mouth points are in units of the mouth width on both axes, so the wider Shout also grows
  // taller.
  auto rel = [&](double u, double v) { return P{mx + u * w, my + v * w}; };
  // Paints an open mouth from the back forwards: dark inside, teeth if teethH is above 0, tongue,
  // then the lip line. tongueY and teethH are measured down from the mouth's centre line in mouth
  // widths.
  auto openShape = [&](const Pts& pts, double tongueY, double teethH) {
    smooth(cr, pts, true, 0.9);
    pal::set(cr, inside);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    if (teethH > 0) {
      // The rectangle is far larger than the teeth; the clip trims it to the lips and only its
      // lower edge, at teethH, shows.
      cairo_rectangle(cr, mx - w, my - w, 2 * w, w + teethH * w);
      pal::set(cr, teeth);
      cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, mx + 0.05 * w, my + tongueY * w);
    cairo_scale(cr, w * 0.42, w * 0.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    pal::set(cr, tongue);
    cairo_fill(cr);
    cairo_restore(cr);
    // The path is built again because the fills used it up, and the clip is already lifted so that
    // the lip line keeps its full width.
    smooth(cr, pts, true, 0.9);
    ink(cr, 2.4 * s);
  };
  switch (m) {
  case Mouth::Closed:
    stroke(cr, {rel(-0.45, -0.02), rel(-0.05, 0.05), rel(0.42, -0.01)}, 2.6 * s);
    break;
  case Mouth::Smirk:
    stroke(cr, {rel(-0.42, 0.02), rel(0.0, 0.05), rel(0.38, -0.06), rel(0.50, -0.14)}, 2.6 * s);
    break;
  case Mouth::Frown:
    stroke(cr, {rel(-0.42, 0.07), rel(-0.05, -0.03), rel(0.40, 0.06)}, 2.6 * s);
    break;
  case Mouth::Open:
    openShape({rel(-0.42, -0.02), rel(0.0, 0.02), rel(0.40, -0.03), rel(0.25, 0.30), rel(-0.05, 0.38),
               rel(-0.30, 0.26)},
              0.34, 0);
    break;
  case Mouth::Laugh:
    openShape({rel(-0.62, -0.10), rel(-0.1, -0.02), rel(0.55, -0.12), rel(0.40, 0.30), rel(0.0, 0.52),
               rel(-0.42, 0.34)},
              0.46, 0);
    break;
  case Mouth::Murmur:
    openShape({rel(-0.26, 0.02), rel(0.0, -0.01), rel(0.22, 0.00), rel(0.12, 0.15), rel(-0.14, 0.15)}, 0.2, 0);
    break;
  case Mouth::Shout:
    openShape({rel(-0.55, -0.14), rel(0.0, -0.18), rel(0.52, -0.14), rel(0.36, 0.46), rel(0.0, 0.60),
               rel(-0.38, 0.46)},
              0.56, -0.02);
    break;
  case Mouth::Grin: {
    Pts pts{rel(-0.55, -0.06), rel(0.0, 0.02), rel(0.55, -0.08), rel(0.30, 0.24), rel(-0.02, 0.30),
            rel(-0.32, 0.22)};
    // The fang comes after openShape so that it lies over the lip line.
    openShape(pts, 0.32, 0.06);
    // a small cheeky fang
    Pts fang{rel(0.18, 0.0), rel(0.30, -0.02), rel(0.24, 0.16)};
    poly(cr, fang, true);
    pal::set(cr, teeth);
    cairo_fill_preserve(cr);
    ink(cr, 1.4 * s);
    break;
  }
  }
}

void drawBlush(cairo_t* cr, const FaceRig& f) {
  const double s = f.s;
  for (int side = 0; side < 2; ++side) {
    EyeFrame q = eyeFrame(f, side == 1);
    double cx = q.ex + q.o * q.hw * 0.15, cy = q.ey + f.eyeH * s * 0.72;
    double rx = q.hw * 1.05, ry = f.eyeH * s * 0.2;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // The gradient is made in the scaled space and fades to zero alpha at radius 1, so the ellipse
    // has no visible edge. The context holds its own reference to the pattern, so ours is dropped
    // after the fill.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.96, 0.42, 0.50, 0.62);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.96, 0.48, 0.55, 0.38);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.96, 0.52, 0.58, 0.0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Three short strokes at -0.42, 0 and +0.42 of the radius, leaning the same way on both
    // cheeks.
    for (int i = 0; i < 3; ++i) {
      double hx = cx + (i - 1) * rx * 0.42;
      stroke(cr, {{hx - rx * 0.12, cy + ry * 0.5}, {hx + rx * 0.12, cy - ry * 0.5}}, 1.7 * s, 1.0,
             pal::rgb(0xD9435A), 0.85);
    }
  }
}

// (x, y) is the pointed top and size the full height. The round end has radius 0.33 of size and is
// set so that its lowest point falls at y + size; lean moves it sideways while the tip stays put.
void drawSweatDrop(cairo_t* cr, double x, double y, double size, double lean) {
  double r = size * 0.33;
  double cx = x + lean * size * 0.25, cy = y + size - r;
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x + size * 0.08, y + size * 0.25, cx + r, cy - r * 0.8, cx + r, cy);
  // With y pointing down, the arc from 0 to pi passes through the bottom and ends on the left,
  // where the closing curve starts.
  cairo_arc(cr, cx, cy, r, 0, M_PI);
  cairo_curve_to(cr, cx - r, cy - r * 0.9, x - size * 0.04, y + size * 0.28, x, y);
  cairo_close_path(cr);
  fillVGrad(cr, pal::rgb(0xE6F7FF), pal::rgb(0x5AB2EC), y, y + size);
  ink(cr, std::max(1.4, size * 0.05));
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.38, cy - r * 0.15);
  cairo_scale(cr, r * 0.18, r * 0.34);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  pal::set(cr, pal::white, 0.95);
  cairo_fill(cr);
}

void drawAngerMark(cairo_t* cr, double x, double y, double size) {
  // Four bulging vein segments round a centre, each bent like a bracket whose corner faces inwards.
  const double r = size / 2;
  auto arm = [&](double dx, double dy) {
    return Pts{{x + dx * r * 0.18, y + dy * r * 0.95},
               {x + dx * r * 0.12, y + dy * r * 0.45},
               {x + dx * r * 0.45, y + dy * r * 0.12},
               {x + dx * r * 0.95, y + dy * r * 0.18}};
  };
  // Each pass covers all four arms before the next starts, so ink stays under red and red under
  // the pink glints. At size 40 the ink is 7.2 px wide and the red 4.8, leaving a 1.2 px rim.
  for (int pass = 0; pass < 3; ++pass)
    for (int q = 0; q < 4; ++q) {
      // The two bits of q pick the quadrant, from (-1, -1) for 0 to (1, 1) for 3.
      double dx = (q & 1) ? 1 : -1, dy = (q & 2) ? 1 : -1;
      if (pass == 0) stroke(cr, arm(dx, dy), r * 0.36, 0.8, pal::ink);
      if (pass == 1) stroke(cr, arm(dx, dy), r * 0.24, 0.8, pal::rgb(0xE8363A));
      if (pass == 2)
        stroke(cr, {{x + dx * r * 0.22, y + dy * r * 0.75}, {x + dx * r * 0.18, y + dy * r * 0.45}}, r * 0.07, 1.0,
               pal::rgb(0xFFA898));
    }
}

// Paints the bare head in three-quarter view, turned left. The factors in HeadShape stretch this
// skin alone; eyes, brows and mouth follow the FaceRig and do not move with it.
void drawFaceSkin(cairo_t* cr, const FaceRig& f, const HeadShape& h) {
  const double s = f.s;
  auto L = [&](double x, double y) { return P{f.x + x * s * h.w, f.y + y * s * h.h}; };
  // The ear goes first so that the face covers its root.
  if (h.ear) {
    Pts ear{L(68, -14), L(86, -22), L(94, 4), L(86, 32), L(70, 38)};
    shape(cr, ear, f.skin, f.skinShade, 2.2 * s);
    stroke(cr, {L(78, -8), L(85, 6), L(78, 24)}, 1.6 * s, 1.0, darker(f.skinShade, 0.25));
  }
  // chin scales just the three lowest points, so it lengthens or shortens the jaw without moving
  // the cheeks.
  Pts face{L(-62, -84), L(-67, -22), L(-64, 24), L(-55, 56), L(-34, 84 * h.chin), L(-14, 97 * h.chin),
           L(8, 92 * h.chin), L(46, 70), L(74, 34), L(80, -20), L(72, -86), L(0, -114)};
  shape(cr, face, f.skin, mix(f.skin, f.skinShade, 0.25), 3.0);
  // soft shading on the far side of the face, towards the ear
  clipTo(cr, face);
  // The patch reaches past the face outline and relies on the clip to cut it off.
  patch(cr, {L(52, -80), L(60, 0), L(40, 64), L(80, 60), L(90, -80)}, f.skinShade, 0.55);
  cairo_restore(cr);
  // nose: a small wedge pointing the way the face turns
  double k = h.noseK;
  // A smaller noseK starts the bridge lower and pulls the tip in: at 0.6 the line spans 13 units
  // in height instead of 17.
  Pts nose{L(-18, 22 + 8 * (1 - k)), L(-25 - 3 * k, 34 + 2 * k), L(-17, 37 + 2 * k)};
  stroke(cr, nose, 2.2 * s, 0.5, darker(f.skinShade, 0.3), 0.9);
  patch(cr, {L(-16, 24), L(-12, 32), L(-16, 37 + 2 * k), L(-22, 32)}, f.skinShade, 0.5);
}

// The top follows the rig's scale, while bottom and w are plain canvas units, so the neck can meet
// a body drawn in fixed coordinates. Draw it before drawFaceSkin so that the jaw overlaps it.
void drawNeck(cairo_t* cr, const FaceRig& f, double bottom, double w) {
  const double s = f.s;
  Pts neck{{f.x - 22 * s, f.y + 60 * s}, {f.x + 44 * s, f.y + 50 * s},  {f.x + 48 * s, bottom - 20},
           {f.x + 12 + w * 0.5, bottom}, {f.x + 12 - w * 0.5, bottom}, {f.x - 26 * s, bottom - 20}};
  shape(cr, neck, f.skinShade, f.skin, 3.0, 0.5);
  clipTo(cr, neck, 0.5);
  // The shadow of the jaw, drawn wider than the neck and trimmed by the clip.
  patch(cr, {{f.x - 40 * s, f.y + 50 * s}, {f.x + 60 * s, f.y + 40 * s}, {f.x + 60 * s, f.y + 108 * s},
             {f.x + 10 * s, f.y + 122 * s}, {f.x - 40 * s, f.y + 100 * s}},
        darker(f.skinShade, 0.12), 0.7);
  cairo_restore(cr);
}

} // namespace sketch
