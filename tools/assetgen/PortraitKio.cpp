// Kio, the prince: golden messy hair with a cowlick, a gold circlet, a blue prince's coat with a red cape.
// Drawn facing left; the right slot shows him as drawn, the left slot mirrored. Only columns 0..349 show in
// the side slots, so the figure keeps clear of column 0 and is cut by the screen edge on the right.
#include "tools/assetgen/Portrait.h"
#include "tools/assetgen/PortraitKit.h"

using sketch::P;
using sketch::Pts;

namespace {

constexpr int W = 585, H = 650;
const pal::Rgb coat = pal::rgb(0x3D5DB0), coatDark = pal::rgb(0x27397A), cape = pal::rgb(0xC8383A),
               capeDark = pal::rgb(0x7E1F2A), shirt = pal::rgb(0xFBF7EE), shirtShade = pal::rgb(0xD9D3C8);

sketch::FaceRig rig() {
  sketch::FaceRig f;
  f.x = 100;
  f.y = 250;
  f.s = 1.0;
  f.eyeGap = 33;
  f.eyeW = 36;
  f.eyeH = 42;
  f.tilt = -0.08;
  f.lidWeight = 4.2;
  f.iris = pal::rgb(0x2FA3B0);
  f.irisDark = pal::rgb(0x17465E);
  f.brow = pal::rgb(0xB07E2C);
  f.browGap = 13;
  f.browThick = 6.5;
  f.mouthX = -16;
  f.mouthY = 66;
  f.mouthW = 32;
  f.lashFlick = false;
  return f;
}

// Head-local point (origin between the eyes).
P H_(double x, double y) { return {100 + x, 250 + y}; }

Pts at(std::initializer_list<P> local) {
  Pts out;
  for (const P& p : local) out.push_back(H_(p.x, p.y));
  return out;
}

const pal::Rgb hairTop = sketch::lighter(pal::hairKio, 0.35), hairMid = pal::hairKio,
               hairLow = sketch::darker(pal::hairKio, 0.18);

void hairLock(cairo_t* cr, P a, P b, P tip, double bend) {
  sketch::hairLock(cr, H_(a.x, a.y), H_(b.x, b.y), H_(tip.x, tip.y), bend, hairMid, hairLow);
}

void backHair(cairo_t* cr) {
  hairLock(cr, {60, -30}, {108, -60}, {132, 30}, -10);
  hairLock(cr, {50, -10}, {100, -10}, {104, 76}, 8);
  hairLock(cr, {30, 10}, {80, 20}, {70, 98}, 6);
  sketch::shape(cr, at({{-84, -30}, {-92, -100}, {-56, -150}, {6, -168}, {72, -152}, {110, -106}, {118, -44},
                     {104, 16}, {50, 30}, {0, 0}}),
             hairTop, hairLow, 2.8);
}

void frontHair(cairo_t* cr) {
  // locks over the forehead, from the front temple round to the back
  hairLock(cr, {-90, -74}, {-60, -122}, {-84, 14}, -8);
  hairLock(cr, {-74, -110}, {-30, -138}, {-58, -24}, 7);
  hairLock(cr, {-44, -130}, {2, -146}, {-22, -34}, 8);
  hairLock(cr, {-12, -142}, {40, -140}, {14, -28}, 6);
  hairLock(cr, {22, -140}, {76, -124}, {54, -36}, 5);
  hairLock(cr, {56, -130}, {104, -96}, {92, -18}, -6);
  hairLock(cr, {84, -110}, {112, -70}, {112, 8}, -6);
  // crown over the roots: filled, outlined only along its top edge
  Pts crown = at({{-92, -78}, {-84, -124}, {-44, -156}, {10, -170}, {70, -154}, {108, -112}, {112, -84},
                  {60, -118}, {0, -124}, {-60, -108}});
  sketch::smooth(cr, crown, true);
  sketch::fillVGrad(cr, hairTop, hairMid, H_(0, -170).y, H_(0, -80).y);
  cairo_new_path(cr);
  sketch::stroke(cr, at({{-92, -78}, {-84, -124}, {-44, -156}, {10, -170}, {70, -154}, {108, -112}, {112, -84}}),
              2.8);
  // cowlick
  sketch::shape(cr, at({{-10, -160}, {-12, -186}, {-26, -206}, {-40, -210}, {-26, -198}, {-2, -184}, {12, -162}}),
             hairMid, hairTop, 2.4, 0.8);
  // shine: a few light strands across the crown
  sketch::stroke(cr, at({{-56, -128}, {-20, -146}, {20, -150}}), 5, 1.0, sketch::lighter(pal::hairKio, 0.7), 0.8);
  sketch::stroke(cr, at({{34, -146}, {60, -136}, {80, -118}}), 4, 1.0, sketch::lighter(pal::hairKio, 0.7), 0.7);
}

void circlet(cairo_t* cr) {
  Pts band = at({{-90, -70}, {-50, -62}, {0, -64}, {50, -74}, {100, -88}});
  sketch::stroke(cr, band, 12, 1.0, pal::ink);
  sketch::stroke(cr, band, 7.5, 1.0, pal::gold);
  sketch::stroke(cr, at({{-86, -73}, {-40, -66}, {10, -68}}), 2, 1.0, sketch::lighter(pal::gold, 0.6), 0.9);
  // gem at the front
  Pts gem = at({{-34, -80}, {-24, -64}, {-34, -48}, {-44, -64}});
  sketch::poly(cr, gem, true);
  sketch::fillVGrad(cr, pal::rgb(0x9FF2E6), pal::rgb(0x1E9C8E), H_(0, -80).y, H_(0, -48).y);
  sketch::ink(cr, 2.2);
  sketch::patch(cr, at({{-36, -75}, {-31, -68}, {-37, -66}}), pal::white, 0.9, 0);
}

void capeAndCoat(cairo_t* cr) {
  // cape behind the back shoulder
  sketch::shape(cr, {{190, 382}, {300, 380}, {380, 420}, {430, 520}, {456, 720}, {300, 720}, {250, 500}},
             cape, capeDark, 3.0, 0.7);
  // coat
  Pts body{{76, 366}, {44, 390}, {22, 424}, {14, 480}, {16, 560}, {24, 720}, {404, 720},
           {394, 560}, {380, 470}, {356, 422}, {312, 396}, {210, 366}};
  sketch::shape(cr, body, coat, coatDark, 3.0, 0.6);
  sketch::clipTo(cr, body, 0.6);
  // folds and the shadow of the back arm
  sketch::patch(cr, {{300, 430}, {340, 440}, {360, 520}, {370, 720}, {420, 720}, {420, 400}}, coatDark, 0.75);
  sketch::patch(cr, {{10, 440}, {40, 470}, {50, 560}, {40, 720}, {0, 720}}, coatDark, 0.5);
  sketch::stroke(cr, {{70, 480}, {84, 560}, {80, 720}}, 2.2, 1.0, coatDark, 0.9);
  sketch::stroke(cr, {{300, 470}, {318, 560}, {322, 720}}, 2.2, 1.0, sketch::darker(coatDark, 0.3), 0.8);
  cairo_restore(cr);
  // front edge of the coat with gold trim and buttons
  Pts edge{{128, 390}, {140, 470}, {150, 560}, {160, 720}};
  sketch::stroke(cr, edge, 14, 1.0, pal::ink);
  sketch::stroke(cr, edge, 9, 1.0, pal::gold);
  Pts edge2{{196, 388}, {210, 470}, {222, 560}, {236, 720}};
  sketch::stroke(cr, edge2, 14, 1.0, pal::ink);
  sketch::stroke(cr, edge2, 9, 1.0, pal::gold);
  for (int i = 0; i < 3; ++i) {
    double y = 460 + i * 62;
    for (double x : {162.0 + i * 3, 194.0 + i * 3}) {
      cairo_arc(cr, x, y, 7, 0, 6.2832);
      sketch::fillVGrad(cr, sketch::lighter(pal::gold, 0.5), pal::goldDark, y - 7, y + 7);
      sketch::ink(cr, 2.0);
    }
    sketch::stroke(cr, {{162.0 + i * 3, 460.0 + i * 62}, {194.0 + i * 3, 460.0 + i * 62}}, 3, 1.0, pal::gold);
  }
  // epaulettes
  for (int side = 0; side < 2; ++side) {
    double cx = side ? 330 : 44, cy = side ? 402 : 404, rx = side ? 50 : 38;
    for (int i = -3; i <= 3; ++i) {
      double fx = cx + i * rx * 0.27;
      sketch::stroke(cr, {{fx, cy + 6}, {fx + (side ? 2 : -2), cy + 28}}, 5.5, 1.0, pal::ink);
      sketch::stroke(cr, {{fx, cy + 6}, {fx + (side ? 2 : -2), cy + 26}}, 3, 1.0, pal::gold);
    }
    Pts ep{{cx - rx, cy + 6}, {cx - rx * 0.6, cy - 10}, {cx + rx * 0.6, cy - 10}, {cx + rx, cy + 6},
           {cx + rx * 0.5, cy + 14}, {cx - rx * 0.5, cy + 14}};
    sketch::shape(cr, ep, sketch::lighter(pal::gold, 0.35), pal::goldDark, 2.6);
  }
}

void collar(cairo_t* cr) {
  // the coat's stand collar, open at the throat, gold-edged, with a frilled cravat between its wings
  Pts front{{70, 356}, {76, 328}, {104, 340}, {134, 364}, {130, 392}, {96, 388}};
  Pts back{{166, 366}, {198, 338}, {226, 322}, {234, 352}, {218, 382}, {172, 392}};
  for (const Pts& wing : {front, back}) {
    sketch::shape(cr, wing, sketch::lighter(coat, 0.12), coatDark, 2.8, 0.7);
    sketch::stroke(cr, {wing[0], wing[1], wing[2], wing[3]}, 3.2, 0.7, pal::gold);
  }
  Pts jabot{{150, 362}, {126, 394}, {138, 420}, {122, 448}, {150, 466}, {178, 448}, {164, 420}, {176, 394}};
  sketch::shape(cr, jabot, shirt, shirtShade, 2.6, 0.8);
  sketch::stroke(cr, {{150, 380}, {146, 420}, {150, 458}}, 1.6, 1.0, shirtShade);
  sketch::stroke(cr, {{134, 404}, {150, 412}, {168, 404}}, 1.6, 1.0, shirtShade);
  // cape clasp
  cairo_arc(cr, 214, 386, 11, 0, 6.2832);
  sketch::fillVGrad(cr, sketch::lighter(pal::gold, 0.5), pal::goldDark, 375, 397);
  sketch::ink(cr, 2.4);
  cairo_arc(cr, 214, 386, 5, 0, 6.2832);
  sketch::fillFlat(cr, pal::rgb(0xC8383A));
  sketch::ink(cr, 1.4);
}

void body(cairo_t* cr) {
  sketch::FaceRig f = rig();
  backHair(cr);
  capeAndCoat(cr);
  sketch::drawNeck(cr, f, 380, 70);
  collar(cr);
  sketch::HeadShape head;
  sketch::drawFaceSkin(cr, f, head);
  // shadow the bangs cast on the forehead
  sketch::patch(cr, at({{-64, -60}, {-30, -40}, {10, -44}, {50, -40}, {76, -50}, {76, -90}, {-64, -90}}),
             pal::skinShade, 0.6);
  frontHair(cr);
  circlet(cr);
}

// The whole figure is drawn a little smaller than its construction grid, about the face.
void pose(cairo_t* cr) {
  cairo_translate(cr, 100, 246);
  cairo_scale(cr, 0.92, 0.92);
  cairo_translate(cr, -100, -250);
}

} // namespace

void portrait::kio() {
  const sketch::FaceRig f = rig();
  sketch::layer(W, H, false, "tatie/ouji_defo.png", [](cairo_t* cr) {
    pose(cr);
    body(cr);
  });
  auto put = [&](const char* name, const std::function<void(cairo_t*)>& draw) {
    sketch::layer(W, H, false, std::string("tatie/") + name, [&](cairo_t* cr) {
      pose(cr);
      draw(cr);
    });
  };
  put("Kio_hou_tere.png", [&](cairo_t* cr) { sketch::drawBlush(cr, f); });
  put("Kio_mayu_agari.png", [&](cairo_t* cr) { sketch::drawBrows(cr, f, {.lift = 4, .slant = 1.0, .arch = 0.15}); });
  put("Kio_mayu_sagari.png", [&](cairo_t* cr) { sketch::drawBrows(cr, f, {.lift = 5, .slant = -1.2, .arch = 0.1}); });
  put("Kio_mayu_tuujou.png", [&](cairo_t* cr) { sketch::drawBrows(cr, f, {.lift = 0, .slant = 0.1, .arch = 0.35}); });
  // a lazy prince: his resting eyes are a little heavy-lidded
  put("Kio_me_hidari.png", [&](cairo_t* cr) { sketch::drawEyes(cr, f, {.open = 0.9, .lookX = -1.0, .lidDrop = 0.22}); });
  put("Kio_me_mae.png", [&](cairo_t* cr) { sketch::drawEyes(cr, f, {.open = 0.92, .lookX = -0.15, .lidDrop = 0.18}); });
  put("Kio_me_odoroki.png", [&](cairo_t* cr) { sketch::drawEyes(cr, f, {.open = 1.12, .iris = 0.6}); });
  put("Kio_me_warai.png", [&](cairo_t* cr) { sketch::drawEyes(cr, f, {.smile = 1}); });
  put("Kio_kuti_toji.png", [&](cairo_t* cr) { sketch::drawMouth(cr, f, sketch::Mouth::Closed); });
  put("Kio_kuti_tubuyaki.png", [&](cairo_t* cr) { sketch::drawMouth(cr, f, sketch::Mouth::Murmur); });
  put("Kio_kuti_hiraki.png", [&](cairo_t* cr) { sketch::drawMouth(cr, f, sketch::Mouth::Open); });
  put("Kio_kuti_warai.png", [&](cairo_t* cr) { sketch::drawMouth(cr, f, sketch::Mouth::Laugh); });
}
