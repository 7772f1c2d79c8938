// The walking monster families: slimes and golems, each kind in its own colour, and the black golem of
// the bosses. Side cells face left; the game mirrors them for the right.
#include "tools/assetgen/SpriteDraw.h"
#include "tools/assetgen/SpritePainters.h"

#include <algorithm>
#include <cmath>

namespace spr {
namespace {

// ---------------------------------------------------------------- slimes

Rgb slimeColour(int kind) {
  switch (kind) {
    case 12: return pal::slimeBlue;
    case 13: return pal::slimeOrange;
    case 14: return pal::slimeGreen;
    case 15: return pal::slimeYellow;
    // Kind 16, the crowned slime, takes this branch.
    default: return pal::slimeWhite;
  }
}

// A slime blob resting on the bottom of its 32 x 32 cell. squash > 0 flattens it, lean moves its top.
void slimeBody(cairo_t* cr, int kind, double squash, double lean, double lx, double ly, int mood, double alpha,
               double flash, bool back, double stretchX = 0, double stretchY = 0) {
  Rgb c = slimeColour(kind);
  // Squashing widens the body as it lowers it. At the end of the melt squash is 2.2 and stretchY
  // -2, so ry is 6.8 * 0.34 - 2, about 0.3: still above zero, so the outline doesn't turn inside
  // out. Larger values would cross that limit.
  double rx = 11.5 * (1 + squash * 0.25) + stretchX, ry = 6.8 * (1 - squash * 0.3) + stretchY;
  // The base stays at 30.5 whatever the squash, so the slime changes height from the ground up.
  // The middle follows only 0.4 of the lean and the top follows more, which makes the body bend.
  double base = 30.5, cx = 16 + lean * 0.4;
  Figure fig;
  fig.add([=](cairo_t* cr) {
    cairo_move_to(cr, cx - rx, base);
    cairo_curve_to(cr, cx - rx - 1, base - ry * 1.1, cx - rx * 0.5 + lean, base - ry * 2.1, cx + lean, base - ry * 2.05);
    cairo_curve_to(cr, cx + rx * 0.5 + lean, base - ry * 2.1, cx + rx + 1, base - ry * 1.1, cx + rx, base);
    // The underside bulges slightly below the base line, so the slime looks soft where it rests.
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
      // lx and ly shift the eyes towards where the slime looks or lunges.
      double ex = cx + lean * 0.5 + lx, ey = base - ry * 1.05 + ly;
      for (int s = -1; s <= 1; s += 2) {
        double x = ex + s * 3.6;
        if (mood == 2) {
          cairo_move_to(cr, x - 1.4, ey - 1.4);
          cairo_line_to(cr, x + 1.4, ey + 1.4);
          cairo_move_to(cr, x + 1.4, ey - 1.4);
          cairo_line_to(cr, x - 1.4, ey + 1.4);
          inkLine(cr, 0.9);
          // Crossed eyes are complete here, so the pupil, shine and brow below are skipped.
          continue;
        }
        ellipsePath(cr, x, ey, 1.3, 1.9);
        pal::set(cr, pal::ink);
        cairo_fill(cr);
        ellipsePath(cr, x + 0.4, ey - 0.7, 0.5, 0.6);
        pal::set(cr, pal::white);
        cairo_fill(cr);
        // Mood 1, used for the lunges, adds brows mirrored by s.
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
      // The crown uses the same lean and 2.05 * ry as the outline's top, so it stays on the head
      // in every pose.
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
  // Kept outside the figure, so the shadow fades with alpha but gets neither outline nor flash.
  groundShadow(cr, cx, base, rx + 1, 2.2, 0.2 * alpha);
  fig.paint(cr, alpha, flash);
}

}  // namespace

void paintSlime(cairo_t* cr, int kind, int f, int w, int h) {
  const double hop[4] = {0, -0.35, 0.25, -0.1};
  // Frames 23 and 27 both give k 3 and face down, so they show the same resting picture as frame
  // 7. They have to be caught here, before the attack test below would take 27.
  if (f < 12 || f == 23 || f == 27) {
    int dir = f < 12 ? f / 4 : 1, k = f % 4;  // left, down, up
    double lx = dir == 0 ? -2 : 0, ly = dir == 1 ? 0.6 : 0;
    // Facing left, the slime leans forward on odd frames only, which gives the hop its direction.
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
  // Falls from 0.915 at k 1 to 0.15 at k 10, so the puddle is still faintly there in the last
  // frame.
  double alpha = 1 - t * 0.85;
  slimeBody(cr, kind, 0.3 + t * 1.9, 0, 0, 0, 2, alpha, 0, false, t * 3, -t * 2);
  // Bubbles rising off the melting body.
  for (int i = 0; i < 3; ++i) {
    // Each bubble climbs 1.6 per frame and is dropped once it is above 2. At k 10 the third would
    // be at 0 and is skipped, while the second is still drawn at 4.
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
    // The dark look serves any kind outside 17 to 20 and is the only one with glowing cracks.
    default: return {pal::bossBlack, pal::rgb(0x15101A), pal::rgb(0xFF3A4A), true};
  }
}

// Pose of a golem in its 32 x 64 space: facing (0 up, 1 down, 2 left), fist offsets, body offsets.
struct GolemPose {
  // The defaults describe a whole golem standing still and facing down, so paintGolem sets only
  // what a frame changes. Since y grows downwards, a negative fistFy lifts a fist. step moves the
  // feet apart in the side view and lifts one foot at a time in the others.
  int facing = 1;
  double bob = 0, step = 0, lean = 0;
  double fistFx = 0, fistFy = 0;  // front (swinging) fist offset
  double fistBx = 0, fistBy = 0;  // other fist offset
  double alpha = 1, flash = 0;
  double crumble = 0;             // 0 whole .. 1 a heap of rubble
};

void stoneBlock(Figure& fig, double x, double y, double w, double h, double r, Rgb c) {
  // Captures by value, because the block is painted later, when these arguments no longer exist.
  fig.add([=](cairo_t* cr) { roundRectPath(cr, x, y, w, h, r); }, c, y, y + h);
}

void golemFigure(cairo_t* cr, int kind, const GolemPose& p) {
  GolemLook L = golemLook(kind);
  // gy is the ground line plus the bob; the blocks are measured upwards from it.
  double cx = 16, gy = 62.5 + p.bob;
  double cr1 = p.crumble;
  Figure fig;
  auto piece = [&](double x, double y, double w, double h, double r, Rgb c, double fall, double drift) {
    // Each block sinks by fall and slides by drift as crumble grows, and loses up to 35% of its
    // height. The head, 12 high with its top at 21.5, ends at 47.5 and 7.8 high. The min stops
    // blocks near the ground: a standing leg asks for 52.5 and gets 52, so its foot rests on 62.
    double dy = cr1 * fall, dx = cr1 * drift;
    stoneBlock(fig, x + dx, std::min(y + dy, 62.0 - h * (1 - cr1 * 0.5)), w, h * (1 - cr1 * 0.35), r, c);
  };
  bool side = p.facing == 2, back = p.facing == 0;
  double lean = p.lean;
  // Back fist (behind the body in side view).
  if (side) piece(cx + 3 + p.fistBx, -31 + gy + p.fistBy, 7, 7, 2.5, L.dark, 24, 5);
  // Legs.
  if (side) {
    // The feet slide in opposite directions along x, with the lighter near leg drawn over the dark
    // far one.
    piece(cx - 5 - p.step, gy - 10, 6, 10, 2, L.dark, 4, -2);
    piece(cx - 1 + p.step, gy - 10, 6, 10, 2, L.stone, 4, 2);
  } else {
    // Seen from the front, a step of 2 lifts the left leg by 2 and a step of -2 the right one.
    piece(cx - 8, gy - 10 - std::max(0.0, p.step), 6.5, 10, 2, L.stone, 4, -4);
    piece(cx + 1.5, gy - 10 - std::max(0.0, -p.step), 6.5, 10, 2, L.stone, 4, 4);
  }
  // Body and head.
  piece(cx - 10 + lean, gy - 30, 20, 21, 5, L.stone, 12, -1);
  // The head takes 1.5 times the lean, so it reaches further forward than the body.
  piece(cx - 6.5 + lean * 1.5 + (side ? -2 : 0), gy - 41, 13, 12, 4, L.stone, 26, 3);
  // Arms and fists.
  if (!side) {
    piece(cx - 15 + p.fistBx, gy - 28 + p.fistBy, 7, 13, 3, L.stone, 16, -6);
    piece(cx + 8 + p.fistFx, gy - 28 + p.fistFy, 7, 13, 3, L.stone, 16, 6);
  } else if (cr1 <= 0) {
    // Side view: a stone arm from the shoulder to a heavy fist out in front.
    double sx = cx - 1 + lean, sy = gy - 26;
    // The shoulder depends only on the lean and the fist on its own offset, so the arm stretches
    // between them. At the blow fistFx is -15 and fx becomes -8, beyond the left edge of the
    // golem's 32-wide space.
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
    // Seams, cracks and eyes fade while the golem breaks up and are gone above 0.6: the death
    // frames show them up to k 4 (about 0.57) but not at k 5 (about 0.71).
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
      // The eyes sink by 26 * crumble, the same fall as the head block, so they stay on the face.
      double hx = cx + lean * 1.5 + (side ? -4.5 : 0), hy = gy - 35.5 + cr1 * 26;
      for (int s = -1; s <= 1; s += 2) {
        // In profile only one eye is visible.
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
  // The shadow uses the fixed 62 and not gy, so it stays put when the body bobs.
  groundShadow(cr, cx, 62, 11, 2.4, 0.22 * p.alpha);
  fig.paint(cr, p.alpha, p.flash);
}

void dust(cairo_t* cr, double x, double y, double r, double a) {
  for (int i = 0; i < 3; ++i) {
    // The middle puff sits higher than the outer two, which gives the cloud a rounded top.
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
    // The width is halved because the translation below is measured in doubled units. A cell 64
    // wide becomes 32, and the shift is then 0.
    w /= 2;
  }
  // Centres the golem's 32-wide space in the cell.
  cairo_translate(cr, w / 2.0 - 16, 0);
  GolemPose p;
  const double bob[4] = {0, -1, 0, -1};
  const double step[4] = {2, 0, -2, 0};
  if (f < 12) {
    int dir = f / 4, k = f % 4;
    // The frames run left, down, up, while facing counts 2, 1, 0.
    p.facing = dir == 0 ? 2 : dir == 1 ? 1 : 0;
    p.bob = bob[k];
    p.step = step[k];
    // The near fist swings against the near foot: that foot moves by step and the fist by -step.
    p.fistFx = p.facing == 2 ? -step[k] : 0;
    p.fistFy = p.facing != 2 ? step[k] * 0.5 : 0;
    p.fistBy = p.facing != 2 ? -step[k] * 0.5 : 0;
    golemFigure(cr, kind, p);
  } else if (f < 20) {
    // 12: struck; 13..19 it breaks apart into rubble.
    int k = f - 12;
    p.facing = 1;
    p.flash = k == 0 ? 0.45 : 0;
    // Reaches exactly 1 in the last death frame, k 7. The fade starts later, at k 5, and ends at
    // 0.34, so rubble is still visible.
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
      // The fist is drawn back by 12 and up by 14 before it slams forward in a single frame.
      if (k < 5) { p.fistFx = 12 * wind; p.fistFy = -14 * wind; p.lean = 1.5 * wind; }
      else if (k == 5) { p.fistFx = -15; p.fistFy = 2; p.lean = -3; p.step = 2; }
      else { p.fistFx = -15 * (1 - rec); p.fistFy = 2 * (1 - rec); p.lean = -3 * (1 - rec); }
    } else {
      // dir * 6 + 2 puts both fists 8 lower for a blow downwards and 4 higher for one upwards.
      double dir = facing == 1 ? 1 : -1;
      if (k < 5) { p.fistFy = -12 * wind; p.fistBy = -12 * wind; p.bob = -1 * wind; }
      else if (k == 5) { p.fistFy = dir * 6 + 2; p.fistBy = dir * 6 + 2; p.fistFx = -3; p.fistBx = 3; p.bob = 1; }
      else { p.fistFy = (dir * 6 + 2) * (1 - rec); p.fistBy = p.fistFy; }
    }
    golemFigure(cr, kind, p);
    // The impact is held for two frames, the second at half strength.
    if (k == 5 || k == 6) {
      double a = k == 5 ? 0.8 : 0.4;
      // The dust sits at x -8, y 50, where the side view's fist lands.
      if (facing == 2) dust(cr, 16 - 24, 50, 5, a);
      else dust(cr, 16, facing == 1 ? 61 : 24, 5, a);
      starPath(cr, facing == 2 ? 16 - 26 : 16, facing == 2 ? 45 : facing == 1 ? 52 : 24, 2, 6, 6, 0.3);
      pal::set(cr, pal::white, a);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

} // namespace spr
