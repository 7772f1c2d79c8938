// The fighters (kinds 0..9) and the rogue attendant (kind 27), all made from the character rig.
#include "tools/assetgen/SpritePainters.h"
#include "tools/assetgen/SpriteRig.h"

#include <cmath>

namespace spr {
namespace {

using rig::Eyes;
using rig::Hair;
using rig::Hat;
using rig::Item;
using rig::Look;
using rig::Mouth;
using rig::Outfit;
using rig::Pose;
using rig::View;

constexpr double kPi = M_PI;

Look lookOf(int kind) {
  Look L;
  switch (kind) {
    case 0:  // Swordsman
      L.hair = pal::rgb(0x7A4A2A);
      L.hairStyle = Hair::Spiky;
      L.top = pal::uiBlue;
      L.legs = pal::rgb(0x5C4A3A);
      L.cape = true;
      L.capeColour = pal::uiRed;
      break;
    case 1:  // Shield bearer
      L.hairStyle = Hair::None;
      L.hat = Hat::Helmet;
      L.hatA = pal::uiRed;
      L.outfit = Outfit::Armor;
      L.trim = pal::uiBlue;
      L.legs = pal::rgb(0x4A5A7A);
      L.boots = pal::rgb(0x5E6470);
      L.bulk = 1.12;
      break;
    case 2:  // Archer
      L.hat = Hat::Hood;
      L.hatA = pal::rgb(0x3F7A34);
      L.top = pal::rgb(0x6BAF4B);
      L.trim = pal::wood;
      L.legs = pal::rgb(0x7A5A3A);
      L.quiver = true;
      break;
    case 3:  // Mage
      L.hair = pal::rgb(0x5A3A7A);
      L.hairStyle = Hair::Bob;
      L.hat = Hat::Wizard;
      L.hatA = pal::rgb(0x5A3FA8);
      L.hatB = pal::gold;
      L.outfit = Outfit::Robe;
      L.top = pal::rgb(0x7A5AC9);
      L.boots = pal::rgb(0x3A2A5A);
      break;
    case 4:  // Thief
      L.hair = pal::rgb(0x3A2A20);
      L.hat = Hat::Bandana;
      L.hatA = pal::rgb(0xA83A3A);
      L.top = pal::rgb(0x4A4458);
      L.trim = pal::rgb(0xA83A3A);
      L.legs = pal::rgb(0x3A3448);
      L.boots = pal::rgb(0x2A2430);
      L.outfit = Outfit::Suit;
      L.mask = true;
      break;
    case 5:  // Clown
      L.hairStyle = Hair::None;
      L.hat = Hat::Jester;
      L.hatA = pal::uiRed;
      L.hatB = pal::gold;
      L.whiteFace = true;
      L.diamonds = true;
      L.top = pal::rgb(0x9A4AC9);
      L.legs = pal::uiGreen;
      L.boots = pal::uiRed;
      L.outfit = Outfit::Suit;
      break;
    case 6:  // Beastman
      L.beast = true;
      L.skin = pal::rgb(0xA07A52);
      L.hair = pal::rgb(0x6A4A30);
      L.hairStyle = Hair::None;
      L.hat = Hat::Ears;
      L.top = pal::rgb(0x8A3A2A);
      L.trim = pal::gold;
      L.boots = pal::rgb(0x5A3A22);
      L.outfit = Outfit::Suit;
      L.bulk = 1.25;
      L.scale = 1.06;
      L.eyeColour = pal::rgb(0xB9862A);
      break;
    case 7:   // Kyouka
    case 27:  // the same attendant, turned against the village
      L.hair = pal::hairKyouka;
      L.hairStyle = Hair::Long;
      L.hat = Hat::MaidCap;
      L.outfit = Outfit::Dress;
      L.top = pal::rgb(0x2E2C48);
      L.apron = true;
      L.trim = pal::white;
      L.legs = pal::rgb(0x2A2838);
      L.boots = pal::rgb(0x1E1C28);
      L.eyeColour = pal::rgb(0x4A3A8A);
      break;
    case 8:  // Sikenhani
      L.hair = pal::hairSikenhani;
      L.hairStyle = Hair::Ponytail;
      L.hat = Hat::Headband;
      L.hatA = pal::rgb(0x3A6A5A);
      L.mature = true;
      L.top = pal::rgb(0x9A5A34);
      L.trim = pal::gold;
      L.legs = pal::rgb(0x4A3A3A);
      L.boots = pal::rgb(0x3A2A20);
      L.cape = true;
      L.capeColour = pal::rgb(0x3A6A5A);
      L.scale = 1.02;
      L.tall = 1.2;
      L.headScale = 0.78;
      L.eyeColour = pal::rgb(0x5A7A3A);
      break;
    case 9:  // Teto
      L.hair = pal::hairTeto;
      L.hairStyle = Hair::TwinTails;
      L.outfit = Outfit::Dress;
      L.top = pal::rgb(0x5AB8E8);
      L.trim = pal::rgb(0xFFF06A);
      L.legs = pal::skin;
      L.boots = pal::rgb(0xD95A8A);
      L.scale = 0.8;
      L.headScale = 1.1;
      L.eyeColour = pal::rgb(0x8A3A6A);
      break;
    default:
      break;
  }
  return L;
}

// Whatever each kind holds at rest.
Pose idlePose(int kind) {
  Pose p = rig::basePose(View::Front);
  switch (kind) {
    case 0: p.b = {7.5, -11, Item::Sword, 1.9}; break;
    case 1: p.b = {5.5, -12, Item::Shield, 0}; p.a = {-7, -11}; break;
    case 2: p.a = {-7.5, -12, Item::Bow, 0}; break;
    case 3: p.b = {7.5, -13, Item::Staff, -kPi / 2 + 0.12}; break;
    case 4: p.a = {-7, -11, Item::Dagger, 2.0}; p.b = {7, -11, Item::Dagger, 1.1}; p.mouth = Mouth::Grin; break;
    case 5: p.a = {-8, -14, Item::Ball, 0}; p.b = {8, -14, Item::Ball, 0}; p.mouth = Mouth::Grin; break;
    case 6: p.a = {-8.5, -11, Item::Claw, 1.9}; p.b = {8.5, -11, Item::Claw, 1.2}; p.mouth = Mouth::Flat; break;
    case 7: case 27: p.a = {-2.5, -12}; p.b = {2.5, -12}; break;
    case 8: p.b = {7, -13, Item::LongSword, -1.05}; p.a = {-7, -11}; p.eyes = Eyes::Fierce; p.mouth = Mouth::Flat; break;
    case 9: p.b = {7, -14, Item::Wand, -kPi / 2 + 0.4}; p.mouth = Mouth::Cat; break;
    default: break;
  }
  return p;
}

void figure(cairo_t* cr, double cx, double gy, const Look& L, const Pose& p, double shadow = 8) {
  if (shadow > 0) groundShadow(cr, cx, gy - 1.5, shadow * L.scale, 2.2, 0.22 * p.alpha);
  rig::drawHumanoid(cr, cx, gy - 1.5, L, p);
}

// Hurt: down on one knee, the weapon lowered.
Pose hurtPose(int kind) {
  Pose p = idlePose(kind);
  p.crouch = 4.5;
  p.eyes = Eyes::Hurt;
  p.mouth = Mouth::Frown;
  p.lean = 0;
  p.a.y += 3;
  p.b.y += 3;
  if (kind == 0 || kind == 8) p.b.angle = kPi / 2 - 0.1;
  return p;
}

// Collapsing: slumped to the ground.
Pose slumpPose(int kind) {
  Pose p = idlePose(kind);
  p.crouch = 7.5;
  p.eyes = Eyes::Dizzy;
  p.mouth = Mouth::Open;
  p.a = {-7.5, -5};
  p.b = {7.5, -5};
  p.rot = 0.25;
  return p;
}

// Lying flat on the ground, head to the right.
void lying(cairo_t* cr, double cx, double gy, int kind, double alpha = 1.0) {
  Look L = lookOf(kind);
  Pose p = rig::basePose(View::Front);
  p.eyes = Eyes::Closed;
  p.mouth = Mouth::Open;
  p.a = {-7, -11};
  p.b = {6, -15};
  p.alpha = alpha;
  groundShadow(cr, cx, gy - 3, 14, 3, 0.22 * alpha);
  cairo_save(cr);
  cairo_translate(cr, cx, gy - 2);
  cairo_scale(cr, 0.74, 0.74);
  p.rot = kPi / 2 - 0.08;
  p.dx = -19.5 * L.scale * L.tall;
  p.bob = -7;
  rig::drawHumanoid(cr, 0, 0, L, p);
  cairo_restore(cr);
}

void sparkle(cairo_t* cr, double x, double y, double r, Rgb c, double a = 1.0) {
  glow(cr, x, y, r * 1.8, c, 0.5 * a);
  starPath(cr, x, y, r * 0.3, r, 4, 0);
  pal::set(cr, pal::white, a);
  cairo_fill(cr);
}

// Idle, blink and death frames shared by most fighters.
bool commonFrame(cairo_t* cr, int kind, int f, double cx, double gy, int idleF, int blink1, int blink2, int hurtF,
                 int slumpF, int lieF) {
  Look L = lookOf(kind);
  Pose p = idlePose(kind);
  if (f == idleF || f == blink1 || f == blink2) {
    if (f == blink1) p.eyes = Eyes::Half;
    if (f == blink2) p.eyes = Eyes::Closed;
    figure(cr, cx, gy, L, p);
    return true;
  }
  if (f == hurtF) {
    figure(cr, cx, gy, L, hurtPose(kind));
    return true;
  }
  if (f == slumpF) {
    figure(cr, cx, gy, L, slumpPose(kind));
    return true;
  }
  if (f == lieF) {
    lying(cr, cx, gy, kind);
    return true;
  }
  return false;
}

// Sword swing in seven beats (wind-up, raise, top, blow, follow-through, return, guard).
void swordFrame(cairo_t* cr, int facing, int k, double cx, double gy) {
  Look L = lookOf(0);
  Rgb trail = pal::rgb(0xDDF4FF);
  if (facing == 2 || facing == 3) {
    Pose p = rig::basePose(View::Side, facing == 2);
    p.mouth = Mouth::Open;
    p.eyes = Eyes::Fierce;
    struct B { double x, y, a, lean, step; } beats[7] = {
        {-3, -15, -2.5, -0.05, 1}, {-2, -21, -2.0, -0.12, 1.5}, {-0.5, -25, -1.7, -0.15, 2},
        {8, -14, 0.45, 0.22, 3.5}, {7, -9, 1.1, 0.18, 3.5},     {5, -12, 0.2, 0.08, 2.5},
        {5, -14, -0.55, 0.02, 2}};
    const B& b = beats[k];
    p.b = {b.x, b.y, Item::Sword, b.a};
    p.a = {b.x - 3, b.y + 1};
    p.lean = b.lean;
    p.step = b.step;
    if (k == 5 || k == 6) p.mouth = Mouth::Smile;
    figure(cr, cx, gy, L, p);
    if (k == 3 || k == 4) {
      double d = facing == 2 ? -1 : 1;
      cairo_save(cr);
      cairo_translate(cr, cx, gy - 20);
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
  struct B { double x, y, a, crouch; } down[7] = {
      {7, -16, -1.1, 0}, {5, -23, -1.8, 0}, {2, -30, -1.62, 0.5}, {2, -9, kPi / 2, 2.5},
      {3, -7, 1.9, 2.5}, {6, -10, 1.3, 1}, {7, -13, 0.9, 0}};
  B up[7] = {{7, -12, 2.3, 0}, {6, -15, 2.8, 0.5}, {4, -14, 2.2, 1}, {2, -33, -kPi / 2, 0},
             {3, -31, -1.3, 0}, {6, -19, -0.6, 0}, {7, -14, -0.9, 0}};
  const B& b = back ? up[k] : down[k];
  p.b = {b.x, b.y, Item::Sword, b.a};
  p.b.itemBehind = back && (k == 0 || k == 1 || k == 2);
  p.a = {-6, -12};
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
    if (commonFrame(cr, 0, f, w / 2.0, gy, 0, 1, 2, 3, 6, 7)) return;
    figure(cr, w / 2.0, gy, lookOf(0), idlePose(0));  // unused cells
    return;
  }
  int row = (f - 8) / 7, k = (f - 8) % 7;
  const int facingOfRow[4] = {1, 0, 3, 2};
  swordFrame(cr, facingOfRow[row], k, w / 2.0, gy);
}

void paintShieldBearer(cairo_t* cr, int f, int w, int h) {
  Look L = lookOf(1);
  double cx = w / 2.0, gy = h;
  if (f <= 2) {
    commonFrame(cr, 1, f, cx, gy, 0, 1, 2, -1, -1, -1);
    return;
  }
  if (f == 3) { figure(cr, cx, gy, L, slumpPose(1)); return; }
  if (f == 4) { lying(cr, cx, gy, 1); return; }
  // Block: the shield comes up, takes the blow, the bearer ducks behind it, then stands.
  Pose p = idlePose(1);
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
  int d = (f - 8) / 3, k = (f - 8) % 3;  // down, up, left, right
  Item bow = k == 1 ? Item::BowDrawn : Item::Bow;
  Pose p;
  if (d >= 2) {
    p = rig::basePose(View::Side, d == 2);
    p.b = {k == 2 ? 9.0 : 8.0, -17, bow, 0};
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
    p.b.itemBehind = true;
    p.a = {k == 1 ? -2.0 : -3.0, k == 1 ? -26.0 : -30.0};
  }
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
    const double raise[12] = {0, 2, 4, 6, 8, 10, 12, 13, 13, 10, 6, 3};
    Pose p = idlePose(3);
    p.b = {6, -13 - raise[k], Item::Staff, -kPi / 2 + 0.12 - raise[k] * 0.01};
    p.a = {-6, -13 - raise[k] * 0.7};
    p.eyes = k >= 5 && k <= 8 ? Eyes::Fierce : Eyes::Open;
    p.mouth = k >= 5 && k <= 8 ? Mouth::Open : Mouth::Smile;
    double power = k < 7 ? k / 6.0 : (k <= 8 ? 1.0 : (11 - k) / 3.0);
    if (power > 0.05) {
      // Magic circle at the feet.
      cairo_save(cr);
      cairo_translate(cr, cx, gy - 2);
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
    figure(cr, cx, gy, L, p, 0);
    double ox = cx + 6 + 15 * std::cos(p.b.angle), oy = gy - 1.5 + p.b.y + 15 * std::sin(p.b.angle);
    glow(cr, ox, oy, 5 + 6 * power + (k == 8 ? 2 : 0), magic, 0.5 + 0.4 * power);
    if (k == 7 || k == 8) {
      for (int i = 0; i < 4; ++i) {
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
  if (k == 11) {
    p = idlePose(4);
    p.crouch = 2;
    p.eyes = Eyes::Fierce;
    figure(cr, cx, gy, L, p);
    return;
  }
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
    if (commonFrame(cr, 6, f, cx, gy, 0, 1, 2, 3, 5, 6)) return;
    figure(cr, cx, gy, lookOf(6), idlePose(6));
    return;
  }
  int facing, k;
  if (f <= 27) { facing = 3; k = f - 7; }
  else if (f <= 48) { facing = 1; k = f - 28; }
  else { facing = 0; k = f - 49; }
  // Right-facing cells are drawn with the body a little left so the blow has room ahead.
  beastFrame(cr, facing, k, cx, gy);
}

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
  Pose p = rig::basePose(dir == 0 ? View::Side : dir == 1 ? View::Front : View::Back, dir == 0);
  const double stepA[4] = {3, 0, -3, 0};
  const double bobA[4] = {0, -1, 0, -1};
  p.bob = bobA[k];
  p.eyes = Eyes::Glow;
  p.mouth = Mouth::Flat;
  if (dir == 0) {
    p.step = stepA[k];
    p.a = {-stepA[k] * 0.8, -11};
    p.b = {stepA[k] * 0.8, -11, Item::Knife, 1.2};
    p.hairSwing = 1.5;
  } else {
    p.step = 0;
    double s = stepA[k] * 0.4;
    p.a = {-7, -11 + s};
    p.b = {7, -11 - s, Item::Knife, dir == 1 ? 1.4 : 1.8};
    p.dx = 0;
  }
  glow(cr, cx, gy - 24, 17, pal::rgb(0x7A3AB0), 0.45);
  figure(cr, cx, gy, L, p);
}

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
  if (f == 11) rig::swoosh(cr, cx - 2, gy - 24, 15, -1.6, 1.0, pal::rgb(0xFFE8C8), 3.5);
}

void paintTeto(cairo_t* cr, int f, int w, int h) {
  Look L = lookOf(9);
  double cx = w / 2.0, gy = h;
  Pose p = idlePose(9);
  Rgb aura = pal::rgb(0xFFD6F0);
  if (f <= 3) {
    const double sway[4] = {0, 0.6, 0, -0.6};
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
    bool hi = f % 2 == 1;
    p.b = {6, hi ? -25.0 : -22.0, Item::Wand, -kPi / 2 + (hi ? 0.1 : 0.5)};
    p.a = {-7, hi ? -15.0 : -13.0};
    p.mouth = hi ? Mouth::Grin : Mouth::Cat;
    p.eyes = hi ? Eyes::Open : Eyes::Fierce;
    p.bob = hi ? -1 : 0;
    glow(cr, cx, gy - 20, 15, aura, 0.35);
    figure(cr, cx, gy, L, p);
    sparkle(cr, cx + 10, gy - (hi ? 48 : 44), hi ? 2.6 : 1.8, pal::hairTeto);
    sparkle(cr, cx - 10, gy - (hi ? 34 : 38), 1.6, pal::gold);
    return;
  }
  // 9..19: the fall, then she fades into rising sparkles.
  int k = f - 9;
  p.eyes = Eyes::Dizzy;
  p.mouth = Mouth::Open;
  if (k <= 1) {
    p.crouch = 4 + 3 * k;
    p.rot = 0.15 * k;
    p.flash = 0.3 * (1 - k);
    p.a = {-8, -8};
    p.b = {8, -8, Item::Wand, 0.8};
    figure(cr, cx, gy, L, p);
    return;
  }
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
    double rise = (k - 2) * 3.5 + i * 5;
    double y = gy - 10 - std::fmod(rise, 40.0);
    double x = cx + 8 * std::sin(i * 2.1 + k * 0.7);
    double a = k == 10 ? 0.5 : 1.0;
    sparkle(cr, x, y, 2.0, i % 2 ? pal::hairTeto : pal::gold, a);
  }
}

} // namespace

void paintFighter(cairo_t* cr, int kind, int frame, int w, int h) {
  switch (kind) {
    case 0: paintSwordsman(cr, frame, w, h); break;
    case 1: paintShieldBearer(cr, frame, w, h); break;
    case 2: paintArcher(cr, frame, w, h); break;
    case 3: paintMage(cr, frame, w, h); break;
    case 4: paintThief(cr, frame, w, h); break;
    case 5: paintClown(cr, frame, w, h); break;
    case 6: paintBeastman(cr, frame, w, h); break;
    case 7: paintKyouka(cr, frame, w, h); break;
    case 8: paintSikenhani(cr, frame, w, h); break;
    case 9: paintTeto(cr, frame, w, h); break;
    case 27:
      if (frame < 12) paintRogueWalk(cr, frame, w, h);
      break;
    default: break;
  }
}

} // namespace spr
