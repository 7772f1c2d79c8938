// The two companions drawn as single pictures, both facing left: Sikenhani, the armoured big sister with an
// auburn ponytail and a sword on her back, and Teto, small and cheeky, with pink twin tails.
#include "tools/assetgen/Portrait.h"
#include "tools/assetgen/PortraitKit.h"

#include <cmath>

using sketch::P;
using sketch::Pts;

namespace {

const pal::Rgb steel = pal::rgb(0xD4DCE6), steelDark = pal::rgb(0x7C889C), tunic = pal::rgb(0x9E2E34),
               tunicDark = pal::rgb(0x5E1820), leather = pal::rgb(0x6E4228);

struct Head {
  double fx, fy, s;
  P operator()(double x, double y) const { return {fx + x * s, fy + y * s}; }
  Pts operator()(std::initializer_list<P> local) const {
    Pts out;
    for (const P& p : local) out.push_back((*this)(p.x, p.y));
    return out;
  }
};

void lockOf(cairo_t* cr, const Head& h, P a, P b, P tip, double bend, pal::Rgb top, pal::Rgb low) {
  sketch::hairLock(cr, h(a.x, a.y), h(b.x, b.y), h(tip.x, tip.y), bend * h.s, top, low);
}

// ---- Sikenhani (485 x 700, drawn at y -100) ----

void drawSikenhani(cairo_t* cr) {
  sketch::FaceRig f;
  f.x = 170;
  f.y = 272;
  f.s = 0.95;
  f.eyeGap = 33;
  f.eyeW = 35;
  f.eyeH = 38;
  f.tilt = 0.32;
  f.lidWeight = 4.4;
  f.iris = pal::rgb(0x4DB36A);
  f.irisDark = pal::rgb(0x1C5430);
  f.brow = pal::rgb(0x7A2A22);
  f.browThick = 6;
  f.mouthW = 30;
  f.lashFlick = true;
  const Head h{f.x, f.y, f.s};
  const pal::Rgb top = sketch::lighter(pal::hairSikenhani, 0.25), mid = pal::hairSikenhani,
                 low = sketch::darker(pal::hairSikenhani, 0.25);

  // ponytail tied high at the back of the head, falling close behind it and down her back, so nothing of her
  // reaches past the back of her head beside the face (the King's face shows there in scene 12)
  Pts tail = h({{60, -160}, {118, -158}, {140, -110}, {132, -30}, {124, 50}, {116, 130}, {92, 200}, {70, 150},
                {66, 60}, {76, -40}, {56, -120}});
  sketch::shape(cr, tail, top, low, 2.8, 0.9);
  sketch::clipTo(cr, tail, 0.9);
  sketch::stroke(cr, h({{96, -140}, {122, -80}, {112, 40}, {100, 150}}), 2.2, 1.0, sketch::darker(low, 0.3), 0.8);
  sketch::stroke(cr, h({{112, -150}, {132, -90}, {126, -10}}), 5, 1.0, sketch::lighter(mid, 0.5), 0.7);
  cairo_restore(cr);
  sketch::shape(cr, h({{-84, -40}, {-92, -110}, {-56, -156}, {10, -170}, {80, -152}, {116, -104}, {118, -40}, {100, 20},
                    {40, 20}, {0, 0}}),
             top, low, 2.8);

  // sword on her back: the hilt shows over the near shoulder, outside the lock that frames her face
  Pts blade{{54, 360}, {72, 362}, {86, 470}, {66, 474}};
  sketch::shape(cr, blade, steel, steelDark, 2.6, 0.2);
  sketch::shape(cr, {{38, 352}, {94, 345}, {96, 359}, {40, 366}}, pal::gold, pal::goldDark, 2.6, 0.2);
  sketch::shape(cr, {{52, 300}, {68, 298}, {70, 348}, {54, 350}}, leather, sketch::darker(leather, 0.3), 2.4, 0.3);
  cairo_arc(cr, 60, 292, 11, 0, 2 * M_PI);
  sketch::fillVGrad(cr, sketch::lighter(pal::gold, 0.5), pal::goldDark, 281, 303);
  sketch::ink(cr, 2.4);

  // body: red tunic under a steel breastplate, a pauldron on the near-front shoulder
  Pts body{{130, 380}, {84, 400}, {54, 450}, {44, 540}, {50, 760}, {420, 760}, {414, 540}, {398, 450},
           {370, 404}, {300, 380}};
  sketch::shape(cr, body, tunic, tunicDark, 3.0, 0.6);
  sketch::drawNeck(cr, f, 400, 66);
  // scarf
  sketch::shape(cr, {{110, 384}, {160, 372}, {240, 372}, {300, 388}, {270, 420}, {180, 426}, {120, 414}}, tunic,
             tunicDark, 2.8);
  Pts plate{{120, 430}, {190, 418}, {290, 424}, {360, 446}, {376, 560}, {360, 760}, {110, 760}, {96, 560}};
  sketch::shape(cr, plate, steel, steelDark, 3.0, 0.5);
  sketch::clipTo(cr, plate, 0.5);
  sketch::patch(cr, {{290, 430}, {380, 450}, {390, 760}, {320, 760}, {320, 520}}, steelDark, 0.5);
  sketch::stroke(cr, {{150, 470}, {200, 450}, {260, 452}}, 6, 1.0, pal::white, 0.6);
  cairo_restore(cr);
  sketch::stroke(cr, {{122, 432}, {190, 420}, {290, 426}, {358, 448}}, 9, 1.0, pal::ink);
  sketch::stroke(cr, {{122, 432}, {190, 420}, {290, 426}, {358, 448}}, 5, 1.0, pal::gold);
  sketch::stroke(cr, {{228, 430}, {232, 560}, {230, 760}}, 2.4, 1.0, steelDark);
  // pauldron: two stacked steel plates
  for (int i = 1; i >= 0; --i) {
    double dy = i * 30;
    Pts pd{{40, 462 + dy}, {50, 410 + dy}, {96, 388 + dy}, {150, 400 + dy}, {160, 436 + dy}, {110, 446 + dy},
           {70, 470 + dy}};
    sketch::shape(cr, pd, steel, steelDark, 3.0, 0.8);
    sketch::stroke(cr, {{56, 448 + dy}, {96, 410 + dy}, {146, 414 + dy}}, 3.5, 1.0, pal::goldDark);
  }
  cairo_arc(cr, 100, 416, 6, 0, 2 * M_PI);
  sketch::fillVGrad(cr, sketch::lighter(pal::gold, 0.5), pal::goldDark, 410, 422);
  sketch::ink(cr, 1.8);
  // sword strap across the plate, from the near shoulder to the far hip
  Pts strap{{150, 430}, {220, 520}, {290, 620}, {330, 700}};
  sketch::stroke(cr, strap, 22, 1.0, pal::ink);
  sketch::stroke(cr, strap, 17, 1.0, leather);
  cairo_arc(cr, 220, 520, 10, 0, 2 * M_PI);
  sketch::fillVGrad(cr, sketch::lighter(pal::gold, 0.5), pal::goldDark, 510, 530);
  sketch::ink(cr, 2.2);

  sketch::HeadShape head;
  head.chin = 0.98;
  head.noseK = 0.9;
  sketch::drawFaceSkin(cr, f, head);
  sketch::patch(cr, h({{-62, -56}, {-20, -44}, {30, -46}, {76, -56}, {76, -90}, {-62, -90}}), pal::skinShade, 0.55);
  // a small scar on the cheek: she has seen battles
  sketch::stroke(cr, h({{34, 56}, {50, 44}}), 2.0, 1.0, sketch::darker(pal::skinShade, 0.3), 0.9);

  // bangs swept towards the front, one long lock framing the face
  lockOf(cr, h, {-90, -70}, {-64, -110}, {-92, 70}, -8, mid, low);
  lockOf(cr, h, {-70, -116}, {-10, -150}, {-70, -24}, 14, mid, low);
  lockOf(cr, h, {-30, -140}, {30, -150}, {-34, -40}, 16, mid, low);
  lockOf(cr, h, {10, -150}, {70, -136}, {10, -44}, 14, mid, low);
  lockOf(cr, h, {50, -140}, {100, -104}, {62, -40}, 8, mid, low);
  lockOf(cr, h, {80, -116}, {116, -70}, {104, 0}, -6, mid, low);
  Pts crown = h({{-94, -76}, {-86, -124}, {-44, -158}, {10, -172}, {76, -156}, {112, -114}, {116, -86},
                 {60, -122}, {0, -128}, {-60, -112}});
  sketch::smooth(cr, crown, true);
  sketch::fillVGrad(cr, top, mid, h(0, -172).y, h(0, -86).y);
  cairo_new_path(cr);
  sketch::stroke(cr, h({{-94, -76}, {-86, -124}, {-44, -158}, {10, -172}, {76, -156}, {112, -114}, {116, -86}}), 2.8);
  sketch::stroke(cr, h({{-60, -128}, {-24, -148}, {16, -154}}), 5, 1.0, sketch::lighter(mid, 0.55), 0.8);
  // the tie of the ponytail
  P tie = h(96, -146);
  cairo_arc(cr, tie.x, tie.y, 12, 0, 2 * M_PI);
  sketch::fillVGrad(cr, sketch::lighter(pal::gold, 0.5), pal::goldDark, tie.y - 12, tie.y + 12);
  sketch::ink(cr, 2.4);

  sketch::drawBrows(cr, f, {.lift = 1, .slant = 0.6, .arch = 0.2});
  sketch::drawEyes(cr, f, {.open = 0.95, .lookX = -0.2, .lidDrop = 0.12});
  sketch::drawMouth(cr, f, sketch::Mouth::Smirk);
}

// ---- Teto (350 x 550, drawn at y 50; the picture's frame is scaled at the end) ----

void drawTeto(cairo_t* cr) {
  sketch::FaceRig f;
  f.x = 168;
  f.y = 196;
  f.s = 0.9;
  f.eyeGap = 35;
  f.eyeW = 40;
  f.eyeH = 48;
  f.tilt = 0.08;
  f.lidWeight = 4.4;
  f.iris = pal::rgb(0xF2A23A);
  f.irisDark = pal::rgb(0x8A3E12);
  f.brow = pal::rgb(0xC8608A);
  f.browThick = 5;
  f.mouthX = -12;
  f.mouthY = 60;
  f.mouthW = 34;
  f.lashFlick = true;
  const Head h{f.x, f.y, f.s};
  const pal::Rgb top = sketch::lighter(pal::hairTeto, 0.3), mid = pal::hairTeto, low = sketch::darker(pal::hairTeto, 0.2);
  const pal::Rgb cape = pal::rgb(0x3FA58A), capeDark = pal::rgb(0x22705E), bow = pal::rgb(0xF2D23A);

  // twin tails hanging close at both sides of the head
  for (int side = -1; side <= 1; side += 2) {
    double x0 = side < 0 ? -84 : 96;
    Pts t = h({{x0, -100}, {x0 + side * 24, -84}, {x0 + side * 34, 20}, {x0 + side * 30, 150},
               {x0 + side * 16, 250}, {x0 + side * 6, 170}, {x0 - side * 2, 60}, {x0 - side * 12, -40}});
    sketch::shape(cr, t, top, low, 2.6, 0.9);
    sketch::stroke(cr, h({{x0 + side * 10, -60}, {x0 + side * 22, 40}, {x0 + side * 18, 160}}), 2.0, 1.0,
                sketch::darker(low, 0.3), 0.8);
  }
  sketch::shape(cr, h({{-88, -30}, {-96, -110}, {-56, -160}, {10, -174}, {80, -158}, {118, -110}, {118, -30},
                    {80, 20}, {0, 10}}),
             top, low, 2.8);

  // small body: a green cape over a white blouse, a star brooch
  Pts body{{120, 300}, {88, 318}, {70, 360}, {64, 420}, {64, 560}, {290, 560}, {288, 420}, {280, 360},
           {258, 318}, {220, 300}};
  sketch::shape(cr, body, cape, capeDark, 3.0, 0.6);
  sketch::drawNeck(cr, f, 312, 50);
  sketch::shape(cr, {{126, 300}, {100, 322}, {124, 352}, {170, 346}, {214, 352}, {240, 322}, {214, 300}}, pal::white,
             pal::rgb(0xDCD8E4), 2.8);
  P star{170, 356};
  Pts sp;
  for (int i = 0; i < 10; ++i) {
    double a = -M_PI / 2 + i * M_PI / 5, r = (i % 2) ? 7 : 17;
    sp.push_back({star.x + r * std::cos(a), star.y + r * std::sin(a)});
  }
  sketch::poly(cr, sp, true);
  sketch::fillVGrad(cr, sketch::lighter(pal::gold, 0.5), pal::goldDark, star.y - 17, star.y + 17);
  sketch::ink(cr, 2.2);

  sketch::HeadShape head;
  head.w = 0.98;
  head.h = 0.95;
  head.chin = 0.92;
  head.noseK = 0.6;
  sketch::drawFaceSkin(cr, f, head);
  sketch::patch(cr, h({{-62, -50}, {-20, -36}, {30, -38}, {76, -50}, {76, -90}, {-62, -90}}), pal::skinShade, 0.55);
  // rosy cheeks
  for (double cx : {-40.0, 40.0}) {
    P c = h(cx, 40);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    cairo_scale(cr, 20, 9);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    pal::set(cr, pal::rgb(0xF4808C), 0.4);
    cairo_fill(cr);
  }

  // round, choppy bangs and a cowlick
  lockOf(cr, h, {-92, -70}, {-66, -118}, {-90, 10}, -8, mid, low);
  lockOf(cr, h, {-72, -114}, {-34, -140}, {-58, -28}, 8, mid, low);
  lockOf(cr, h, {-42, -136}, {0, -148}, {-20, -36}, 6, mid, low);
  lockOf(cr, h, {-8, -146}, {36, -144}, {12, -30}, 5, mid, low);
  lockOf(cr, h, {24, -142}, {70, -128}, {50, -36}, 4, mid, low);
  lockOf(cr, h, {58, -132}, {104, -98}, {92, -20}, -6, mid, low);
  lockOf(cr, h, {86, -110}, {116, -70}, {112, 10}, -6, mid, low);
  Pts crown = h({{-94, -78}, {-86, -126}, {-44, -160}, {10, -174}, {74, -160}, {112, -116}, {116, -86},
                 {60, -122}, {0, -128}, {-60, -112}});
  sketch::smooth(cr, crown, true);
  sketch::fillVGrad(cr, top, mid, h(0, -174).y, h(0, -86).y);
  cairo_new_path(cr);
  sketch::stroke(cr, h({{-94, -78}, {-86, -126}, {-44, -160}, {10, -174}, {74, -160}, {112, -116}, {116, -86}}), 2.8);
  sketch::shape(cr, h({{0, -168}, {-4, -194}, {-22, -214}, {-36, -214}, {-20, -200}, {14, -172}}), mid, top, 2.4, 0.8);
  sketch::stroke(cr, h({{-60, -130}, {-24, -150}, {16, -156}}), 5, 1.0, sketch::lighter(mid, 0.6), 0.8);
  // ribbons where the tails are tied
  for (int side = -1; side <= 1; side += 2) {
    P c = h(side < 0 ? -80 : 90, -114);
    for (int k = -1; k <= 1; k += 2) {
      Pts loop{{c.x, c.y}, {c.x + k * 26, c.y - 20}, {c.x + k * 32, c.y + 4}, {c.x + k * 20, c.y + 14}};
      sketch::shape(cr, loop, sketch::lighter(bow, 0.3), sketch::darker(bow, 0.15), 2.4);
    }
    cairo_arc(cr, c.x, c.y, 8, 0, 2 * M_PI);
    sketch::fillVGrad(cr, sketch::lighter(bow, 0.4), bow, c.y - 8, c.y + 8);
    sketch::ink(cr, 2.2);
  }

  sketch::drawBrows(cr, f, {.lift = 4, .slant = -0.25, .arch = 0.45});
  sketch::drawEyes(cr, f, {.open = 1.05, .lookX = -0.3, .iris = 1.05});
  sketch::drawMouth(cr, f, sketch::Mouth::Grin);
}

// A single-picture portrait: the drawing's point `about` lands at `at`, scaled by `k`.
void singlePicture(int w, int h, const char* path, P at, double k, P about, void (*draw)(cairo_t*)) {
  sketch::layer(w, h, false, path, [&](cairo_t* cr) {
    cairo_translate(cr, at.x, at.y);
    cairo_scale(cr, k, k);
    cairo_translate(cr, -about.x, -about.y);
    draw(cr);
  });
}

} // namespace

// She stands to the left of her picture: in the centre slot (scene 12, x 350) she is beside Kio and in front of
// the King, who steps aside to x 415 and must keep his face in sight to her right.
void portrait::sikenhani() {
  singlePicture(485, 700, "tatie/sikenhanikokomade.png", {130, 302}, 0.92, {170, 262}, drawSikenhani);
}

// Small, at the left of her picture: in the centre slot (scene 14, x 400) she stands in front of the King, who
// steps aside to x 415 and must keep his face in sight to her right.
void portrait::teto() { singlePicture(350, 550, "tatie/teto.png", {100, 206}, 0.8, {168, 196}, drawTeto); }
