// Looks, rest poses and the shared idle and death frames of the fighters.
#include "tools/assetgen/SpriteUnitKit.h"

#include <algorithm>
#include <cmath>

namespace spr::unit {

// Turns a fighter's kind number into finished frames. The kind picks a Look (colours, clothes,
// proportions) and, separately, a rest pose; the hurt and slumped poses start from that rest pose
// and override parts of it, while the lying figure is built from the plain front pose. The frame
// dispatcher at the end compares a frame index with the indices its caller passes in and paints
// the match. A new kind needs a case in both switches, since one without a case silently gets the
// default look and the base pose.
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
      // Besides the drawn size, scale and tall set how far the figure is shrunk when lying down,
      // so changing them here alters that frame too.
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

// Hands are given as x, y, item and angle, measured from the feet with y growing downwards, so -11
// lies between hips (-9) and shoulders (-19.5). A hand that a case leaves out keeps its base pose.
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

// The feet go 1.5 px above gy, and the shadow is painted first so the figure covers it. A shadow
// of zero or less leaves it out; otherwise it grows with the look's scale and fades with the
// pose's alpha.
void figure(cairo_t* cr, double cx, double gy, const Look& L, const Pose& p, double shadow) {
  if (shadow > 0) groundShadow(cr, cx, gy - 1.5, shadow * L.scale, 2.2, 0.22 * p.alpha);
  rig::drawHumanoid(cr, cx, gy - 1.5, L, p);
}

Pose hurtPose(int kind) {
  Pose p = idlePose(kind);
  p.crouch = 4.5;
  p.eyes = Eyes::Hurt;
  p.mouth = Mouth::Frown;
  p.lean = 0;
  // Adding to y rather than assigning a new hand keeps the held item; for kind 0 the right hand
  // drops from -11 to -8.
  p.a.y += 3;
  p.b.y += 3;
  // Only the two sword carriers change angle, both to about 1.47 rad, from 1.9 for kind 0 and
  // -1.05 for kind 8.
  if (kind == 0 || kind == 8) p.b.angle = kPi / 2 - 0.1;
  return p;
}

Pose slumpPose(int kind) {
  Pose p = idlePose(kind);
  p.crouch = 7.5;
  p.eyes = Eyes::Dizzy;
  p.mouth = Mouth::Open;
  // Assigning whole hands discards the item and angle taken from the rest pose.
  p.a = {-7.5, -5};
  p.b = {7.5, -5};
  p.rot = 0.25;
  return p;
}

void lying(cairo_t* cr, double cx, double gy, int kind, double alpha) {
  Look L = lookOf(kind);
  Pose p = rig::basePose(View::Front);
  p.eyes = Eyes::Closed;
  p.mouth = Mouth::Open;
  p.a = {-7, -11};
  p.b = {6, -15};
  p.alpha = alpha;
  // Drawn before the scale below, so the shadow has the same size for each kind.
  groundShadow(cr, cx, gy - 3, 14, 3, 0.22 * alpha);
  cairo_save(cr);
  cairo_translate(cr, cx, gy - 2);
  // The figure is shrunk to lie within its 32-wide cell; the mage's hat makes her longer.
  double len = 39 + (L.hat == Hat::Wizard ? 13 : 0);
  // The cap of 0.74 holds until the length exceeds about 40.5. Kind 8 measures 39 * 1.02 * 1.2 =
  // 47.7, so its scale is 30 / 47.7 = 0.63.
  double s = std::min(0.74, 30.0 / (len * L.scale * L.tall));
  cairo_scale(cr, s, s);
  p.rot = kPi / 2 - 0.08;
  // The quarter turn lays the body out to the right of the feet, so it is moved back by half its
  // length to centre it on cx.
  p.dx = -len / 2 * L.scale * L.tall;
  p.bob = -7;
  rig::drawHumanoid(cr, 0, 0, L, p);
  cairo_restore(cr);
}

// The colour tints only the glow, which reaches 1.8 times the radius at half the opacity; the star
// on top is white.
void sparkle(cairo_t* cr, double x, double y, double r, Rgb c, double a) {
  glow(cr, x, y, r * 1.8, c, 0.5 * a);
  starPath(cr, x, y, r * 0.3, r, 4, 0);
  pal::set(cr, pal::white, a);
  cairo_fill(cr);
}

// Returns true once a frame is painted, and false with nothing drawn, leaving that frame to the
// caller. If two indices coincide, the earlier test wins, except that blink2 overrides blink1.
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

} // namespace spr::unit
