// The monster families: slimes, golems, birds and wisps, each kind in its own colour, and the black
// pictures of the bosses. Side cells face left; the game mirrors them for the right.
#include "tools/assetgen/SpriteCuts.h"
#include "tools/assetgen/SpriteDraw.h"
#include "tools/assetgen/SpritePainters.h"

#include <cmath>

namespace spr {
namespace {

constexpr double kPi = M_PI;

// ---------------------------------------------------------------- slimes

Rgb slimeColour(int kind) {
  switch (kind) {
    case 12: return pal::slimeBlue;
    case 13: return pal::slimeOrange;
    case 14: return pal::slimeGreen;
    case 15: return pal::slimeYellow;
    default: return pal::slimeWhite;
  }
}

// A slime blob resting on the bottom of its 32 x 32 cell. squash > 0 flattens it, lean moves its top.
void slimeBody(cairo_t* cr, int kind, double squash, double lean, double lx, double ly, int mood, double alpha,
               double flash, bool back, double stretchX = 0, double stretchY = 0) {
  Rgb c = slimeColour(kind);
  double rx = 11.5 * (1 + squash * 0.25) + stretchX, ry = 6.8 * (1 - squash * 0.3) + stretchY;
  double base = 30.5, cx = 16 + lean * 0.4;
  Figure fig;
  fig.add([=](cairo_t* cr) {
    cairo_move_to(cr, cx - rx, base);
    cairo_curve_to(cr, cx - rx - 1, base - ry * 1.1, cx - rx * 0.5 + lean, base - ry * 2.1, cx + lean, base - ry * 2.05);
    cairo_curve_to(cr, cx + rx * 0.5 + lean, base - ry * 2.1, cx + rx + 1, base - ry * 1.1, cx + rx, base);
    cairo_curve_to(cr, cx + rx * 0.5, base + 1.2, cx - rx * 0.5, base + 1.2, cx - rx, base);
    cairo_close_path(cr);
  }, c, base - 2 * ry, base);
  fig.decor([=](cairo_t* cr) {
    // Glossy highlight and a darker belly.
    ellipsePath(cr, cx - rx * 0.4 + lean * 0.6, base - ry * 1.45, rx * 0.28, ry * 0.22);
    pal::set(cr, pal::white, 0.75);
    cairo_fill(cr);
    ellipsePath(cr, cx - rx * 0.1 + lean * 0.6, base - ry * 1.62, rx * 0.09, ry * 0.08);
    pal::set(cr, pal::white, 0.9);
    cairo_fill(cr);
    if (!back) {
      double ex = cx + lean * 0.5 + lx, ey = base - ry * 1.05 + ly;
      for (int s = -1; s <= 1; s += 2) {
        double x = ex + s * 3.6;
        if (mood == 2) {
          cairo_move_to(cr, x - 1.4, ey - 1.4);
          cairo_line_to(cr, x + 1.4, ey + 1.4);
          cairo_move_to(cr, x + 1.4, ey - 1.4);
          cairo_line_to(cr, x - 1.4, ey + 1.4);
          inkLine(cr, 0.9);
          continue;
        }
        ellipsePath(cr, x, ey, 1.3, 1.9);
        pal::set(cr, pal::ink);
        cairo_fill(cr);
        ellipsePath(cr, x + 0.4, ey - 0.7, 0.5, 0.6);
        pal::set(cr, pal::white);
        cairo_fill(cr);
        if (mood == 1) {
          cairo_move_to(cr, x - 1.8 * s - 0.2, ey - 3.4);
          cairo_line_to(cr, x + 1.2 * s, ey - 2.4);
          inkLine(cr, 0.9);
        }
      }
    }
    if (!back && mood != 2) {
      cairo_move_to(cr, cx + lean * 0.5 + lx - 1.5, base - ry * 0.55);
      cairo_curve_to(cr, cx + lx - 0.5, base - ry * 0.35, cx + lx + 0.5, base - ry * 0.35, cx + lean * 0.5 + lx + 1.5,
                     base - ry * 0.55);
      inkLine(cr, 0.7);
    }
    if (kind == 16) {  // the slimes' boss wears a little crown
      double tx = cx + lean, ty = base - ry * 2.05;
      cairo_move_to(cr, tx - 4, ty + 1);
      cairo_line_to(cr, tx - 4.5, ty - 3.5);
      cairo_line_to(cr, tx - 2, ty - 1.5);
      cairo_line_to(cr, tx, ty - 4.5);
      cairo_line_to(cr, tx + 2, ty - 1.5);
      cairo_line_to(cr, tx + 4.5, ty - 3.5);
      cairo_line_to(cr, tx + 4, ty + 1);
      cairo_close_path(cr);
      shaded(cr, pal::gold, ty - 4.5, ty + 1, 0.8);
    }
  });
  groundShadow(cr, cx, base, rx + 1, 2.2, 0.2 * alpha);
  fig.paint(cr, alpha, flash);
}

}  // namespace

void paintSlime(cairo_t* cr, int kind, int f, int w, int h) {
  const double hop[4] = {0, -0.35, 0.25, -0.1};
  if (f < 12 || f == 23 || f == 27) {
    int dir = f < 12 ? f / 4 : 1, k = f % 4;  // left, down, up
    double lx = dir == 0 ? -2 : 0, ly = dir == 1 ? 0.6 : 0;
    double lean = dir == 0 ? -2.5 * (k % 2) : 0;
    slimeBody(cr, kind, hop[k], lean, lx, ly, 0, 1, 0, dir == 2);
    return;
  }
  if (f >= 24) {
    // The single blow: a lunge into the neighbouring cell.
    if (f == 24) slimeBody(cr, kind, -0.1, -6, -2.5, 0, 1, 1, 0, false, 0, 1);
    else if (f == 25) slimeBody(cr, kind, 0.45, 0, 0, 1.5, 1, 1, 0, false, 2.5, 0);
    else slimeBody(cr, kind, -0.35, 0, 0, 0, 1, 1, 0, true, -1, 2);
    return;
  }
  // 12: struck (flash, crossed eyes); 13..22: it melts into a puddle that fades.
  int k = f - 12;
  if (k == 0) {
    slimeBody(cr, kind, 0.3, 0, 0, 0, 2, 1, 0.45, false);
    return;
  }
  double t = k / 10.0;
  double alpha = 1 - t * 0.85;
  slimeBody(cr, kind, 0.3 + t * 1.9, 0, 0, 0, 2, alpha, 0, false, t * 3, -t * 2);
  // Bubbles rising off the melting body.
  for (int i = 0; i < 3; ++i) {
    double y = 24 - k * 1.6 - i * 4;
    if (y < 2) continue;
    ellipsePath(cr, 9 + i * 7, y, 1.2, 1.2);
    pal::set(cr, lighter(slimeColour(kind), 0.4), alpha);
    cairo_fill(cr);
  }
}

// ---------------------------------------------------------------- golems

namespace {

struct GolemLook { Rgb stone, dark, eye; bool cracks; };

GolemLook golemLook(int kind) {
  switch (kind) {
    case 17: return {pal::golemYellow, pal::rgb(0xA07E30), pal::rgb(0x5AF2FF), false};
    case 18: return {pal::golemRed, pal::rgb(0x8A3A2A), pal::rgb(0xFFE27A), false};
    case 19: return {pal::golemBlue, pal::rgb(0x3A5A9A), pal::rgb(0xFFFFFF), false};
    case 20: return {pal::golemBig, pal::rgb(0x5E5040), pal::rgb(0x9AF25A), false};
    default: return {pal::bossBlack, pal::rgb(0x15101A), pal::rgb(0xFF3A4A), true};
  }
}

// Pose of a golem in its 32 x 64 space: facing (0 up, 1 down, 2 left), fist offsets, body offsets.
struct GolemPose {
  int facing = 1;
  double bob = 0, step = 0, lean = 0;
  double fistFx = 0, fistFy = 0;  // front (swinging) fist offset
  double fistBx = 0, fistBy = 0;  // other fist offset
  double alpha = 1, flash = 0;
  double crumble = 0;             // 0 whole .. 1 a heap of rubble
};

void stoneBlock(Figure& fig, double x, double y, double w, double h, double r, Rgb c) {
  fig.add([=](cairo_t* cr) { roundRectPath(cr, x, y, w, h, r); }, c, y, y + h);
}

void golemFigure(cairo_t* cr, int kind, const GolemPose& p) {
  GolemLook L = golemLook(kind);
  double cx = 16, gy = 62.5 + p.bob;
  double cr1 = p.crumble;
  Figure fig;
  auto piece = [&](double x, double y, double w, double h, double r, Rgb c, double fall, double drift) {
    double dy = cr1 * fall, dx = cr1 * drift;
    stoneBlock(fig, x + dx, std::min(y + dy, 62.0 - h * (1 - cr1 * 0.5)), w, h * (1 - cr1 * 0.35), r, c);
  };
  bool side = p.facing == 2, back = p.facing == 0;
  double lean = p.lean;
  // Back fist (behind the body in side view).
  if (side) piece(cx + 3 + p.fistBx, -31 + gy + p.fistBy, 7, 7, 2.5, L.dark, 24, 5);
  // Legs.
  if (side) {
    piece(cx - 5 - p.step, gy - 10, 6, 10, 2, L.dark, 4, -2);
    piece(cx - 1 + p.step, gy - 10, 6, 10, 2, L.stone, 4, 2);
  } else {
    piece(cx - 8, gy - 10 - std::max(0.0, p.step), 6.5, 10, 2, L.stone, 4, -4);
    piece(cx + 1.5, gy - 10 - std::max(0.0, -p.step), 6.5, 10, 2, L.stone, 4, 4);
  }
  // Body and head.
  piece(cx - 10 + lean, gy - 30, 20, 21, 5, L.stone, 12, -1);
  piece(cx - 6.5 + lean * 1.5 + (side ? -2 : 0), gy - 41, 13, 12, 4, L.stone, 26, 3);
  // Arms and fists.
  if (!side) {
    piece(cx - 15 + p.fistBx, gy - 28 + p.fistBy, 7, 13, 3, L.stone, 16, -6);
    piece(cx + 8 + p.fistFx, gy - 28 + p.fistFy, 7, 13, 3, L.stone, 16, 6);
  } else if (cr1 <= 0) {
    // Side view: a stone arm from the shoulder to a heavy fist out in front.
    double sx = cx - 1 + lean, sy = gy - 26;
    double fx = cx - 9 + p.fistFx, fy = gy - 15 + p.fistFy;
    fig.add([=](cairo_t* cr) { capsulePath(cr, sx, sy, fx, fy, 3.2); }, L.stone, sy - 3, fy + 3);
    fig.add([=](cairo_t* cr) { roundRectPath(cr, fx - 4, fy - 4, 8, 8, 2.5); }, lighter(L.stone, 0.1), fy - 4, fy + 4);
  } else {
    piece(cx - 6 + p.fistFx, gy - 24 + p.fistFy, 8, 9, 3, L.stone, 18, -4);
  }
  if (kind == 20 && cr1 < 0.5) {
    fig.decor([=](cairo_t* cr) {
      // Moss and a sprout on the old giant's head and shoulders.
      ellipsePath(cr, cx + lean * 1.5 + (side ? -2 : 0), gy - 40.5, 5, 1.6);
      ellipsePath(cr, cx - 7 + lean, gy - 29.5, 3, 1.2);
      pal::set(cr, pal::grass, 0.9);
      cairo_fill(cr);
      cairo_move_to(cr, cx + 1 + lean * 1.5, gy - 41);
      cairo_curve_to(cr, cx + 1, gy - 44, cx + 3, gy - 45, cx + 4.5, gy - 45);
      pal::set(cr, pal::grassDark);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    });
  }
  fig.decor([=](cairo_t* cr) {
    if (cr1 > 0.6) return;
    double a = 1 - cr1;
    // Rock seams on the body.
    cairo_move_to(cr, cx - 6 + lean, gy - 22);
    cairo_line_to(cr, cx - 1 + lean, gy - 19);
    cairo_line_to(cr, cx + 5 + lean, gy - 23);
    cairo_move_to(cr, cx - 3 + lean, gy - 14);
    cairo_line_to(cr, cx + 3 + lean, gy - 13);
    inkLine(cr, 0.7, 0.5 * a);
    if (L.cracks) {
      cairo_move_to(cr, cx - 4 + lean, gy - 28);
      cairo_line_to(cr, cx - 1 + lean, gy - 24);
      cairo_line_to(cr, cx - 3 + lean, gy - 18);
      cairo_line_to(cr, cx + 1 + lean, gy - 12);
      pal::set(cr, pal::rgb(0xB03AF2), 0.9 * a);
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
    }
    if (!back) {
      double hx = cx + lean * 1.5 + (side ? -4.5 : 0), hy = gy - 35.5 + cr1 * 26;
      for (int s = -1; s <= 1; s += 2) {
        if (side && s > 0) continue;
        double ex = side ? hx : hx + s * 3;
        glow(cr, ex, hy, 3.5, L.eye, 0.7 * a);
        roundRectPath(cr, ex - 1.6, hy - 1, 3.2, 2, 0.8);
        pal::set(cr, L.eye, a);
        cairo_fill(cr);
      }
    } else {
      // Moss on the back.
      ellipsePath(cr, cx + lean, gy - 26, 6, 2.2);
      pal::set(cr, pal::grassDark, 0.6 * a);
      cairo_fill(cr);
    }
  });
  groundShadow(cr, cx, 62, 11, 2.4, 0.22 * p.alpha);
  fig.paint(cr, p.alpha, p.flash);
}

void dust(cairo_t* cr, double x, double y, double r, double a) {
  for (int i = 0; i < 3; ++i) {
    ellipsePath(cr, x + (i - 1) * r * 0.8, y - (i == 1 ? r * 0.4 : 0), r * 0.55, r * 0.45);
    pal::set(cr, pal::parchmentDark, a);
    cairo_fill(cr);
  }
}

}  // namespace

void paintGolem(cairo_t* cr, int kind, int f, int w, int h) {
  cairo_save(cr);
  if (kind == 20) {
    // The large golem: the same figure at twice the size.
    cairo_scale(cr, 2, 2);
    w /= 2;
    h /= 2;
  }
  cairo_translate(cr, w / 2.0 - 16, 0);
  GolemPose p;
  const double bob[4] = {0, -1, 0, -1};
  const double step[4] = {2, 0, -2, 0};
  if (f < 12) {
    int dir = f / 4, k = f % 4;
    p.facing = dir == 0 ? 2 : dir == 1 ? 1 : 0;
    p.bob = bob[k];
    p.step = step[k];
    p.fistFx = p.facing == 2 ? -step[k] : 0;
    p.fistFy = p.facing != 2 ? step[k] * 0.5 : 0;
    p.fistBy = p.facing != 2 ? -step[k] * 0.5 : 0;
    golemFigure(cr, kind, p);
  } else if (f < 20) {
    // 12: struck; 13..19 it breaks apart into rubble.
    int k = f - 12;
    p.facing = 1;
    p.flash = k == 0 ? 0.45 : 0;
    p.crumble = k / 7.0;
    p.alpha = k < 5 ? 1 : 1 - (k - 4) * 0.22;
    golemFigure(cr, kind, p);
    if (k >= 2) dust(cr, 16, 60, 4 + k, 0.5 * (1 - k / 9.0));
  } else {
    int k, facing;
    if (f < 29) { k = f - 20; facing = 2; }
    else if (f < 38) { k = f - 29; facing = 1; }
    else { k = f - 38; facing = 0; }
    p.facing = facing;
    // Wind-up (k 0..4), the blow (k 5), recovery (6..8).
    double wind = k < 5 ? k / 4.0 : 0, rec = k > 5 ? (k - 5) / 3.0 : 0;
    if (facing == 2) {
      if (k < 5) { p.fistFx = 12 * wind; p.fistFy = -14 * wind; p.lean = 1.5 * wind; }
      else if (k == 5) { p.fistFx = -15; p.fistFy = 2; p.lean = -3; p.step = 2; }
      else { p.fistFx = -15 * (1 - rec); p.fistFy = 2 * (1 - rec); p.lean = -3 * (1 - rec); }
    } else {
      double dir = facing == 1 ? 1 : -1;
      if (k < 5) { p.fistFy = -12 * wind; p.fistBy = -12 * wind; p.bob = -1 * wind; }
      else if (k == 5) { p.fistFy = dir * 6 + 2; p.fistBy = dir * 6 + 2; p.fistFx = -3; p.fistBx = 3; p.bob = 1; }
      else { p.fistFy = (dir * 6 + 2) * (1 - rec); p.fistBy = p.fistFy; }
    }
    golemFigure(cr, kind, p);
    if (k == 5 || k == 6) {
      double a = k == 5 ? 0.8 : 0.4;
      if (facing == 2) dust(cr, 16 - 24, 50, 5, a);
      else dust(cr, 16, facing == 1 ? 61 : 24, 5, a);
      starPath(cr, facing == 2 ? 16 - 26 : 16, facing == 2 ? 45 : facing == 1 ? 52 : 24, 2, 6, 6, 0.3);
      pal::set(cr, pal::white, a);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// ---------------------------------------------------------------- birds

namespace {

struct BirdLook { Rgb body, wing, belly, beak; bool crest; };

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
  BirdLook L = birdLook(kind);
  Figure fig;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, tilt);
  if (view == 2) {
    // Side, facing left: tail right, far wing behind, near wing in front.
    fig.add([=](cairo_t* cr) {
      cairo_move_to(cr, 5, -1);
      cairo_line_to(cr, 13, -5 + (L.crest ? -2 : 0));
      cairo_line_to(cr, 12, 1);
      cairo_line_to(cr, 13, 4);
      cairo_line_to(cr, 5, 2.5);
      cairo_close_path(cr);
    }, L.wing, -5, 4);
    fig.add([=](cairo_t* cr) {
      cairo_move_to(cr, 2, -2);
      cairo_curve_to(cr, 4, -2 - 9 * flap, 9, -4 - 12 * flap, 12, -3 - 13 * flap);
      cairo_curve_to(cr, 8, -1 - 6 * flap, 6, 1, 2, 1);
      cairo_close_path(cr);
    }, darker(L.wing, 0.2), -14, 2);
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
    for (int s = -1; s <= 1; s += 2)
      fig.add([=](cairo_t* cr) {
        cairo_move_to(cr, s * 3, -2);
        cairo_curve_to(cr, s * 8, -4 - 8 * flap, s * 12, -5 - 11 * flap, s * 15, -4 - 12 * flap);
        cairo_curve_to(cr, s * 11, 0 - 4 * flap, s * 7, 3, s * 3, 3);
        cairo_close_path(cr);
      }, L.wing, -15, 3);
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
  fig.paint(cr, alpha, flash);
  cairo_restore(cr);
}

void feather(cairo_t* cr, double x, double y, double a, Rgb c, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, a);
  ellipsePath(cr, 0, 0, 2.6, 1.0);
  pal::set(cr, c, alpha);
  cairo_fill_preserve(cr);
  inkLine(cr, 0.5, alpha * 0.6);
  cairo_restore(cr);
}

}  // namespace

void paintBird(cairo_t* cr, int kind, int f, int w, int h) {
  double cx = w / 2.0, cy = 62;
  double shadowA = 0.18;
  if (f < 12) {
    int dir = f / 4, k = f % 2;  // the pairs 0/1 = 2/3 are the two flap pictures
    int view = dir == 0 ? 2 : dir == 1 ? 1 : 0;
    groundShadow(cr, cx, 91, 8, 2, shadowA);
    birdFigure(cr, kind, view, cx, cy + (k ? 2 : 0), k ? -0.6 : 0.9, 1, 0);
    return;
  }
  if (f < 22) {
    // 12: struck; then it tumbles to the ground and fades, leaving feathers.
    int k = f - 12;
    double t = k / 9.0;
    groundShadow(cr, cx, 91, 8 - t * 3, 2, shadowA * (1 - t));
    double fall = k == 0 ? 0 : std::min(1.0, (k - 1) / 6.0);
    double y = cy + fall * 22;
    double alpha = k < 6 ? 1 : 1 - (k - 5) / 5.0;
    birdFigure(cr, kind, 2, cx, y, -0.3 + 0.6 * (k % 2), std::max(alpha, 0.12), k == 0 ? 0.45 : 0, fall * 2.2, 2);
    BirdLook L = birdLook(kind);
    for (int i = 0; i < 3; ++i)
      feather(cr, cx - 8 + i * 8, cy - 12 + k * 3 + i * 4, k * 0.6 + i, L.wing, std::max(0.15, 1 - t));
    return;
  }
  if (f < 32) {
    // Attack to the left: rear up (k 0..5), dive and strike (k 6..7, blow at 7), pull back.
    int k = f - 22;
    double x = cx, y = cy, tilt = 0, flap = (k % 2) ? -0.5 : 0.8;
    if (k <= 5) { x = cx + k * 1.2; y = cy - k * 1.5; tilt = 0.25 * k / 5; }
    else if (k <= 7) { x = cx - 10 - (k - 6) * 6; y = cy + 4; tilt = -0.45; flap = 1; }
    else { x = cx - 10 + (k - 8) * 6; y = cy; tilt = -0.1; }
    groundShadow(cr, x, 91, 8, 2, shadowA);
    birdFigure(cr, kind, 2, x, y, flap, 1, 0, tilt, k >= 6 && k <= 7 ? 1 : 0);
    if (k == 7) {
      starPath(cr, x - 15, y - 2, 2, 6, 5, 0.2);
      pal::set(cr, pal::white, 0.85);
      cairo_fill(cr);
    }
    return;
  }
  // Attack down (32..41) and up (42..51).
  bool down = f < 42;
  int k = (f - 32) % 10;
  double y = cy, flap = (k % 2) ? -0.5 : 0.8;
  if (k <= 5) y = cy - k * 1.6 * (down ? 1 : -0.6);
  else if (k <= 7) { y = down ? cy + 12 : cy - 22; flap = 1; }
  else y = cy + (down ? 4 : -6);
  groundShadow(cr, cx, 91, 8, 2, shadowA);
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
  const double flick[4] = {0, 1.2, -0.6, 0.8};
  double tip = -16 - flick[phase] * 1.5;
  double sway = trail + flick[(phase + 1) % 4];
  glow(cr, cx, cy, 15 * scale, L.glowC, 0.45 * alpha);
  Figure fig;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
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
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 2, 0, 0, 2, 5);
    cairo_pattern_add_color_stop_rgba(g, 0, L.core.r, L.core.g, L.core.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, L.core.r, L.core.g, L.core.b, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (view != 0) {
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
    const double bob[4] = {0, -1.5, -2, -0.5};
    groundShadow(cr, cx, 60, 6 - bob[k] * 0.4, 1.6, 0.18);
    wispFigure(cr, kind, cx + (dir == 0 ? -0.5 : 0), cy + bob[k], k, dir == 0 ? 3 : 0, dir == 0 ? 2 : dir == 1 ? 1 : 0,
               1, 1, 0);
    return;
  }
  // 12..19: it flares up, bursts and scatters into embers.
  int k = f - 12;
  if (k <= 1) {
    wispFigure(cr, kind, cx, cy, k, 0, 1, 1.15 + 0.15 * k, 1, 0.4 + 0.3 * k);
    return;
  }
  double t = (k - 2) / 5.0;
  glow(cr, cx, cy, 14 + t * 4, L.glowC, 0.6 * (1 - t));
  cairo_arc(cr, cx, cy, 6 + t * 8, 0, 2 * kPi);
  pal::set(cr, L.flame, 0.8 * (1 - t) + 0.1);
  cairo_set_line_width(cr, 2.5 * (1 - t) + 0.6);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    double a = i * kPi / 3 + 0.4;
    double r = 5 + t * 10;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a) - t * 4;
    starPath(cr, x, y, 0.5, 1.8 * (1 - t * 0.5), 4, a);
    pal::set(cr, L.core, 1 - t * 0.7);
    cairo_fill(cr);
  }
}

} // namespace spr
