// The companions: Kyouka the knife-throwing attendant (and her rogue self, kind 27), Sikenhani the veteran
// who counters, and little Teto whose aura strengthens her neighbours.
#include "tools/assetgen/SpriteUnitKit.h"

#include <algorithm>
#include <cmath>

namespace spr::unit {
namespace {

// Facing 0 is seen from the back, 1 from the front, 2 and 3 from the side with 2 mirrored. Step k
// runs 0 draw back, 1 raise further, 2 release; in the release pose hand b is assigned without the
// knife, and streaks show the throw instead.
void knifeThrow(cairo_t* cr, int facing, int k, double cx, double gy, int kind) {
  Look L = lookOf(kind);
  Pose p;
  if (facing >= 2) {
    p = rig::basePose(View::Side, facing == 2);
    if (k == 0) { p.b = {-2, -23, Item::Knife, -2.0}; p.a = {3, -15}; }
    else if (k == 1) { p.b = {-4, -25, Item::Knife, -2.3}; p.a = {4, -17}; p.lean = -0.1; }
    else { p.b = {8, -16}; p.a = {-3, -12}; p.lean = 0.15; p.step = 2.5; }
  } else if (facing == 1) {
    p = rig::basePose(View::Front);
    if (k == 0) { p.b = {7, -22, Item::Knife, -1.4}; p.a = {-6, -13}; }
    else if (k == 1) { p.b = {6, -27, Item::Knife, -1.7}; p.a = {-6, -14}; }
    else { p.b = {3, -11}; p.a = {-6, -12}; p.crouch = 1; }
  } else {
    p = rig::basePose(View::Back);
    if (k == 0) { p.b = {7, -16, Item::Knife, 1.9}; p.a = {-6, -13}; }
    else if (k == 1) { p.b = {7, -13, Item::Knife, 2.3}; p.a = {-6, -13}; }
    else { p.b = {3, -26}; p.a = {-6, -12}; }
  }
  p.eyes = k == 2 ? Eyes::Fierce : Eyes::Open;
  p.mouth = k == 2 ? Mouth::Open : Mouth::Flat;
  figure(cr, cx, gy, L, p);
  if (k == 2) {
    // A unit step in screen coordinates, y down, with exactly one of dx and dy non-zero. Facing
    // right, the first streak runs from cx + 8 to cx + 13 and the second from cx + 11 to cx + 16,
    // which just reaches the edge of a 32-wide cell.
    double dx = facing == 2 ? -1 : facing == 3 ? 1 : 0, dy = facing == 0 ? -1 : facing == 1 ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
      double x0 = cx + dx * (8 + i * 3) + (dy != 0 ? 3 + i * 2 : 0);
      double y0 = gy - 17 - (facing == 0 ? 12 : 0) + dy * (6 + i * 2) + (dx != 0 ? i * 3 : 0);
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, x0 + dx * 5, y0 + dy * 5);
      pal::set(cr, pal::white, 0.85);
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
    }
  }
}

} // namespace

// Frames 0..5 go to the shared painter and 6..14 are throws, three per facing. Frame 10 gives d =
// 1, k = 1: the second step seen from the back. A frame above 14 would index past the facing
// table.
void paintKyouka(cairo_t* cr, int f, int w, int h) {
  double cx = w / 2.0, gy = h;
  if (f <= 5) {
    commonFrame(cr, 7, f, cx, gy, 0, 1, 2, 3, 4, 5);
    return;
  }
  int d = (f - 6) / 3, k = (f - 6) % 3;  // down, up, right
  const int facing[3] = {1, 0, 3};
  knifeThrow(cr, facing[d], k, cx, gy, 7);
}

// The rogue attendant's own walking cells: a dark aura and red eyes.
void paintRogueWalk(cairo_t* cr, int f, int w, int h) {
  double cx = w / 2.0, gy = h;
  Look L = lookOf(27);
  int dir = f / 4, k = f % 4;  // left, down, up
  // Four frames per direction, and only the left-facing row is mirrored. Frame 6 gives dir 1, k 2:
  // the front view in the second half of the stride.
  Pose p = rig::basePose(dir == 0 ? View::Side : dir == 1 ? View::Front : View::Back, dir == 0);
  const double stepA[4] = {3, 0, -3, 0};
  const double bobA[4] = {0, -1, 0, -1};
  p.bob = bobA[k];
  p.eyes = Eyes::Glow;
  p.mouth = Mouth::Flat;
  if (dir == 0) {
    p.step = stepA[k];
    // The hands swing opposite ways: at step 3 hand a is at -2.4 and hand b at 2.4.
    p.a = {-stepA[k] * 0.8, -11};
    p.b = {stepA[k] * 0.8, -11, Item::Knife, 1.2};
    p.hairSwing = 1.5;
  } else {
    p.step = 0;
    // Front and back views have no sideways stride, so the walk shows in one hand rising as the
    // other drops, by at most 1.2.
    double s = stepA[k] * 0.4;
    p.a = {-7, -11 + s};
    p.b = {7, -11 - s, Item::Knife, dir == 1 ? 1.4 : 1.8};
    p.dx = 0;
  }
  // Drawn before the figure so the aura stays behind her.
  glow(cr, cx, gy - 24, 17, pal::rgb(0x7A3AB0), 0.45);
  figure(cr, cx, gy, L, p);
}

// Frames 0..3 idle, 4..6 go from hurt to lying, 7 guards, 8 and 9 dodge, and 10..13 are the
// counter.
void paintSikenhani(cairo_t* cr, int f, int w, int h) {
  Look L = lookOf(8);
  double cx = w / 2.0, gy = h;
  Pose p = idlePose(8);
  if (f <= 3) {
    const double bob[4] = {0, -0.5, -1, -0.5};
    p.bob = bob[f];
    p.hairSwing = 0.5 * f;
    p.mouth = f == 2 ? Mouth::Smile : Mouth::Flat;
    if (f == 3) p.eyes = Eyes::Half;
    figure(cr, cx, gy, L, p);
    return;
  }
  if (f == 4) { figure(cr, cx, gy, L, hurtPose(8)); return; }
  if (f == 5) { figure(cr, cx, gy, L, slumpPose(8)); return; }
  if (f == 6) { lying(cr, cx, gy, 8); return; }
  // Set before the switch so that a case can still override the mouth. Cases 7 to 9 draw and
  // return themselves; the others only adjust the pose and share the figure call below.
  p.eyes = Eyes::Fierce;
  p.mouth = Mouth::Flat;
  switch (f) {
    case 7:  // guard: the blade across the body
      p.b = {6, -17, Item::LongSword, -kPi + 0.25};
      p.a = {-5, -17};
      p.crouch = 2;
      figure(cr, cx, gy, L, p);
      return;
    case 8:
    case 9: {  // dodge: a quick side-step, a ghost where she stood
      double s = f == 8 ? -4 : 4;
      // The ghost is copied before the shift and lean are applied, so it keeps the upright stance.
      // In frame 8 it stands at cx + 2 while she moves by -4; frame 9 mirrors this. It is painted
      // first so the solid figure covers it.
      Pose g = p;
      g.alpha = 0.35;
      figure(cr, cx - s * 0.5, gy, L, g, 0);
      p.dx = s;
      p.lean = -s * 0.05;
      p.mouth = Mouth::Grin;
      figure(cr, cx, gy, L, p);
      return;
    }
    case 10:  // draws back for the counter
      p.b = {7, -10, Item::LongSword, kPi - 0.5};
      p.a = {4, -11};
      p.crouch = 3;
      break;
    case 11:  // the lunge
      p.b = {8, -12, Item::LongSword, 0.5};
      p.a = {5, -13};
      p.crouch = 3;
      p.mouth = Mouth::Shout;
      break;
    case 12:
      p.b = {7, -8, Item::LongSword, 1.2};
      p.a = {4, -10};
      p.crouch = 2;
      p.mouth = Mouth::Open;
      break;
    default:  // 13: back to her stance, satisfied
      p.b = {7, -13, Item::LongSword, -1.05};
      p.mouth = Mouth::Smile;
      break;
  }
  figure(cr, cx, gy, L, p);
  // Comes after the figure so the arc of the blade lies over her.
  if (f == 11) rig::swoosh(cr, cx - 2, gy - 24, 15, -1.6, 1.0, pal::rgb(0xFFE8C8), 3.5);
}

// Frames 0..3 idle, 4 is the fallen pose, 5..8 the alert, and 9..19 the fall and fade.
void paintTeto(cairo_t* cr, int f, int w, int h) {
  Look L = lookOf(9);
  double cx = w / 2.0, gy = h;
  Pose p = idlePose(9);
  Rgb aura = pal::rgb(0xFFD6F0);
  if (f <= 3) {
    const double sway[4] = {0, 0.6, 0, -0.6};
    // Added to the idle pose's own wand angle, so the wand rocks by up to 0.24 either side of it.
    p.b.angle += sway[f] * 0.4;
    p.hairSwing = sway[f];
    p.bob = f % 2 ? -0.6 : 0;
    if (f == 3) p.eyes = Eyes::Closed;
    figure(cr, cx, gy, L, p);
    return;
  }
  if (f == 4) {  // fallen: sat down hard, dizzy
    p.crouch = 7;
    p.eyes = Eyes::Dizzy;
    p.mouth = Mouth::Open;
    p.a = {-8, -6};
    p.b = {8, -6, Item::Wand, 0.3};
    figure(cr, cx, gy, L, p);
    return;
  }
  if (f >= 5 && f <= 8) {  // alert: wand up, aura sparkling
    // Odd frames hold the wand high and even ones low, so 5..8 alternate between two poses.
    bool hi = f % 2 == 1;
    p.b = {6, hi ? -25.0 : -22.0, Item::Wand, -kPi / 2 + (hi ? 0.1 : 0.5)};
    p.a = {-7, hi ? -15.0 : -13.0};
    p.mouth = hi ? Mouth::Grin : Mouth::Cat;
    p.eyes = hi ? Eyes::Open : Eyes::Fierce;
    p.bob = hi ? -1 : 0;
    glow(cr, cx, gy - 20, 15, aura, 0.35);
    figure(cr, cx, gy, L, p);
    sparkle(cr, cx + 10, gy - (hi ? 48 : 44), hi ? 2.6 : 1.8, pal::hairTeto);
    // This sparkle moves against the one on the right: it sinks to 34 above the ground when the
    // other rises to 48.
    sparkle(cr, cx - 10, gy - (hi ? 34 : 38), 1.6, pal::gold);
    return;
  }
  // 9..19: the fall, then she fades into rising sparkles.
  int k = f - 9;
  p.eyes = Eyes::Dizzy;
  p.mouth = Mouth::Open;
  if (k <= 1) {
    // The second fall frame ends at crouch 7 and rotation 0.15, the values the fade uses, so the
    // body doesn't jump between them.
    p.crouch = 4 + 3 * k;
    p.rot = 0.15 * k;
    p.flash = 0.3 * (1 - k);
    p.a = {-8, -8};
    p.b = {8, -8, Item::Wand, 0.8};
    figure(cr, cx, gy, L, p);
    return;
  }
  // The fade runs from 1 at k = 2 through 0.5 at k = 6 to 0 at k = 10, where the figure is skipped
  // and only sparkles remain.
  double alpha = std::max(0.0, 1.0 - (k - 2) / 8.0);
  if (alpha > 0.02) {
    p.crouch = 7;
    p.rot = 0.15;
    p.a = {-8, -6};
    p.b = {8, -6};
    p.eyes = Eyes::Closed;
    p.alpha = alpha;
    figure(cr, cx, gy, L, p);
  }
  for (int i = 0; i < 5; ++i) {
    // Sparkles start 5 apart and climb 3.5 a frame. The wrap at 40 sends them back to the bottom:
    // at k = 10 the last has risen 48, so it is drawn 8 above its start.
    double rise = (k - 2) * 3.5 + i * 5;
    double y = gy - 10 - std::fmod(rise, 40.0);
    double x = cx + 8 * std::sin(i * 2.1 + k * 0.7);
    double a = k == 10 ? 0.5 : 1.0;
    sparkle(cr, x, y, 2.0, i % 2 ? pal::hairTeto : pal::gold, a);
  }
}

} // namespace spr::unit
