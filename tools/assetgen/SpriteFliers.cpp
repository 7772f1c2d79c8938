// The flying monster families: birds and wisps, each kind in its own colour, and the black wisp of the
// bosses. Side cells face left; the game mirrors them for the right.
#include "tools/assetgen/SpriteCuts.h"
#include "tools/assetgen/SpriteDraw.h"
#include "tools/assetgen/SpritePainters.h"

#include <cmath>

namespace spr {
namespace {
constexpr double kPi = M_PI;
} // namespace

// ---------------------------------------------------------------- birds

namespace {

struct BirdLook { Rgb body, wing, belly, beak; bool crest; };

// Any kind other than 21 and 22 gets the red look, the only one with a crest.
BirdLook birdLook(int kind) {
  switch (kind) {
    case 21: return {pal::birdBlack, pal::rgb(0x2A2A36), pal::rgb(0x6A6A7A), pal::gold, false};
    case 22: return {pal::birdPurple, pal::rgb(0x6A3AA8), pal::rgb(0xC9A8F2), pal::rgb(0xF2A03A), false};
    default: return {pal::birdRed, pal::rgb(0xA82A2A), pal::rgb(0xF2C14E), pal::gold, true};
  }
}

// A bird centred at (cx, cy) seen from the side (facing left), front or back; flap -1 (down) .. 1 (up).
void birdFigure(cairo_t* cr, int kind, int view, double cx, double cy, double flap, double alpha, double flash,
                double tilt = 0, int mood = 0) {
  // The parts are laid out round (0, 0) and the context carries the position and tilt. The
  // callbacks run only inside fig.paint, so that call has to come before the restore at the end.
  // Parts are painted in the order they are added.
  BirdLook L = birdLook(kind);
  Figure fig;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  if (view == 2) {
    // Side, facing left: tail right, far wing behind, near wing in front.
    fig.add([=](cairo_t* cr) {
      cairo_move_to(cr, 5, -1);
      // A crested bird's upper tail tip is 2 higher.
      cairo_line_to(cr, 13, -5 + (L.crest ? -2 : 0));
      cairo_line_to(cr, 12, 1);
      cairo_line_to(cr, 13, 4);
      cairo_line_to(cr, 5, 2.5);
      cairo_close_path(cr);
    }, L.wing, -5, 4);
    fig.add([=](cairo_t* cr) {
      cairo_move_to(cr, 2, -2);
      // flap scales only the heights, so the wing swings while its reach stays the same. The tip
      // of this wing is at about -14.7 for flap 0.9 and at 4.8 for flap -0.6.
      cairo_curve_to(cr, 4, -2 - 9 * flap, 9, -4 - 12 * flap, 12, -3 - 13 * flap);
      cairo_curve_to(cr, 8, -1 - 6 * flap, 6, 1, 2, 1);
      cairo_close_path(cr);
    }, darker(L.wing, 0.2), -14, 2);
    // Added after the far wing and before the near one, so the body covers the root of the first
    // and is itself covered by the second.
    fig.add([](cairo_t* cr) { ellipsePath(cr, 0, 0, 8, 6.2); }, L.body, -6, 6);
    fig.add([](cairo_t* cr) { ellipsePath(cr, -5.5, -3.5, 4.6, 4.3); }, L.body, -8, 1);
    fig.add([](cairo_t* cr) {
      cairo_move_to(cr, -9.5, -4.8);
      cairo_line_to(cr, -14, -2.8);
      cairo_line_to(cr, -9.5, -1.2);
      cairo_close_path(cr);
    }, L.beak, -5, -1);
    fig.add([=](cairo_t* cr) {
      cairo_move_to(cr, -1, -1);
      cairo_curve_to(cr, 2, -2 - 9 * flap, 6, -4 - 11 * flap, 9, -4 - 12 * flap);
      cairo_curve_to(cr, 6, 0 - 5 * flap, 3, 3, -1, 2.5);
      cairo_close_path(cr);
    }, L.wing, -13, 3);
    fig.decor([=](cairo_t* cr) {
      ellipsePath(cr, -1, 2.5, 4.5, 2.5);
      pal::set(cr, L.belly, 0.8);
      cairo_fill(cr);
      // Only mood 2 changes the face, to a crossed-out eye; other values give the open eye and
      // brow.
      if (mood == 2) {
        cairo_move_to(cr, -8, -5.5);
        cairo_line_to(cr, -5.5, -3);
        cairo_move_to(cr, -5.5, -5.5);
        cairo_line_to(cr, -8, -3);
        inkLine(cr, 0.8);
      } else {
        ellipsePath(cr, -6.8, -4.3, 1.4, 1.6);
        pal::set(cr, pal::white);
        cairo_fill(cr);
        // The pupil sits left of the eye's centre, so the bird looks towards its beak.
        ellipsePath(cr, -7.2, -4.2, 0.8, 1.0);
        pal::set(cr, pal::ink);
        cairo_fill(cr);
        cairo_move_to(cr, -9, -6.8);
        cairo_line_to(cr, -5, -5.8);
        inkLine(cr, 0.8);
      }
      if (L.crest) {
        cairo_move_to(cr, -5, -7.5);
        cairo_curve_to(cr, -3, -12, 0, -12, 1, -10);
        cairo_curve_to(cr, -1, -10, -2, -9, -3, -7.5);
        cairo_close_path(cr);
        shaded(cr, pal::gold, -12, -7, 0.7);
      }
    });
  } else {
    bool back = view == 0;
    // s mirrors one wing shape to both sides. The callbacks capture by value because they run
    // after this loop has ended.
    for (int s = -1; s <= 1; s += 2)
      fig.add([=](cairo_t* cr) {
        cairo_move_to(cr, s * 3, -2);
        cairo_curve_to(cr, s * 8, -4 - 8 * flap, s * 12, -5 - 11 * flap, s * 15, -4 - 12 * flap);
        cairo_curve_to(cr, s * 11, 0 - 4 * flap, s * 7, 3, s * 3, 3);
        cairo_close_path(cr);
      }, L.wing, -15, 3);
    // The tail shows only from behind and goes in before the body, which hides its upper edge.
    if (back)
      fig.add([](cairo_t* cr) {
        cairo_move_to(cr, -3, 4);
        cairo_line_to(cr, 0, 11);
        cairo_line_to(cr, 3, 4);
        cairo_close_path(cr);
      }, L.wing, 4, 11);
    fig.add([](cairo_t* cr) { ellipsePath(cr, 0, 0.5, 6.5, 7); }, L.body, -6, 7);
    fig.add([](cairo_t* cr) { ellipsePath(cr, 0, -5, 5, 4.6); }, L.body, -10, -1);
    if (!back)
      fig.add([](cairo_t* cr) {
        cairo_move_to(cr, -1.8, -4);
        cairo_line_to(cr, 0, 0);
        cairo_line_to(cr, 1.8, -4);
        cairo_close_path(cr);
      }, L.beak, -4, 0);
    fig.decor([=](cairo_t* cr) {
      if (!back) {
        ellipsePath(cr, 0, 3.5, 4, 3);
        pal::set(cr, L.belly, 0.8);
        cairo_fill(cr);
        for (int s = -1; s <= 1; s += 2) {
          ellipsePath(cr, s * 2.4, -6, 1.2, 1.5);
          // Mood 2 fills the whole eye with ink and leaves out the pupil.
          pal::set(cr, mood == 2 ? pal::ink : pal::white);
          cairo_fill(cr);
          if (mood != 2) {
            ellipsePath(cr, s * 2.4, -5.8, 0.7, 0.9);
            pal::set(cr, pal::ink);
            cairo_fill(cr);
          }
        }
      }
      if (L.crest) {
        cairo_move_to(cr, -2, -9);
        cairo_curve_to(cr, -2, -14, 2, -14, 2, -9);
        cairo_close_path(cr);
        shaded(cr, pal::gold, -14, -9, 0.7);
      }
    });
  }
  // Must run before the restore, while the position and tilt still apply.
  fig.paint(cr, alpha, flash);
  cairo_restore(cr);
}

void feather(cairo_t* cr, double x, double y, double a, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  ellipsePath(cr, 0, 0, 2.6, 1.0);
  pal::set(cr, c, alpha);
  // Keeps the ellipse so that inkLine can stroke the same path.
  cairo_fill_preserve(cr);
  inkLine(cr, 0.5, alpha * 0.6);
  cairo_restore(cr);
}

}  // namespace

// Frames 0..11 are flight, four each for left, down and up; 12..21 the death; then ten attack
// frames each for left, down and up. Each branch returns, so the code after a test can count on f
// being past that range. The shadow stays at 91 while the bird moves, which shows its height above
// the ground.
void paintBird(cairo_t* cr, int kind, int f, int w, int h) {
  double cx = w / 2.0, cy = 62;
  double shadowA = 0.18;
  if (f < 12) {
    int dir = f / 4, k = f % 2;  // the pairs 0/1 = 2/3 are the two flap pictures
    int view = dir == 0 ? 2 : dir == 1 ? 1 : 0;
    groundShadow(cr, cx, 91, 8, 2, shadowA);
    // The body sits 2 lower in the picture with the wings down.
    birdFigure(cr, kind, view, cx, cy + (k ? 2 : 0), k ? -0.6 : 0.9, 1, 0);
    return;
  }
  if (f < 22) {
    // 12: struck; then it tumbles to the ground and fades, leaving feathers.
    int k = f - 12;
    double t = k / 9.0;
    groundShadow(cr, cx, 91, 8 - t * 3, 2, shadowA * (1 - t));
    // The fall waits for k 0 and 1, then reaches 1 at k 7, where the bird is 22 lower and turned
    // by 2.2 radians, nearly on its back.
    double fall = k == 0 ? 0 : std::min(1.0, (k - 1) / 6.0);
    double y = cy + fall * 22;
    // Fully opaque up to k 5, then 0.8, 0.6, 0.4 and 0.2.
    double alpha = k < 6 ? 1 : 1 - (k - 5) / 5.0;
    birdFigure(cr, kind, 2, cx, y, -0.3 + 0.6 * (k % 2), std::max(alpha, 0.12), k == 0 ? 0.45 : 0, fall * 2.2, 2);
    BirdLook L = birdLook(kind);
    // Three feathers 8 apart sink 3 per frame, each starting lower than the one before. The floor
    // of 0.15 keeps them faintly visible in the last frame, where 1 - t is 0.
    for (int i = 0; i < 3; ++i)
      feather(cr, cx - 8 + i * 8, cy - 12 + k * 3 + i * 4, k * 0.6 + i, L.wing, std::max(0.15, 1 - t));
    return;
  }
  if (f < 32) {
    // Attack to the left: rear up (k 0..5), dive and strike (k 6..7, blow at 7), pull back.
    int k = f - 22;
    double x = cx, y = cy, tilt = 0, flap = (k % 2) ? -0.5 : 0.8;
    // By k 5 the bird has drawn back 6 and risen 7.5. A positive tilt lifts the head of a
    // left-facing bird; the dive uses a negative one to point the beak down.
    if (k <= 5) { x = cx + k * 1.2; y = cy - k * 1.5; tilt = 0.25 * k / 5; }
    else if (k <= 7) { x = cx - 10 - (k - 6) * 6; y = cy + 4; tilt = -0.45; flap = 1; }
    else { x = cx - 10 + (k - 8) * 6; y = cy; tilt = -0.1; }
    groundShadow(cr, x, 91, 8, 2, shadowA);
    birdFigure(cr, kind, 2, x, y, flap, 1, 0, tilt, k >= 6 && k <= 7 ? 1 : 0);
    if (k == 7) {
      // The beak's tip is at -14 in the bird's own space, so the burst appears just in front of
      // it.
      starPath(cr, x - 15, y - 2, 2, 6, 5, 0.2);
      pal::set(cr, pal::white, 0.85);
      cairo_fill(cr);
    }
    return;
  }
  // Attack down (32..41) and up (42..51).
  bool down = f < 42;
  // Both ranges start at a multiple of ten after 32, so 32 and 42 both give k 0.
  int k = (f - 32) % 10;
  double y = cy, flap = (k % 2) ? -0.5 : 0.8;
  // The wind-up goes against the blow. A downward attack first rises 1.6 per frame, to 8 at k 5;
  // for an upward one the factor -0.6 turns this into sinking, to 4.8.
  if (k <= 5) y = cy - k * 1.6 * (down ? 1 : -0.6);
  else if (k <= 7) { y = down ? cy + 12 : cy - 22; flap = 1; }
  else y = cy + (down ? 4 : -6);
  groundShadow(cr, cx, 91, 8, 2, shadowA);
  // The front view is used for the downward attack and the back view for the upward one.
  birdFigure(cr, kind, down ? 1 : 0, cx, y, flap, 1, 0, 0, k >= 6 && k <= 7 ? 1 : 0);
  if (k == 7) {
    starPath(cr, cx, down ? y + 10 : y - 12, 2, 6, 5, 0.2);
    pal::set(cr, pal::white, 0.85);
    cairo_fill(cr);
  }
}

// ---------------------------------------------------------------- wisps

namespace {

struct WispLook { Rgb core, flame, glowC; bool crown; };

// Kinds other than 24 to 26 get the dark look. Only 26 wears a crown.
WispLook wispLook(int kind) {
  switch (kind) {
    case 24: return {pal::rgb(0xFFF8D0), pal::wispYellow, pal::rgb(0xF5C83A), false};
    case 25: return {pal::rgb(0xE0FFE8), pal::wispGreen, pal::rgb(0x3AD96A), false};
    case 26: return {pal::rgb(0xE0F2FF), pal::wispBlue, pal::rgb(0x3A8AF2), true};
    default: return {pal::rgb(0x6A4A7A), pal::rgb(0x3A2A48), pal::rgb(0xB03AF2), false};
  }
}

// A wisp flame centred at (cx, cy): flicker phase 0..3, trail leans its tip (negative = to the left).
void wispFigure(cairo_t* cr, int kind, double cx, double cy, int phase, double trail, int view, double scale,
                double alpha, double flash) {
  WispLook L = wispLook(kind);
  // Flicker offsets for the four phases; phase is used as an index, so it must be 0..3.
  const double flick[4] = {0, 1.2, -0.6, 0.8};
  double tip = -16 - flick[phase] * 1.5;
  // The sideways sway reads the next phase's entry, so it runs one step ahead of the height change
  // and the flame doesn't move along one fixed line.
  double sway = trail + flick[(phase + 1) % 4];
  // Drawn before the figure and outside it, so the glow gets no ink outline and no whitening. It
  // is scaled by hand because the context isn't scaled yet.
  glow(cr, cx, cy, 15 * scale, L.glowC, 0.45 * alpha);
  Figure fig;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  // Only the tip and the control points beside it use sway; the round bottom stays in place, so
  // the flame bends instead of sliding.
  fig.add([=](cairo_t* cr) {
    cairo_move_to(cr, 0, 8);
    cairo_curve_to(cr, -8, 8, -9.5, 0, -7, -4);
    cairo_curve_to(cr, -5, -8, sway - 2, -10, sway, tip);
    cairo_curve_to(cr, sway + 1, -10, 6, -9, 7.5, -3);
    cairo_curve_to(cr, 9.5, 2, 7, 8, 0, 8);
    cairo_close_path(cr);
  }, L.flame, tip, 8);
  fig.decor([=](cairo_t* cr) {
    // Bright core and face.
    ellipsePath(cr, 0, 2, 5, 5);
    // The gradient reaches zero opacity at radius 5, exactly the ellipse's edge, so the core melts
    // into the flame without a visible rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 2, 0, 0, 2, 5);
    cairo_pattern_add_color_stop_rgba(g, 0, L.core.r, L.core.g, L.core.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, L.core.r, L.core.g, L.core.b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (view != 0) {
      // In the side view both eyes and the mouth move left, the way the wisp is heading.
      double lx = view == 2 ? -2.2 : 0;
      bool boss = kind == cuts::kBossWisp;
      for (int s = -1; s <= 1; s += 2) {
        ellipsePath(cr, lx + s * 2.6, 1.5, 1.2, 1.8);
        pal::set(cr, boss ? pal::rgb(0xFF3A4A) : pal::ink);
        cairo_fill(cr);
      }
      cairo_move_to(cr, lx - 1.2, 5);
      cairo_curve_to(cr, lx - 0.4, 5.8, lx + 0.4, 5.8, lx + 1.2, 5);
      inkLine(cr, 0.6);
    }
    if (L.crown) {
      cairo_move_to(cr, -3.5, -6);
      cairo_line_to(cr, -4, -10);
      cairo_line_to(cr, -1.5, -8);
      cairo_line_to(cr, 0, -11);
      cairo_line_to(cr, 1.5, -8);
      cairo_line_to(cr, 4, -10);
      cairo_line_to(cr, 3.5, -6);
      cairo_close_path(cr);
      shaded(cr, pal::gold, -11, -6, 0.7);
    }
  });
  fig.paint(cr, alpha, flash);
  cairo_restore(cr);
}

}  // namespace

void paintWisp(cairo_t* cr, int kind, int f, int w, int h) {
  double cx = w / 2.0, cy = 36;
  WispLook L = wispLook(kind);
  if (f < 12) {
    int dir = f / 4, k = f % 4;  // left, down, up
    // The wisp rises by up to 2, and its shadow widens with it from 6 to 6.8.
    const double bob[4] = {0, -1.5, -2, -0.5};
    groundShadow(cr, cx, 60, 6 - bob[k] * 0.4, 1.6, 0.18);
    // When flying left the tip trails 3 to the right.
    wispFigure(cr, kind, cx + (dir == 0 ? -0.5 : 0), cy + bob[k], k, dir == 0 ? 3 : 0, dir == 0 ? 2 : dir == 1 ? 1 : 0,
               1, 1, 0);
    return;
  }
  // 12..19: it flares up, bursts and scatters into embers.
  int k = f - 12;
  // Two flare frames: scale 1.15 then 1.3, with whitening 0.4 then 0.7.
  if (k <= 1) {
    wispFigure(cr, kind, cx, cy, k, 0, 1, 1.15 + 0.15 * k, 1, 0.4 + 0.3 * k);
    return;
  }
  // Runs from 0 at k 2 to 1 at k 7, the last frame, and drives the rest of the burst.
  double t = (k - 2) / 5.0;
  glow(cr, cx, cy, 14 + t * 4, L.glowC, 0.6 * (1 - t));
  // This arc needs an empty path, or cairo would draw a line to its start. glow's fill leaves it
  // empty, and at t = 1, when glow returns early, nothing has been drawn before it. The added 0.1
  // and 0.6 below keep the ring faintly visible in that last frame.
  cairo_arc(cr, cx, cy, 6 + t * 8, 0, 2 * kPi);
  pal::set(cr, L.flame, 0.8 * (1 - t) + 0.1);
  cairo_set_line_width(cr, 2.5 * (1 - t) + 0.6);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    double a = i * kPi / 3 + 0.4;
    double r = 5 + t * 10;
    // The embers spread from radius 5 to 15 while the whole cluster drifts up by 4.
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a) - t * 4;
    starPath(cr, x, y, 0.5, 1.8 * (1 - t * 0.5), 4, a);
    pal::set(cr, L.core, 1 - t * 0.7);
    cairo_fill(cr);
  }
}

} // namespace spr
