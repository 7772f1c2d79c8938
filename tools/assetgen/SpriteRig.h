#pragma once
// The character rig: one parametric chibi figure (head, hair, body, limbs, held items) whose look and
// pose are plain records, so every fighter frame is one pose away from its neighbours.
#include "tools/assetgen/SpriteDraw.h"

#include <cmath>

namespace rig {

using pal::Rgb;

enum class View { Front, Back, Side };  // Side faces right; set Pose::faceLeft to turn it round
enum class Hair { Short, Spiky, Long, Ponytail, TwinTails, Bob, Bun, None };
enum class Hat { None, Helmet, Hood, Wizard, Bandana, Jester, Ears, MaidCap, Headband };
enum class Outfit { Tunic, Robe, Dress, Armor, Suit };
enum class Eyes { Open, Half, Closed, Dizzy, Fierce, Hurt, Glow };
enum class Mouth { Smile, Open, Flat, Grin, Frown, Shout, Cat };
enum class Item { None, Sword, Shield, Bow, BowDrawn, Staff, Dagger, Knife, Claw, LongSword, Wand, Ball };

struct Look {
  Rgb skin = pal::skin;
  Rgb hair = pal::hairKio;
  Hair hairStyle = Hair::Short;
  Hat hat = Hat::None;
  Rgb hatA = pal::white, hatB = pal::white;
  Outfit outfit = Outfit::Tunic;
  Rgb top = pal::uiBlue, trim = pal::gold, legs = pal::wood, boots = pal::woodDark;
  double scale = 1.0;   // overall size (Teto is small)
  double bulk = 1.0;    // torso width (the Beastman is broad)
  double headScale = 1.0;  // grown-ups have smaller heads, children bigger ones
  double tall = 1.0;       // body stretched upwards (the head stays round)
  bool mature = false;     // narrower eyes, no blush
  bool beast = false;   // muzzle, tail and fur
  bool cape = false;
  Rgb capeColour = pal::uiRed;
  bool quiver = false;
  bool apron = false;   // attendant's dress
  bool whiteFace = false;
  bool mask = false;      // a bandit's eye mask
  bool diamonds = false;  // clown suit pattern
  Rgb eyeColour = pal::rgb(0x3A2A20);
};

// A hand and what it holds. Positions are in figure units relative to the feet, y up negative.
struct Hand {
  double x = 0, y = -12;
  Item item = Item::None;
  double angle = M_PI / 2;  // the way the item points (0 right, pi/2 down)
  bool itemBehind = false;  // item drawn behind the body (back view, sheathed)
};

struct Pose {
  View view = View::Front;
  bool faceLeft = false;  // side view only
  Hand a{-7, -12}, b{7, -12};  // front/back: screen-left, screen-right; side: far, near
  double step = 0;    // side view: feet apart forward/back; front: extra spread
  double crouch = 0;  // upper body lowered, knees bend
  double lean = 0;    // upper body tilt about the hips (side view: positive leans forward)
  double bob = 0;     // whole figure raised (negative) or lowered
  double rot = 0;     // whole figure rotated about its feet (collapse)
  double dx = 0;      // horizontal shift
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  double alpha = 1.0, flash = 0.0;
  double hairSwing = 0;  // tails and capes trail by this many units
};

// Default hands for a view (arms hanging).
Pose basePose(View v, bool faceLeft = false);

// Draws the figure with its feet centred at (cx, groundY).
void drawHumanoid(cairo_t* cr, double cx, double groundY, const Look& look, const Pose& pose);

// A lone item (thrown knives, dropped weapons) at (x, y) pointing along angle.
void drawItem(cairo_t* cr, Item item, double x, double y, double angle, double scale = 1.0);

// Motion arc of a swing: an arc of radius r around (cx, cy) from a0 to a1, tapering.
void swoosh(cairo_t* cr, double cx, double cy, double r, double a0, double a1, Rgb c, double width);

} // namespace rig
