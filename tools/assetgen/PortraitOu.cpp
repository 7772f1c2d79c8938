// Ou, the King and Kio's easy-going father: swept-back silver hair, a gold crown, a full silver beard, a red
// robe under an ermine mantle with a chain of office. Drawn facing left; the right slot shows him as drawn,
// the left slot mirrored. Columns 0..534 show in both.
#include "tools/assetgen/Portrait.h"
#include "tools/assetgen/PortraitKit.h"

#include <cmath>

using sketch::P;
using sketch::Pts;

namespace {

constexpr int W = 685, H = 650;
constexpr double FX = 240, FY = 236, S = 1.1;
const pal::Rgb robe = pal::rgb(0xB8283A), robeDark = pal::rgb(0x6E1426), fur = pal::rgb(0xFBF8F2),
               furShade = pal::rgb(0xD6D2CC), crownGem = pal::rgb(0xD8283A), crownBlue = pal::rgb(0x2F6FD8);
const pal::Rgb hairTop = sketch::lighter(pal::hairOu, 0.5), hairMid = pal::hairOu,
               hairLow = sketch::darker(pal::hairOu, 0.22);

sketch::FaceRig rig() {
  sketch::FaceRig f;
  f.x = FX;
  f.y = FY;
  f.s = S;
  f.eyeGap = 34;
  f.eyeW = 30;
  f.eyeH = 28;
  f.farK = 0.88;
  f.tilt = -0.2;
  f.lidWeight = 3.8;
  f.iris = pal::rgb(0xA8743A);
  f.irisDark = pal::rgb(0x4A2A12);
  f.brow = pal::rgb(0x8E8EA2);
  f.browGap = 12;
  f.browThick = 11;
  f.browLen = 1.2;
  f.mouthX = -16;
  f.mouthY = 72;
  f.mouthW = 34;
  f.lashFlick = false;
  return f;
}

// Head-local point, in the face's scale.
P H_(double x, double y) { return {FX + x * S, FY + y * S}; }
Pts at(std::initializer_list<P> local) {
  Pts out;
  for (const P& p : local) out.push_back(H_(p.x, p.y));
  return out;
}

void hairLock(cairo_t* cr, P a, P b, P tip, double bend, pal::Rgb top = hairMid) {
  sketch::hairLock(cr, H_(a.x, a.y), H_(b.x, b.y), H_(tip.x, tip.y), bend, top, hairLow);
}

void backHair(cairo_t* cr) {
  hairLock(cr, {40, -40}, {100, -70}, {136, 40}, -8);
  hairLock(cr, {50, -10}, {100, -20}, {118, 70}, 6);
  sketch::shape(cr, at({{-80, -50}, {-90, -110}, {-50, -152}, {20, -160}, {90, -140}, {124, -90}, {126, -20},
                     {104, 40}, {40, 30}, {0, 0}}),
             hairTop, hairLow, 2.8);
}

void frontHair(cairo_t* cr) {
  // the hairline sits low so the crown does not leave a bare dome of forehead
  cairo_save(cr);
  cairo_translate(cr, 0, 16 * S);
  // swept back from the forehead, strands flowing towards the back of the head
  hairLock(cr, {-84, -70}, {-70, -118}, {10, -150}, -10, hairTop);
  hairLock(cr, {-60, -112}, {-20, -140}, {70, -150}, -10, hairTop);
  hairLock(cr, {-20, -136}, {30, -150}, {116, -116}, -8, hairTop);
  hairLock(cr, {20, -146}, {70, -140}, {128, -70}, -6);
  hairLock(cr, {60, -120}, {96, -96}, {124, -20}, -6);
  // a single loose strand on the forehead keeps it easy-going
  sketch::stroke(cr, at({{-40, -124}, {-54, -108}, {-50, -90}}), 5.5, 1.0, pal::ink);
  sketch::stroke(cr, at({{-40, -124}, {-54, -108}, {-50, -90}}), 3, 1.0, hairMid);
  cairo_restore(cr);
}

void crown(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 0, 16 * S);
  // velvet cap inside the crown
  sketch::shape(cr, at({{-70, -140}, {-50, -196}, {10, -214}, {70, -196}, {96, -150}}), robe, robeDark, 2.6);
  // gold band with five points
  Pts band = at({{-80, -128}, {-84, -170}, {-62, -150}, {-44, -196}, {-22, -158}, {4, -210}, {28, -160},
                 {54, -200}, {70, -156}, {96, -184}, {98, -138}, {60, -124}, {10, -120}, {-40, -122}});
  sketch::poly(cr, band, true);
  sketch::fillVGrad(cr, sketch::lighter(pal::gold, 0.5), pal::goldDark, H_(0, -210).y, H_(0, -120).y);
  sketch::ink(cr, 3.0);
  // rim of the band
  Pts rim = at({{-82, -140}, {-40, -132}, {10, -130}, {60, -134}, {98, -148}});
  sketch::stroke(cr, rim, 15, 1.0, pal::ink);
  sketch::stroke(cr, rim, 10, 1.0, pal::gold);
  sketch::stroke(cr, at({{-80, -144}, {-40, -137}, {10, -135}}), 2.2, 1.0, sketch::lighter(pal::gold, 0.7));
  // pearls on the points, gems on the rim
  for (P tip : {P{-84, -170}, P{-44, -196}, P{4, -210}, P{54, -200}, P{96, -184}}) {
    P p = H_(tip.x, tip.y);
    cairo_arc(cr, p.x, p.y, 6, 0, 2 * M_PI);
    sketch::fillVGrad(cr, pal::white, furShade, p.y - 6, p.y + 6);
    sketch::ink(cr, 2.0);
  }
  int i = 0;
  for (P g : {P{-52, -136}, P{-10, -131}, P{34, -132}, P{74, -140}}) {
    P p = H_(g.x, g.y);
    pal::Rgb c = (i++ % 2) ? crownBlue : crownGem;
    sketch::poly(cr, {{p.x, p.y - 8}, {p.x + 7, p.y}, {p.x, p.y + 8}, {p.x - 7, p.y}}, true);
    sketch::fillVGrad(cr, sketch::lighter(c, 0.5), c, p.y - 8, p.y + 8);
    sketch::ink(cr, 1.8);
  }
  cairo_restore(cr);
}

Pts beardShape() {
  return at({{-66, 16}, {-70, 70}, {-56, 124}, {-30, 164}, {4, 182}, {40, 166}, {74, 116}, {86, 50}, {80, 6},
             {60, 40}, {30, 70}, {0, 84}, {-30, 84}, {-50, 60}});
}

void beard(cairo_t* cr) {
  Pts b = beardShape();
  sketch::shape(cr, b, hairMid, hairLow, 3.0, 0.9);
  sketch::clipTo(cr, b, 0.9);
  for (int i = 0; i < 6; ++i) {
    double x = -46 + i * 22;
    sketch::stroke(cr, at({{x, 96}, {x + 4, 130}, {x + 2, 170}}), 2.0, 1.0, sketch::darker(hairLow, 0.25), 0.8);
  }
  sketch::stroke(cr, at({{-40, 110}, {-20, 140}, {0, 150}}), 4, 1.0, hairTop, 0.8);
  cairo_restore(cr);
}

// The moustache sits over the mouth, so every mouth layer repeats it on top of its opening.
void moustache(cairo_t* cr) {
  for (int side = -1; side <= 1; side += 2) {
    double cx = -16;
    Pts m = at({{cx, 50}, {cx + side * 24, 48}, {cx + side * 48, 62}, {cx + side * 62, 82}, {cx + side * 40, 72},
                {cx + side * 16, 66}, {cx, 62}});
    sketch::shape(cr, m, hairTop, hairMid, 2.6, 0.9);
  }
}

void robeAndMantle(cairo_t* cr) {
  Pts body{{150, 380}, {80, 404}, {44, 450}, {30, 540}, {34, 740}, {700, 740}, {700, 540}, {690, 450},
           {600, 404}, {440, 378}};
  sketch::shape(cr, body, robe, robeDark, 3.0, 0.6);
  sketch::clipTo(cr, body, 0.6);
  sketch::patch(cr, {{470, 460}, {540, 470}, {560, 740}, {720, 740}, {720, 420}}, robeDark, 0.8);
  sketch::stroke(cr, {{120, 480}, {130, 560}, {124, 740}}, 2.4, 1.0, robeDark);
  sketch::stroke(cr, {{420, 500}, {440, 580}, {444, 740}}, 2.4, 1.0, robeDark);
  cairo_restore(cr);
  // ermine mantle over the shoulders, with its black tail tips
  Pts mantle{{132, 372}, {70, 396}, {36, 440}, {40, 484}, {110, 472}, {200, 462}, {300, 470}, {400, 466},
             {500, 476}, {600, 480}, {700, 486}, {700, 420}, {600, 396}, {460, 372}};
  sketch::shape(cr, mantle, fur, furShade, 3.0, 0.7);
  int k = 0;
  for (double x = 70; x < 680; x += 46) {
    double y = 420 + ((k++ % 2) ? 26 : 0) + std::sin(x * 0.05) * 6;
    sketch::poly(cr, {{x - 4, y - 6}, {x + 4, y - 6}, {x + 2, y + 8}, {x, y + 12}, {x - 2, y + 8}}, true);
    sketch::fillFlat(cr, pal::ink);
    cairo_new_path(cr);
  }
  // chain of office with a medallion
  Pts chain{{150, 470}, {210, 530}, {280, 556}, {350, 530}, {420, 470}};
  for (int i = 0; i < 14; ++i) {
    double t = i / 13.0;
    int seg = std::min(3, static_cast<int>(t * 4));
    double u = t * 4 - seg;
    P p{chain[seg].x + (chain[seg + 1].x - chain[seg].x) * u, chain[seg].y + (chain[seg + 1].y - chain[seg].y) * u};
    cairo_arc(cr, p.x, p.y, 6.5, 0, 2 * M_PI);
    sketch::fillVGrad(cr, sketch::lighter(pal::gold, 0.5), pal::goldDark, p.y - 6, p.y + 6);
    sketch::ink(cr, 1.8);
  }
  cairo_arc(cr, 280, 584, 26, 0, 2 * M_PI);
  sketch::fillVGrad(cr, sketch::lighter(pal::gold, 0.5), pal::goldDark, 558, 610);
  sketch::ink(cr, 2.8);
  cairo_arc(cr, 280, 584, 12, 0, 2 * M_PI);
  sketch::fillVGrad(cr, sketch::lighter(crownGem, 0.4), crownGem, 572, 596);
  sketch::ink(cr, 2.0);
}

void body(cairo_t* cr) {
  sketch::FaceRig f = rig();
  backHair(cr);
  robeAndMantle(cr);
  sketch::drawNeck(cr, f, 400, 90);
  sketch::HeadShape head;
  head.w = 1.05;
  head.noseK = 1.25;
  sketch::drawFaceSkin(cr, f, head);
  // a few lines of age under the eyes
  sketch::stroke(cr, at({{24, 22}, {36, 28}, {50, 24}}), 1.6, 1.0, sketch::darker(pal::skinShade, 0.2), 0.8);
  sketch::stroke(cr, at({{-56, 22}, {-48, 27}, {-38, 24}}), 1.6, 1.0, sketch::darker(pal::skinShade, 0.2), 0.8);
  beard(cr);
  moustache(cr);
  frontHair(cr);
  crown(cr);
}

// The construction grid is larger than the picture needs; the King is drawn at 0.8 about his face. His face sits
// far enough right that when he steps aside for a companion in the centre slot (scenes 12 and 14, drawn at
// x 415) it still shows beside her, and in the left slot (mirrored) it keeps clear of Kio in the centre.
void pose(cairo_t* cr) {
  cairo_translate(cr, 260, 256);
  cairo_scale(cr, 0.8, 0.8);
  cairo_translate(cr, -FX, -FY);
}

} // namespace

void portrait::ou() {
  const sketch::FaceRig f = rig();
  sketch::layer(W, H, false, "tatie/ou_defo.png", [](cairo_t* cr) {
    pose(cr);
    body(cr);
  });
  auto put = [&](const char* name, const std::function<void(cairo_t*)>& draw) {
    sketch::layer(W, H, false, std::string("tatie/") + name, [&](cairo_t* cr) {
      pose(cr);
      draw(cr);
    });
  };
  put("Ou_ase.png", [&](cairo_t* cr) {
    P a = H_(86, -60), b = H_(-62, -84), c = H_(100, 0);
    sketch::drawSweatDrop(cr, a.x, a.y, 44, 0.3);
    sketch::drawSweatDrop(cr, b.x, b.y, 24, -0.2);
    sketch::drawSweatDrop(cr, c.x, c.y, 22, 0.3);
  });
  put("Ou_ikari.png", [&](cairo_t* cr) {
    P a = H_(56, -88);
    sketch::drawAngerMark(cr, a.x, a.y, 50);
  });
  put("Ou_mayu_agari.png", [&](cairo_t* cr) { sketch::drawBrows(cr, f, {.lift = 3, .slant = 1.0, .arch = 0.15}); });
  put("Ou_mayu_sagari.png", [&](cairo_t* cr) { sketch::drawBrows(cr, f, {.lift = 3, .slant = -1.1, .arch = 0.2}); });
  put("Ou_mayu_tuujou.png", [&](cairo_t* cr) { sketch::drawBrows(cr, f, {.lift = 0, .slant = 0.0, .arch = 0.35}); });
  put("Ou_me_tuujou.png", [&](cairo_t* cr) { sketch::drawEyes(cr, f, {.open = 0.85, .lookX = -0.2, .lidDrop = 0.15}); });
  put("Ou_me_ikari.png", [&](cairo_t* cr) { sketch::drawEyes(cr, f, {.open = 1.0, .iris = 0.72, .angry = 1.0}); });
  put("Ou_me_warai.png", [&](cairo_t* cr) { sketch::drawEyes(cr, f, {.smile = 1}); });
  auto mouth = [&](sketch::Mouth m) {
    return [&f, m](cairo_t* cr) {
      sketch::drawMouth(cr, f, m);
      moustache(cr);
    };
  };
  put("Ou_kuti_toji.png", mouth(sketch::Mouth::Closed));
  put("Ou_kuti_donari.png", mouth(sketch::Mouth::Shout));
  put("Ou_kuti_tubuyaki.png", mouth(sketch::Mouth::Murmur));
}
