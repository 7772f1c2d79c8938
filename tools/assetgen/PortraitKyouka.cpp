// Kyouka, the prince's attendant: long blue-black hair with straight bangs and a white headband, a navy
// attendant's dress with a white collar and apron, a strap of throwing knives and three knives in her hand.
// Drawn facing left in a mirrored frame, so the file faces right: the left slot shows it as it is, the right
// slot mirrored. Columns 100..534 of the file show in both slots.
#include "tools/assetgen/Portrait.h"
#include "tools/assetgen/PortraitKit.h"

#include <cmath>

using sketch::P;
using sketch::Pts;

namespace {

constexpr int W = 535, H = 650;
// Origin of the head-local coordinates, between the eyes. The pose function repeats both values as
// the literal 205, so moving the head means changing them there too.
constexpr double FX = 205, FY = 205;
const pal::Rgb dress = pal::rgb(0x2E3A6A), dressDark = pal::rgb(0x1C2348), apron = pal::rgb(0xFCFAF4),
               apronShade = pal::rgb(0xD8D6E2), ribbon = pal::rgb(0xC8343E), leather = pal::rgb(0x7A4A2A),
               steel = pal::rgb(0xE6ECF2), steelDark = pal::rgb(0x8C98A8);
const pal::Rgb hairTop = sketch::lighter(pal::hairKyouka, 0.22), hairMid = pal::hairKyouka,
               hairLow = sketch::darker(pal::hairKyouka, 0.25), hairShine = pal::rgb(0x8C8AC0);

// Both the body and the separate feature layers take their rig from here, which keeps eyes, brows
// and mouths lined up with the painted face.
sketch::FaceRig rig() {
  sketch::FaceRig f;
  f.x = FX;
  f.y = FY;
  f.eyeGap = 33;
  f.eyeW = 36;
  f.eyeH = 41;
  f.tilt = 0.28;
  f.lidWeight = 4.6;
  f.iris = pal::rgb(0x8A63C8);
  f.irisDark = pal::rgb(0x33245E);
  f.brow = pal::rgb(0x2C2742);
  f.browGap = 12;
  f.browThick = 5;
  f.mouthX = -15;
  f.mouthY = 62;
  f.mouthW = 28;
  f.lashFlick = true;
  return f;
}

P H_(double x, double y) { return {FX + x, FY + y}; }
Pts at(std::initializer_list<P> local) {
  Pts out;
  for (const P& p : local) out.push_back(H_(p.x, p.y));
  return out;
}

// Takes head-local points. The conversion is a plain shift, so the bend passes through unchanged
// in pixels.
void hairLock(cairo_t* cr, P a, P b, P tip, double bend) {
  sketch::hairLock(cr, H_(a.x, a.y), H_(b.x, b.y), H_(tip.x, tip.y), bend, hairMid, hairLow);
}

void backHair(cairo_t* cr) {
  Pts mass = at({{-90, -40}, {-98, -112}, {-60, -162}, {10, -174}, {82, -158}, {122, -112}, {136, -30},
                 {150, 80}, {166, 190}, {178, 268}, {150, 258}, {130, 280}, {100, 250}, {40, 230}, {-40, 200},
                 {-86, 120}});
  sketch::shape(cr, mass, hairTop, hairLow, 2.8, 0.9);
  // Same points and tension as the fill above, so the strands end exactly at the hair's outline.
  // The restore after the loop lifts the clip; without it everything drawn later would be cut to
  // the hair.
  sketch::clipTo(cr, mass, 0.9);
  for (double x : {60.0, 100.0, 130.0})
    sketch::stroke(cr, at({{x - 20, -60}, {x + 4, 60}, {x + 24, 200}}), 2.0, 1.0, sketch::darker(hairLow, 0.3), 0.8);
  cairo_restore(cr);
}

void frontHair(cairo_t* cr) {
  // long side locks in front of the ears
  hairLock(cr, {-92, -60}, {-62, -70}, {-96, 168}, 10);
  // The bend has the opposite sign to the lock before it, so both side locks bulge outwards, away
  // from the face.
  hairLock(cr, {66, -50}, {98, -40}, {106, 150}, -8);
  // straight bangs, ending just above the brows
  hairLock(cr, {-92, -64}, {-60, -122}, {-78, -14}, -6);
  hairLock(cr, {-68, -112}, {-32, -138}, {-50, -32}, 5);
  hairLock(cr, {-40, -132}, {-2, -144}, {-20, -30}, 4);
  hairLock(cr, {-10, -142}, {32, -142}, {10, -30}, 3);
  hairLock(cr, {20, -140}, {62, -128}, {42, -32}, 3);
  hairLock(cr, {52, -132}, {94, -100}, {76, -28}, -4);
  hairLock(cr, {80, -112}, {106, -70}, {100, -10}, -6);
  Pts crown = at({{-96, -80}, {-86, -128}, {-44, -160}, {10, -172}, {74, -158}, {112, -116}, {114, -86},
                  {60, -120}, {0, -126}, {-60, -112}});
  sketch::smooth(cr, crown, true);
  sketch::fillVGrad(cr, hairTop, hairMid, H_(0, -172).y, H_(0, -86).y);
  // The fill kept the closed crown path. Dropping it here leaves the lower edge without an
  // outline, so the crown blends into the bangs; only the seven top points are then stroked.
  cairo_new_path(cr);
  sketch::stroke(cr, at({{-96, -80}, {-86, -128}, {-44, -160}, {10, -172}, {74, -158}, {112, -116}, {114, -86}}),
              2.8);
  // the ring of shine on glossy dark hair
  sketch::stroke(cr, at({{-70, -118}, {-36, -140}, {0, -148}}), 5, 1.0, hairShine, 0.75);
  sketch::stroke(cr, at({{20, -148}, {56, -140}, {84, -122}}), 5, 1.0, hairShine, 0.75);
  // white headband with a frilled edge
  Pts band = at({{-84, -128}, {-40, -152}, {10, -160}, {60, -150}, {100, -124}});
  for (int i = 0; i <= 8; ++i) {
    // The scallops follow a quadratic curve from the band's first to its last point, with the
    // middle point raised by 14 as control. At t = 0.5 this gives head-local (9, -150), and the
    // circle's centre sits 6 higher.
    double t = i / 8.0;
    // points along the band for the frill scallops
    P p{(1 - t) * (1 - t) * band[0].x + 2 * (1 - t) * t * band[2].x + t * t * band[4].x,
        (1 - t) * (1 - t) * band[0].y + 2 * (1 - t) * t * (band[2].y - 14) + t * t * band[4].y};
    cairo_arc(cr, p.x, p.y - 6, 9, 0, 2 * M_PI);
    // The gradient spans the circle exactly: centre p.y - 6, radius 9.
    sketch::fillVGrad(cr, apron, apronShade, p.y - 15, p.y + 3);
    sketch::ink(cr, 2.0);
  }
  // Painted after the scallops so the band covers where they overlap it. The 10 wide white over 15
  // wide ink leaves a 2.5 pixel outline on each side.
  sketch::stroke(cr, band, 15, 1.0, pal::ink);
  sketch::stroke(cr, band, 10, 1.0, apron);
  sketch::stroke(cr, band, 2, 1.0, ribbon, 0.9);
}

// Builds a four-cornered blade that is widest 35% of the way from base to tip. For base (100,416)
// and tip (52,336) the widest point is centred on (83.2,388). Base and tip must differ, since the
// normal is divided by their distance.
void knifeBlade(cairo_t* cr, P base, P tip, double width) {
  double dx = tip.x - base.x, dy = tip.y - base.y, len = std::sqrt(dx * dx + dy * dy);
  double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  P mid{base.x + dx * 0.35, base.y + dy * 0.35};
  Pts blade{base, {mid.x + nx, mid.y + ny}, tip, {mid.x - nx, mid.y - ny}};
  sketch::poly(cr, blade, true);
  // The tip may lie above the base, so the ends are sorted to keep the light steel at the top.
  sketch::fillVGrad(cr, steel, steelDark, std::min(base.y, tip.y), std::max(base.y, tip.y));
  sketch::ink(cr, 2.2);
  sketch::stroke(cr, {base, {tip.x - dx * 0.08, tip.y - dy * 0.08}}, 1.3, 1.0, pal::white, 0.9);
}

// A throwing knife tucked in the strap at p: sheath below, guard, wrapped grip and ring pommel above.
void sheathedKnife(cairo_t* cr, P p, double ang) {
  // An angle of 0 points the pommel straight up, and positive angles lean it to the right in the
  // drawing frame.
  const double dx = std::sin(ang), dy = -std::cos(ang);  // along the knife, towards the pommel
  // Turns knife coordinates into canvas ones: the first runs from p towards the pommel, the second
  // across the knife. At angle 0.25, A(39, 0) lies about 10 right of and 38 above p.
  auto A = [&](double along, double side) { return P{p.x + dx * along - dy * side, p.y + dy * along + dx * side}; };
  sketch::poly(cr, {A(-34, -5), A(6, -7), A(6, 7), A(-34, 5), A(-40, 0)}, true);
  sketch::fillFlat(cr, sketch::darker(leather, 0.35));
  sketch::ink(cr, 2.0);
  sketch::poly(cr, {A(6, -11), A(11, -11), A(11, 11), A(6, 11)}, true);
  sketch::fillVGrad(cr, steel, steelDark, A(11, -11).y, A(6, 11).y);
  sketch::ink(cr, 1.8);
  sketch::poly(cr, {A(11, -4.5), A(32, -4), A(32, 4), A(11, 4.5)}, true);
  sketch::fillFlat(cr, pal::rgb(0x2A1C18));
  sketch::ink(cr, 1.8);
  for (int i = 0; i < 3; ++i) sketch::stroke(cr, {A(15 + i * 6.0, -4), A(18 + i * 6.0, 4)}, 1.3, 1.0, pal::rgb(0x8A7A70));
  P ring = A(39, 0);
  cairo_arc(cr, ring.x, ring.y, 6.5, 0, 2 * M_PI);
  pal::set(cr, pal::ink);
  cairo_set_line_width(cr, 5);
  // The ring's path is kept so that the thinner steel stroke runs over the same circle, leaving an
  // ink rim of 1.2 on both sides.
  cairo_stroke_preserve(cr);
  pal::set(cr, steel);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
}

void dressAndKnives(cairo_t* cr) {
  // The figure runs down to y = 720 so that its bottom outline falls off the picture: after the
  // pose that is about 693, below the canvas height of 650.
  Pts body{{156, 326}, {112, 344}, {84, 380}, {70, 440}, {64, 520}, {70, 720}, {426, 720},
           {418, 520}, {408, 440}, {394, 382}, {360, 346}, {300, 326}};
  sketch::shape(cr, body, dress, dressDark, 3.0, 0.6);
  sketch::clipTo(cr, body, 0.6);
  sketch::patch(cr, {{340, 400}, {380, 430}, {396, 520}, {400, 720}, {440, 720}, {440, 380}}, dressDark, 0.8);
  cairo_restore(cr);
  // puffed shoulders
  for (P c : {P{100, 378}, P{380, 378}}) {
    // Both shoulders use the same points shifted to their centre, not mirrored.
    Pts puff{{c.x - 36, c.y + 18}, {c.x - 30, c.y - 16}, {c.x, c.y - 30}, {c.x + 32, c.y - 14}, {c.x + 36, c.y + 22},
             {c.x, c.y + 34}};
    sketch::shape(cr, puff, sketch::lighter(dress, 0.15), dressDark, 2.8);
    sketch::stroke(cr, {{c.x - 12, c.y - 22}, {c.x - 6, c.y + 26}}, 1.8, 1.0, dressDark);
    sketch::stroke(cr, {{c.x + 12, c.y - 20}, {c.x + 16, c.y + 26}}, 1.8, 1.0, dressDark);
  }
  // apron bib with a frilled edge
  Pts bib{{178, 392}, {272, 392}, {288, 720}, {162, 720}};
  sketch::shape(cr, bib, apron, apronShade, 2.6, 0.2);
  for (int side = 0; side < 2; ++side) {
    Pts frill;
    for (int i = 0; i <= 25; ++i) {
      // Follows the slanted side of the bib about 6 pixels outside it. Every odd point is pushed
      // out by a further 5, and the spline rounds this zigzag into a frill. The 26 points reach y
      // = 721, just past the bib's end.
      double y = 396 + i * 13.0, x = side ? 278 + i * 0.65 : 172 - i * 0.65;
      frill.push_back({x + ((i % 2) ? (side ? 5 : -5) : 0), y});
    }
    sketch::stroke(cr, frill, 10, 1.0, pal::ink);
    sketch::stroke(cr, frill, 6, 1.0, apron);
  }
  // white collar in two rounded wings
  sketch::shape(cr, {{168, 326}, {124, 350}, {138, 394}, {196, 402}, {226, 362}}, apron, apronShade, 2.8);
  sketch::shape(cr, {{226, 362}, {258, 402}, {318, 394}, {348, 352}, {300, 326}}, apron, apronShade, 2.8);
  // ribbon at the throat
  for (int side = -1; side <= 1; side += 2) {
    // The side factor mirrors the ribbon about x = 226: the tail's lower corner lands at 204 on
    // one side and 248 on the other.
    Pts tail{{226, 372}, {226.0 + side * 8, 374}, {226.0 + side * 22, 420}, {226.0 + side * 10, 414}};
    sketch::shape(cr, tail, ribbon, sketch::darker(ribbon, 0.3), 2.4, 0.5);
    Pts loop{{226, 366}, {226.0 + side * 26, 348}, {226.0 + side * 32, 372}, {226.0 + side * 22, 384}};
    sketch::shape(cr, loop, sketch::lighter(ribbon, 0.2), ribbon, 2.4);
  }
  cairo_arc(cr, 226, 368, 8, 0, 2 * M_PI);
  sketch::fillVGrad(cr, sketch::lighter(ribbon, 0.3), ribbon, 360, 376);
  sketch::ink(cr, 2.2);
  // knife strap across the chest, three knives in it
  Pts strap{{352, 356}, {260, 450}, {160, 560}, {120, 620}, {84, 720}};
  sketch::stroke(cr, strap, 26, 1.0, pal::ink);
  sketch::stroke(cr, strap, 21, 1.0, leather);
  sketch::stroke(cr, strap, 2, 1.0, sketch::lighter(leather, 0.35), 0.9);
  for (double t : {0.22, 0.42, 0.62}) {
    // Knives are placed on the straight line from (352,356) to (120,620), not on the strap's
    // spline. At t = 0.42 that is about (255,467), near the strap's point (260,450). Reshaping the
    // strap means adjusting this line as well.
    P p{352 + (120 - 352) * t, 356 + (620 - 356) * t};
    sheathedKnife(cr, p, 0.25);
  }
}

// Her hand raised in front of her, three knives fanned between the fingers.
void knifeHand(cairo_t* cr) {
  // sleeve and cuff
  sketch::shape(cr, {{96, 446}, {146, 436}, {210, 720}, {124, 720}}, dress, dressDark, 3.0, 0.3);
  sketch::shape(cr, {{94, 440}, {148, 430}, {152, 452}, {98, 462}}, apron, apronShade, 2.6, 0.4);
  // The blades come before the fist, whose fill then hides their bases and makes them seem held
  // between the fingers.
  knifeBlade(cr, {100, 416}, {52, 336}, 13);
  knifeBlade(cr, {114, 412}, {86, 322}, 13);
  knifeBlade(cr, {128, 412}, {122, 318}, 13);
  sketch::FaceRig f = rig();
  Pts fist{{92, 418}, {104, 404}, {140, 402}, {150, 420}, {144, 442}, {100, 444}};
  sketch::shape(cr, fist, f.skin, f.skinShade, 2.8);
  for (int i = 0; i < 3; ++i) {
    // Three short lines at x = 106, 119 and 132 divide the fist into four fingers.
    double x = 106 + i * 13;
    sketch::stroke(cr, {{x, 406}, {x - 1, 418}}, 1.8, 1.0, sketch::darker(f.skinShade, 0.3));
  }
  sketch::shape(cr, {{140, 410}, {156, 420}, {148, 436}, {128, 428}}, f.skin, f.skinShade, 2.4);  // thumb
}

// Paints from back to front, so the order of calls is what decides which part covers which. The
// hand comes last because it is held in front of the dress and strap.
void body(cairo_t* cr) {
  sketch::FaceRig f = rig();
  backHair(cr);
  dressAndKnives(cr);
  sketch::drawNeck(cr, f, 360, 62);
  // collar again over the neck's foot
  sketch::shape(cr, {{168, 326}, {124, 350}, {138, 394}, {196, 402}, {226, 362}}, apron, apronShade, 2.8);
  // These shapes repeat the ones in dressAndKnives, so a change to the collar or the ribbon's knot
  // has to be made in both places.
  sketch::shape(cr, {{226, 362}, {258, 402}, {318, 394}, {348, 352}, {300, 326}}, apron, apronShade, 2.8);
  cairo_arc(cr, 226, 368, 8, 0, 2 * M_PI);
  sketch::fillVGrad(cr, sketch::lighter(ribbon, 0.3), ribbon, 360, 376);
  sketch::ink(cr, 2.2);
  sketch::HeadShape head;
  head.w = 0.95;
  head.chin = 0.97;
  head.noseK = 0.8;
  sketch::drawFaceSkin(cr, f, head);
  // Must lie between skin and bangs: it darkens the forehead, and the front hair then covers its
  // upper part.
  sketch::patch(cr, at({{-62, -56}, {-30, -38}, {10, -40}, {50, -38}, {74, -48}, {74, -90}, {-62, -90}}),
             pal::skinShade, 0.6);
  frontHair(cr);
  knifeHand(cr);
}

// The whole figure is drawn a little smaller than its construction grid, about the face.
void pose(cairo_t* cr) {
  // Cairo applies these to a point in reverse order: (205,205) moves to the origin, is scaled,
  // then lands on (205,219). The crown's top point (215,33) ends up near (214,61).
  cairo_translate(cr, 205, 219);
  cairo_scale(cr, 0.92, 0.92);
  cairo_translate(cr, -205, -205);
}

} // namespace

// Saves the full figure first, then each expression part alone on its own canvas. The layers match
// only because each one uses the same size, flip, pose and rig; changing one of these for a single
// picture would shift it against the others.
void portrait::kyouka() {
  const sketch::FaceRig f = rig();
  sketch::layer(W, H, true, "tatie/kyouka_defo.png", [](cairo_t* cr) {
    pose(cr);
    body(cr);
  });
  // Capturing by reference is fine here because layer runs the draw function before it returns.
  auto put = [&](const char* name, const std::function<void(cairo_t*)>& draw) {
    sketch::layer(W, H, true, std::string("tatie/") + name, [&](cairo_t* cr) {
      pose(cr);
      draw(cr);
    });
  };
  put("Kyouka_hou_tere.png", [&](cairo_t* cr) { sketch::drawBlush(cr, f); });
  put("Kyouka_mayu_agari.png", [&](cairo_t* cr) { sketch::drawBrows(cr, f, {.lift = 2, .slant = 1.1, .arch = 0.1}); });
  put("Kyouka_mayu_sagari.png", [&](cairo_t* cr) { sketch::drawBrows(cr, f, {.lift = 5, .slant = -1.2, .arch = 0.1}); });
  put("Kyouka_mayu_tuujou.png", [&](cairo_t* cr) { sketch::drawBrows(cr, f, {.lift = 0, .slant = 0.35, .arch = 0.22}); });
  // "aside" looks to the file's left, which is away from whoever she talks to
  put("Kyouka_me_hidari.png", [&](cairo_t* cr) { sketch::drawEyes(cr, f, {.open = 0.94, .lookX = 1.0, .lidDrop = 0.1}); });
  // Gaze is given in the drawing frame, so this slight look to the left turns to the right in the
  // mirrored file.
  put("Kyouka_me_mae.png", [&](cairo_t* cr) { sketch::drawEyes(cr, f, {.open = 1.0, .lookX = -0.12}); });
  // Fields not named in these initialisers keep their defaults from EyeLook, so here the gaze
  // stays centred and the lid is not lowered.
  put("Kyouka_me_odoroki.png", [&](cairo_t* cr) { sketch::drawEyes(cr, f, {.open = 1.14, .iris = 0.6}); });
  put("Kyouka_me_warai.png", [&](cairo_t* cr) { sketch::drawEyes(cr, f, {.smile = 1}); });
  put("Kyouka_kuti_toji.png", [&](cairo_t* cr) { sketch::drawMouth(cr, f, sketch::Mouth::Closed); });
  put("Kyouka_kuti_donari.png", [&](cairo_t* cr) { sketch::drawMouth(cr, f, sketch::Mouth::Shout); });
  put("Kyouka_kuti_hiraki.png", [&](cairo_t* cr) { sketch::drawMouth(cr, f, sketch::Mouth::Open); });
  put("Kyouka_kuti_warai.png", [&](cairo_t* cr) { sketch::drawMouth(cr, f, sketch::Mouth::Laugh); });
}
