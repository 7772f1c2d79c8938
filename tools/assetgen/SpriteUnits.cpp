// The recruitable fighters (kinds 0..6), made from the character rig, and the painter of every fighter kind.
#include "tools/assetgen/SpritePainters.h"
#include "tools/assetgen/SpriteUnitKit.h"

#include <algorithm>
#include <cmath>

namespace spr {
namespace {

using namespace unit;

// Draws beat k of a sword swing: 0..2 wind up, 3 and 4 are the blow with its trail, 5 and 6
// recover with a smile. Facing 0 is the back view, 1 the front, 2 left and 3 right. Each beat
// table has seven rows, so k must stay within 0..6.
void swordFrame(cairo_t* cr, int facing, int k, double cx, double gy) {
  Look L = lookOf(0);
  Rgb trail = pal::rgb(0xDDF4FF);
  if (facing == 2 || facing == 3) {
    Pose p = rig::basePose(View::Side, facing == 2);
    p.mouth = Mouth::Open;
    p.eyes = Eyes::Fierce;
    // Left and right share this table: x counts towards where the figure faces, and basePose's
    // second argument turns the pose for facing 2. Y grows downward as in cairo, so angle -2.5
    // points the blade up and back, while 0.45 points it ahead and slightly down.
    struct B { double x, y, a, lean, step; } beats[7] = {
        {-3, -15, -2.5, -0.05, 1}, {-2, -21, -2.0, -0.12, 1.5}, {-0.5, -25, -1.7, -0.15, 2},
        {8, -14, 0.45, 0.22, 3.5}, {7, -9, 1.1, 0.18, 3.5},     {5, -12, 0.2, 0.08, 2.5},
        {5, -14, -0.55, 0.02, 2}};
    const B& b = beats[k];
    p.b = {b.x, b.y, Item::Sword, b.a};
    // The other hand is derived from the sword hand, 3 behind and 1 lower, so the two-handed grip
    // holds through every beat.
    p.a = {b.x - 3, b.y + 1};
    p.lean = b.lean;
    p.step = b.step;
    if (k == 5 || k == 6) p.mouth = Mouth::Smile;
    figure(cr, cx, gy, L, p);
    if (k == 3 || k == 4) {
      double d = facing == 2 ? -1 : 1;
      cairo_save(cr);
      cairo_translate(cr, cx, gy - 20);
      // The trail is drawn outside the pose, so it has to be mirrored here. Scaling after the move
      // to cx keeps the mirror axis on the body. The arc starts overhead at -1.9 and ends ahead
      // and low; at beat 4 it reaches further but thins from 4 to 2.5.
      cairo_scale(cr, d, 1);
      rig::swoosh(cr, 0, 0, 19, -1.9, k == 3 ? 0.7 : 1.1, trail, k == 3 ? 4 : 2.5);
      cairo_restore(cr);
    }
    return;
  }
  bool back = facing == 0;
  Pose p = rig::basePose(back ? View::Back : View::Front);
  p.eyes = Eyes::Fierce;
  p.mouth = Mouth::Open;
  // Front view, a downward chop: the hand climbs to y -30 by beat 2, then drops to -9 at beat 3
  // with the blade at pi/2, straight down, and the knees bent.
  struct B { double x, y, a, crouch; } down[7] = {
      {7, -16, -1.1, 0}, {5, -23, -1.8, 0}, {2, -30, -1.62, 0.5}, {2, -9, kPi / 2, 2.5},
      {3, -7, 1.9, 2.5}, {6, -10, 1.3, 1}, {7, -13, 0.9, 0}};
  // Back view, an upward strike: the blade stays low through beats 0..2, then the hand shoots to y
  // -33 at beat 3 with the blade at -pi/2, straight up.
  B up[7] = {{7, -12, 2.3, 0}, {6, -15, 2.8, 0.5}, {4, -14, 2.2, 1}, {2, -33, -kPi / 2, 0},
             {3, -31, -1.3, 0}, {6, -19, -0.6, 0}, {7, -14, -0.9, 0}};
  const B& b = back ? up[k] : down[k];
  p.b = {b.x, b.y, Item::Sword, b.a};
  // Seen from the back, the lowered blade of the wind-up lies on the far side of the body; from
  // the blow on it is clear of it and the flag is off.
  p.b.itemBehind = back && (k == 0 || k == 1 || k == 2);
  p.a = {-6, -12};
  // At the top of the front view's wind-up the free hand joins the sword hand at (2, -30).
  if (!back && k == 2) p.a = {-1, -28};
  p.crouch = b.crouch;
  if (k >= 5) p.mouth = Mouth::Smile;
  figure(cr, cx, gy, L, p);
  if (k == 3 || k == 4) {
    if (back) rig::swoosh(cr, cx, gy - 26, 14, kPi + 0.5, 2 * kPi - 0.5, trail, k == 3 ? 4 : 2.5);
    else rig::swoosh(cr, cx - 4, gy - 20, 14, -0.6, 1.3, trail, k == 3 ? 4 : 2.5);
  }
}

void paintSwordsman(cairo_t* cr, int f, int w, int h) {
  double gy = h;
  if (f < 8) {
    // Frames 4 and 5 match none of the numbers passed here, so they fall through to the plain idle
    // figure.
    if (commonFrame(cr, 0, f, w / 2.0, gy, 0, 1, 2, 3, 6, 7)) return;
    figure(cr, w / 2.0, gy, lookOf(0), idlePose(0));  // unused cells
    return;
  }
  // From frame 8 on come four rows of seven beats, in the order front, back, right, left. Frame 25
  // gives 17 / 7 = row 2 and beat 3: facing 3, the blow to the right. The row table ends at frame
  // 35, so f must not go past it.
  int row = (f - 8) / 7, k = (f - 8) % 7;
  const int facingOfRow[4] = {1, 0, 3, 2};
  swordFrame(cr, facingOfRow[row], k, w / 2.0, gy);
}

void paintShieldBearer(cairo_t* cr, int f, int w, int h) {
  Look L = lookOf(1);
  double cx = w / 2.0, gy = h;
  if (f <= 2) {
    // The result can be ignored: 0, 1 and 2 are exactly the idle and blink numbers passed. The -1s
    // switch off the other poses, as frames 3 and 4 are drawn below.
    commonFrame(cr, 1, f, cx, gy, 0, 1, 2, -1, -1, -1);
    return;
  }
  if (f == 3) { figure(cr, cx, gy, L, slumpPose(1)); return; }
  if (f == 4) { lying(cr, cx, gy, 1); return; }
  // Block: the shield comes up, takes the blow, the bearer ducks behind it, then stands.
  Pose p = idlePose(1);
  // Set before the switch so that a case needs to name only what differs: case 6 replaces the
  // eyes, case 8 only the mouth.
  p.eyes = Eyes::Fierce;
  p.mouth = Mouth::Flat;
  switch (f) {
    case 5: p.b = {2, -16, Item::Shield, 0}; p.a = {-5, -15}; p.flash = 0.0; break;
    case 6: p.b = {1.5, -15, Item::Shield, 0}; p.a = {-5, -14}; p.dx = -1.5; p.crouch = 1.5; p.eyes = Eyes::Hurt; break;
    case 7: p.b = {1, -12, Item::Shield, 0}; p.a = {-5, -11}; p.crouch = 5; p.eyes = Eyes::Closed; p.mouth = Mouth::Frown; break;
    case 8: p.b = {3.5, -13, Item::Shield, 0}; p.crouch = 1.5; p.mouth = Mouth::Smile; break;
    default: break;
  }
  figure(cr, cx, gy, L, p);
  if (f == 5 || f == 6) {
    // Impact sparks on the shield face.
    sparkle(cr, cx + 4, gy - 24, f == 5 ? 5 : 3, pal::gold);
  }
}

void paintArcher(cairo_t* cr, int f, int w, int h) {
  Look L = lookOf(2);
  double cx = w / 2.0, gy = h;
  if (f < 8) {
    if (commonFrame(cr, 2, f, cx, gy, 0, 1, 2, 3, 6, 7)) return;
    figure(cr, cx, gy, L, idlePose(2));
    return;
  }
  // Three frames for each direction: k 0 aims, 1 draws the bow, 2 has let go. Frame 15 gives d = 2
  // and k = 1, the drawn bow to the left.
  int d = (f - 8) / 3, k = (f - 8) % 3;  // down, up, left, right
  Item bow = k == 1 ? Item::BowDrawn : Item::Bow;
  Pose p;
  if (d >= 2) {
    p = rig::basePose(View::Side, d == 2);
    p.b = {k == 2 ? 9.0 : 8.0, -17, bow, 0};
    // The string hand goes from 4 back to -1 as the bow is drawn and stays back at -2 after the
    // shot.
    p.a = {k == 0 ? 4.0 : (k == 1 ? -1.0 : -2.0), -17};
    p.step = 1.5;
    p.lean = k == 2 ? 0.05 : 0;
    p.eyes = Eyes::Fierce;
    p.mouth = Mouth::Flat;
  } else if (d == 0) {
    p = rig::basePose(View::Front);
    p.b = {1, -15.0 + (k == 0 ? 1 : 0), bow, kPi / 2};
    p.a = {-4, -17};
    p.eyes = Eyes::Fierce;
    p.mouth = Mouth::Flat;
  } else {
    p = rig::basePose(View::Back);
    p.b = {1, -34, bow, -kPi / 2};
    // From the back the bow is held out beyond the archer, so it belongs behind the body.
    p.b.itemBehind = true;
    p.a = {k == 1 ? -2.0 : -3.0, k == 1 ? -26.0 : -30.0};
  }
  // After the shot the front and back views drop the string hand to the side. This must follow the
  // branches above, since it overrides the hand they set; the side views already have their own
  // release position.
  if (k == 2 && d < 2) p.a = {-7, -13};
  figure(cr, cx, gy, L, p);
  if (k == 2) {
    // The arrow has just left: a short whoosh in the shooting direction.
    double dx = d == 2 ? -1 : d == 3 ? 1 : 0, dy = d == 0 ? -1 : d == 1 ? 1 : 0;
    double x0 = cx + dx * 9, y0 = gy - 20 + dy * 6;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + dx * 6, y0 + dy * 6);
    pal::set(cr, pal::white, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
}

void paintMage(cairo_t* cr, int f, int w, int h) {
  Look L = lookOf(3);
  double cx = w / 2.0, gy = h;
  Rgb magic = pal::rgb(0x9AE0FF);
  if (f <= 5) {
    // Idle; 1..5 twirl the staff with a trail of sparks.
    Pose p = idlePose(3);
    if (f >= 1) {
      // The staff turns half a radian a frame, from about -0.95 (up and right) at frame 1 to 1.05
      // (down and right) at frame 5, while the hand sways around x = 5 and rises.
      double a = -kPi / 2 + 0.12 + (f - 0) * 0.5;
      p.b = {5 + 2 * std::cos(f * 1.2), -16 - f * 0.6, Item::Staff, a};
      p.mouth = Mouth::Grin;
    }
    figure(cr, cx, gy, L, p);
    if (f >= 1) sparkle(cr, cx + 9 - f, gy - 46 + f * 2, 2.2, magic, 0.9);
    return;
  }
  if (f >= 6 && f <= 17) {
    // Casting: the staff rises, the orb charges, the circle glows, then it settles.
    int k = f - 6;
    // How far the staff hand has risen at each of the twelve casting frames. The other hand
    // follows at 0.7 of it, and the staff tilts by a hundredth of a radian for each unit.
    const double raise[12] = {0, 2, 4, 6, 8, 10, 12, 13, 13, 10, 6, 3};
    Pose p = idlePose(3);
    p.b = {6, -13 - raise[k], Item::Staff, -kPi / 2 + 0.12 - raise[k] * 0.01};
    p.a = {-6, -13 - raise[k] * 0.7};
    p.eyes = k >= 5 && k <= 8 ? Eyes::Fierce : Eyes::Open;
    p.mouth = k >= 5 && k <= 8 ? Mouth::Open : Mouth::Smile;
    // Strength of the circle and the orb: it climbs by sixths to 1 at k = 6, holds through k = 8,
    // then falls to 2/3, 1/3 and 0. At the first and last frame it is 0, so the circle is left out
    // there.
    double power = k < 7 ? k / 6.0 : (k <= 8 ? 1.0 : (11 - k) / 3.0);
    if (power > 0.05) {
      // Magic circle at the feet.
      cairo_save(cr);
      cairo_translate(cr, cx, gy - 2);
      // Flattening the circle makes it look as if it lies on the ground. The strokes are made
      // before the restore, so their width is flattened too. The inner ring keeps the colour set
      // for the outer one.
      cairo_scale(cr, 1, 0.32);
      cairo_arc(cr, 0, 0, 14 + (k == 8 ? 2 : 0), 0, 2 * kPi);
      pal::set(cr, magic, 0.75 * power);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_arc(cr, 0, 0, 9, 0, 2 * kPi);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      cairo_restore(cr);
    }
    // Drawn after the circle so that the mage stands on it, and with a shadow of 0 in place of the
    // usual one.
    figure(cr, cx, gy, L, p, 0);
    // The orb sits 15 along the staff from the hand; the 6 repeats the hand's x set above, so the
    // two must change together. At k = 7 the hand is at y -26 and the staff almost upright, which
    // puts the orb near (cx + 5.9, gy - 42.5).
    double ox = cx + 6 + 15 * std::cos(p.b.angle), oy = gy - 1.5 + p.b.y + 15 * std::sin(p.b.angle);
    glow(cr, ox, oy, 5 + 6 * power + (k == 8 ? 2 : 0), magic, 0.5 + 0.4 * power);
    if (k == 7 || k == 8) {
      for (int i = 0; i < 4; ++i) {
        // Four sparks in a cross around the orb, turned by 45 degrees on the second frame so that
        // they seem to twinkle.
        double a = i * kPi / 2 + (k == 8 ? kPi / 4 : 0);
        sparkle(cr, ox + 9 * std::cos(a), oy + 9 * std::sin(a), 1.8, magic);
      }
    }
    return;
  }
  if (f == 19) { figure(cr, cx, gy, L, hurtPose(3)); return; }
  if (f == 20) { figure(cr, cx, gy, L, slumpPose(3)); return; }
  if (f == 21) { lying(cr, cx, gy, 3); return; }
  figure(cr, cx, gy, L, idlePose(3));  // 18: unused
}

void paintThief(cairo_t* cr, int f, int w, int h) {
  Look L = lookOf(4);
  double cx = w / 2.0, gy = h;
  if (f < 12) {
    // Slumping and lying are passed as -1 because this kind has them at 24 and 25; frames 4..11
    // fall through to the idle figure.
    if (commonFrame(cr, 4, f, cx, gy, 0, 1, 2, 3, -1, -1)) return;
    figure(cr, cx, gy, L, idlePose(4));
    return;
  }
  if (f == 24) { figure(cr, cx, gy, L, slumpPose(4)); return; }
  if (f == 25) { lying(cr, cx, gy, 4); return; }
  // Spin: a full turn every four frames, blades held out.
  int k = f - 12;
  Pose p;
  int view = k % 4;
  // The last spin frame would be a side view (11 % 4 = 3); a crouched idle pose replaces it, so
  // the spin ends facing front and without a trail.
  if (k == 11) {
    p = idlePose(4);
    p.crouch = 2;
    p.eyes = Eyes::Fierce;
    figure(cr, cx, gy, L, p);
    return;
  }
  // The views go front, side, back, mirrored side, which reads as one turn.
  if (view == 0) p = rig::basePose(View::Front);
  else if (view == 2) p = rig::basePose(View::Back);
  else p = rig::basePose(View::Side, view == 3);
  p.eyes = Eyes::Fierce;
  p.mouth = Mouth::Grin;
  p.crouch = 2;
  if (view == 0 || view == 2) {
    p.a = {-8.5, -13.5, Item::Dagger, kPi - 0.5};
    p.b = {8.5, -13.5, Item::Dagger, 0.5};
  } else {
    p.a = {-6.5, -13, Item::Dagger, kPi - 0.4};
    p.b = {6.5, -14, Item::Dagger, 0.4};
  }
  p.lean = view == 1 ? 0.12 : view == 3 ? -0.12 : 0;
  figure(cr, cx, gy, L, p);
  cairo_save(cr);
  cairo_translate(cr, cx, gy - 14);
  cairo_scale(cr, 1, 0.4);
  // Each frame moves the arc on by 1.6 radians, close to the quarter turn the body makes, so the
  // trail keeps pace with the blades. The 0.4 scale flattens it into a ring around the waist.
  rig::swoosh(cr, 0, 0, 14, k * 1.6 + kPi * 0.1, k * 1.6 + kPi * 0.85, pal::white, 2.5);
  cairo_restore(cr);
}

void paintClown(cairo_t* cr, int f, int w, int h) {
  Look L = lookOf(5);
  double cx = w / 2.0, gy = h;
  if (f <= 2) { commonFrame(cr, 5, f, cx, gy, 0, 1, 2, -1, -1, -1); return; }
  if (f == 3) { figure(cr, cx, gy, L, hurtPose(5)); return; }
  if (f == 4) { figure(cr, cx, gy, L, slumpPose(5)); return; }
  if (f == 5) { lying(cr, cx, gy, 5); return; }
  // Marking: a flourish, tossing sparkling confetti onto the monsters around.
  Pose p = idlePose(5);
  p.mouth = Mouth::Open;
  if (f == 6) {
    p.a = {-8, -25, Item::Ball, 0};
    p.b = {8, -25, Item::Ball, 0};
    p.bob = -1;
  } else {
    p.a = {-10, -19};
    p.b = {10, -19};
    p.eyes = Eyes::Closed;
  }
  figure(cr, cx, gy, L, p);
  const Rgb conf[3] = {pal::gold, pal::uiRed, pal::uiBlue};
  for (int i = 0; i < 6; ++i) {
    // Six pieces, 60 degrees apart, each colour used twice. On frame 7 the ring is wider, 14
    // against 11, and turned by half a radian, so the confetti seems to fly outwards.
    double a = i * kPi / 3 + (f == 7 ? 0.5 : 0);
    double r = f == 6 ? 11 : 14;
    double x = cx + r * std::cos(a), y = gy - 40 + r * 0.6 * std::sin(a);
    starPath(cr, x, y, 0.8, 2.2, 4, a);
    pal::set(cr, conf[i % 3]);
    cairo_fill(cr);
  }
}

// Beastman: 21 beats; gather (0..3), wind up (4..8), the claw blow (9), follow-through (10..13), settle.
void beastFrame(cairo_t* cr, int facing, int k, double cx, double gy) {
  Look L = lookOf(6);
  Rgb trail = pal::rgb(0xFFE2A8);
  // Both run from 0 to 1: wind over beats 0..8, settle over 14..20. Beats 9..13 use neither and
  // count their own t from the blow.
  double wind = k <= 8 ? k / 8.0 : 0;
  double settle = k >= 14 ? (k - 14) / 6.0 : 0;
  if (facing == 3) {
    Pose p = rig::basePose(View::Side);
    p.eyes = Eyes::Fierce;
    p.mouth = Mouth::Shout;
    if (k <= 8) {
      p.b = {-3 - 3 * wind, -15 - 10 * wind, Item::Claw, -2.2 - 0.4 * wind};
      p.a = {-2 - 2 * wind, -14 - 6 * wind, Item::Claw, -2.4};
      p.lean = -0.18 * wind;
      p.crouch = 2 * wind;
      p.step = 1 + wind;
    } else if (k <= 13) {
      double t = (k - 9) / 4.0;
      p.b = {12 - 3 * t, -13 + 4 * t, Item::Claw, 0.4 + 0.5 * t};
      p.a = {9 - 2 * t, -10 + 2 * t, Item::Claw, 0.6};
      p.lean = 0.32 - 0.1 * t;
      p.crouch = 3;
      p.step = 4;
      // The lunge starts 6 ahead and ends at 4 on beat 13, the value from which the settling beats
      // bring the body back to 0, so there is no jump between them.
      p.dx = 6 - 2 * t;
    } else {
      p.b = {7 - 3 * settle, -12, Item::Claw, 0.6 + settle};
      p.a = {5 - 2 * settle, -11, Item::Claw, 1.0};
      p.lean = 0.2 * (1 - settle);
      p.crouch = 3 * (1 - settle);
      p.step = 4 - 2.5 * settle;
      p.dx = 4 * (1 - settle);
      p.mouth = Mouth::Flat;
    }
    figure(cr, cx, gy, L, p, 9);
    if (k >= 9 && k <= 11) {
      // The trail weakens from 1.0 to 0.55 to 0.35 over beats 9..11. Three arcs, each 3.5 lower
      // and 2 smaller than the last, stand for the claws.
      double a = k == 9 ? 1.0 : 0.55 - (k - 10) * 0.2;
      for (int i = 0; i < 3; ++i)
        rig::swoosh(cr, cx + 6, gy - 24 + i * 3.5, 22 - i * 2, -1.3, 0.9, trail, 3.2 * a + 0.5);
    }
    return;
  }
  bool back = facing == 0;
  Pose p = rig::basePose(back ? View::Back : View::Front);
  p.eyes = Eyes::Fierce;
  p.mouth = Mouth::Shout;
  if (k <= 8) {
    p.a = {-8 - 3 * wind, -14 - 12 * wind, Item::Claw, -kPi / 2 - 0.6};
    p.b = {8 + 3 * wind, -14 - 12 * wind, Item::Claw, -kPi / 2 + 0.6};
    p.crouch = 2 * wind;
  } else if (k <= 13) {
    double t = (k - 9) / 4.0;
    // Hand height in the blow: the back view strikes high (-24 sinking to -20), the front view low
    // (-8 easing to -6).
    double yy = back ? -24 + 4 * t : -8 + 2 * t;
    p.a = {-4 - 2 * t, yy, Item::Claw, back ? -kPi / 2 - 0.4 : kPi / 2 + 0.4};
    p.b = {4 + 2 * t, yy, Item::Claw, back ? -kPi / 2 + 0.4 : kPi / 2 - 0.4};
    p.crouch = 3;
  } else {
    p.a = {-8.5, -12 - 2 * (1 - settle), Item::Claw, 1.9};
    p.b = {8.5, -12 - 2 * (1 - settle), Item::Claw, 1.2};
    p.crouch = 2 * (1 - settle);
    p.mouth = Mouth::Flat;
  }
  if (back && k >= 9 && k <= 13) p.a.itemBehind = p.b.itemBehind = false;
  figure(cr, cx, gy, L, p, 9);
  if (k >= 9 && k <= 11) {
    double a = k == 9 ? 1.0 : 0.55 - (k - 10) * 0.2;
    // Three strokes side by side, 5 apart: upward arcs in the back view, downward ones in the
    // front view.
    for (int i = -1; i <= 1; ++i) {
      double x = cx + i * 5;
      if (back) rig::swoosh(cr, x, gy - 20, 20, -kPi / 2 - 0.9, -kPi / 2 + 0.5, trail, 3 * a + 0.5);
      else rig::swoosh(cr, x, gy - 14, 12, -0.2, kPi / 2 + 0.6, trail, 3 * a + 0.5);
    }
  }
}

void paintBeastman(cairo_t* cr, int f, int w, int h) {
  double cx = w / 2.0, gy = h;
  if (f < 7) {
    // Frame 4 is none of these, so it gets the idle figure.
    if (commonFrame(cr, 6, f, cx, gy, 0, 1, 2, 3, 5, 6)) return;
    figure(cr, cx, gy, lookOf(6), idlePose(6));
    return;
  }
  int facing, k;
  // Three runs of 21 beats: right from 7, front from 28, back from 49. Frame 37 is therefore beat
  // 9 of the front view, the blow itself.
  if (f <= 27) { facing = 3; k = f - 7; }
  else if (f <= 48) { facing = 1; k = f - 28; }
  else { facing = 0; k = f - 49; }
  // Right-facing cells are drawn with the body a little left so the blow has room ahead.
  beastFrame(cr, facing, k, cx, gy);
}

} // namespace

// Sends a cell to its kind's painter, which draws in cell coordinates with the feet at y = h. A
// kind without a case, and frames of kind 27 from 12 on, draw nothing and leave the cell as it
// was.
void paintFighter(cairo_t* cr, int kind, int frame, int w, int h) {
  switch (kind) {
    case 0: paintSwordsman(cr, frame, w, h); break;
    case 1: paintShieldBearer(cr, frame, w, h); break;
    case 2: paintArcher(cr, frame, w, h); break;
    case 3: paintMage(cr, frame, w, h); break;
    case 4: paintThief(cr, frame, w, h); break;
    case 5: paintClown(cr, frame, w, h); break;
    case 6: paintBeastman(cr, frame, w, h); break;
    case 7: unit::paintKyouka(cr, frame, w, h); break;
    case 8: unit::paintSikenhani(cr, frame, w, h); break;
    case 9: unit::paintTeto(cr, frame, w, h); break;
    case 27:
      if (frame < 12) unit::paintRogueWalk(cr, frame, w, h);
      break;
    default: break;
  }
}

} // namespace spr
