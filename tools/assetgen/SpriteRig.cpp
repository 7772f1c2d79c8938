/*
 * Builds a small figure from queued parts and paints them in one pass. drawHumanoid sets the cairo
 * transform so that the feet are at the origin and up is negative y, then collects tail, legs,
 * torso, arms and held items in a local Figure, back to front for the view. No part reaches the
 * surface before Figure::paint, so the order of the add calls decides what covers what. Parts
 * above the hips go through an Upper holding crouch and lean, while legs are given in ground
 * units. drawItem reuses the item shapes without a body.
 */
#include "tools/assetgen/SpriteRigParts.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace rig {
namespace {

using namespace parts;

// Items are drawn along +x with the grip at the origin, so ang turns them about the hand: at pi/2
// a sword hangs straight down. Callbacks given to add only build a path and take their colour from
// the argument beside them; those given to decor set colours and stroke or fill themselves.
void addItem(Figure& fig, const Upper& u, Item item, double x, double y, double ang) {
  // The wrapper copies what it needs, because the callbacks run when the figure is painted, after
  // addItem has returned. Cairo fixes path points in device space as they are added and a restore
  // does not drop the path, so the shape stays turned and placed.
  auto at = [u, x, y, ang](auto f) {
    return [u, x, y, ang, f](cairo_t* cr) {
      cairo_save(cr);
      u.apply(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, ang);
      f(cr);
      cairo_restore(cr);
    };
  };
  switch (item) {
    case Item::None: break;
    case Item::Sword:
    case Item::LongSword: {
      double len = item == Item::Sword ? 14 : 17;
      fig.add(at([](cairo_t* cr) { capsulePath(cr, -4, 0, -1, 0, 1.2); }), pal::woodDark, -2, 2);
      fig.add(at([len](cairo_t* cr) {
                cairo_move_to(cr, 1, -1.6);
                cairo_line_to(cr, len - 2.5, -1.6);
                cairo_line_to(cr, len, 0);
                cairo_line_to(cr, len - 2.5, 1.6);
                cairo_line_to(cr, 1, 1.6);
                cairo_close_path(cr);
              }),
              kSteel, -2, 2);
      fig.add(at([](cairo_t* cr) { spr::roundRectPath(cr, -0.5, -3.6, 2, 7.2, 0.8); }), pal::gold, -3, 3);
      break;
    }
    case Item::Dagger:
    case Item::Knife: {
      double len = item == Item::Dagger ? 8 : 7;
      fig.add(at([](cairo_t* cr) { capsulePath(cr, -2.5, 0, 0, 0, 1.0); }), pal::woodDark, -2, 2);
      fig.add(at([len](cairo_t* cr) {
                cairo_move_to(cr, 0.5, -1.3);
                cairo_line_to(cr, len - 2, -1.1);
                cairo_line_to(cr, len, 0);
                cairo_line_to(cr, len - 2, 1.1);
                cairo_line_to(cr, 0.5, 1.3);
                cairo_close_path(cr);
              }),
              kSteel, -2, 2);
      break;
    }
    case Item::Shield: {
      // A kite shield seen from the front, held at the hand.
      fig.add(at([](cairo_t* cr) {
                cairo_move_to(cr, -6.5, -8);
                cairo_curve_to(cr, -3, -9.5, 3, -9.5, 6.5, -8);
                cairo_curve_to(cr, 6.5, 0, 4, 5, 0, 9);
                cairo_curve_to(cr, -4, 5, -6.5, 0, -6.5, -8);
                cairo_close_path(cr);
              }),
              pal::uiBlue, -9, 9, 1.0);
      fig.decor(at([](cairo_t* cr) {
        cairo_move_to(cr, -4.8, -6.6);
        cairo_curve_to(cr, -2, -7.6, 2, -7.6, 4.8, -6.6);
        cairo_curve_to(cr, 4.8, -0.5, 3, 3.5, 0, 6.8);
        cairo_curve_to(cr, -3, 3.5, -4.8, -0.5, -4.8, -6.6);
        cairo_close_path(cr);
        pal::set(cr, pal::gold);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // The crest: a white cross.
        cairo_rectangle(cr, -0.9, -5, 1.8, 8.5);
        cairo_rectangle(cr, -3.4, -2.5, 6.8, 1.8);
        pal::set(cr, pal::white, 0.9);
        cairo_fill(cr);
        spr::ellipsePath(cr, -2.8, -5, 1.6, 1.0);
        pal::set(cr, pal::white, 0.45);
        cairo_fill(cr);
      }));
      break;
    }
    case Item::Bow:
    case Item::BowDrawn: {
      // Drawing moves the middle of the string from -1.5 back to -6.5, and the arrow runs from
      // there to its tip at 11. With pull 0 the string is straight and there is no arrow.
      double pull = item == Item::BowDrawn ? 5 : 0;
      // Bow across the pointing direction, the string behind the hand.
      fig.add(at([](cairo_t* cr) {
                cairo_move_to(cr, -1.5, -10);
                cairo_curve_to(cr, 4.5, -7, 4.5, 7, -1.5, 10);
                cairo_curve_to(cr, 3, 6, 3, -6, -1.5, -10);
                cairo_close_path(cr);
              }),
              pal::wood, -10, 10);
      fig.decor(at([pull](cairo_t* cr) {
        cairo_move_to(cr, -1.5, -10);
        cairo_line_to(cr, -1.5 - pull, 0);
        cairo_line_to(cr, -1.5, 10);
        pal::set(cr, pal::parchment);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        if (pull > 0) {
          cairo_move_to(cr, -1.5 - pull, 0);
          cairo_line_to(cr, 9, 0);
          pal::set(cr, pal::woodDark);
          cairo_set_line_width(cr, 1.0);
          cairo_stroke(cr);
          cairo_move_to(cr, 11, 0);
          cairo_line_to(cr, 8.5, -1.6);
          cairo_line_to(cr, 8.5, 1.6);
          cairo_close_path(cr);
          pal::set(cr, kSteel);
          cairo_fill(cr);
        }
      }));
      break;
    }
    case Item::Staff: {
      fig.add(at([](cairo_t* cr) { capsulePath(cr, -9, 0, 13, 0, 1.1); }), pal::wood, -2, 2);
      fig.add(at([](cairo_t* cr) { ellipsePath(cr, 15, 0, 3.0, 3.0); }), pal::rgb(0x9AE0FF), -3, 3);
      fig.decor(at([](cairo_t* cr) {
        spr::ellipsePath(cr, 14.2, -1, 1.1, 1.1);
        pal::set(cr, pal::white, 0.85);
        cairo_fill(cr);
      }));
      break;
    }
    case Item::Wand: {
      fig.add(at([](cairo_t* cr) { capsulePath(cr, -2, 0, 8, 0, 0.8); }), pal::wood, -1, 1);
      fig.add(at([](cairo_t* cr) { spr::starPath(cr, 10.5, 0, 1.8, 4.2, 5, 0); }), pal::gold, -4, 4, 0.8);
      break;
    }
    case Item::Claw: {
      fig.add(at([](cairo_t* cr) {
                for (int i = -1; i <= 1; ++i) {
                  cairo_move_to(cr, 0, i * 1.8 - 0.7);
                  cairo_curve_to(cr, 3, i * 2.2 - 0.8, 5.5, i * 2.6, 7, i * 3.0 + 1.4);
                  cairo_curve_to(cr, 5, i * 2.6 + 0.6, 3, i * 2.0 + 0.6, 0, i * 1.8 + 0.7);
                  cairo_close_path(cr);
                }
              }),
              pal::parchment, -4, 4, 0.6);
      break;
    }
    case Item::Ball: {
      // The colour follows the side the hand is on: x of -7 gives blue, 7 gives red. drawItem
      // passes 0, so a loose ball is red.
      fig.add(at([](cairo_t* cr) { ellipsePath(cr, 0, -3.2, 2.2, 2.2); }), x < 0 ? pal::uiBlue : pal::uiRed, -5, 0);
      break;
    }
  }
}

// Two capsules meet at a knee halfway between hip and foot, pushed sideways by kneeOut. The leg
// bypasses Upper, so the foot stays at y 0 while the body sinks, and the caller must include the
// crouch in hy. For hx -2.4, hy -10, fx -2.6 and kneeOut -4 the knee is at (-6.5, -5).
void addLeg(Figure& fig, const Look& L, double hx, double hy, double fx, double kneeOut) {
  double kx = (hx + fx) / 2 + kneeOut, ky = (hy + 0) / 2;
  Rgb legs = L.beast ? L.skin : L.legs;
  fig.add([=](cairo_t* cr) {
    capsulePath(cr, hx, hy, kx, ky, 2.1);
    capsulePath(cr, kx, ky, fx, -2, 1.9);
  }, legs, hy, 0);
  fig.add([=](cairo_t* cr) { spr::roundRectPath(cr, fx - 2.6, -4.2, 5.4, 4.4, 1.8); }, L.boots, -4.2, 0);
}

void addArm(Figure& fig, const Look& L, const Upper& u, double sx, const Hand& h, bool drawItem) {
  Rgb sleeve = L.beast ? L.skin : (L.outfit == Outfit::Armor ? kSteel : L.top);
  Rgb hand = L.skin;
  fig.add(up(u, [=](cairo_t* cr) { capsulePath(cr, sx, kShoulder + 1.2, h.x, h.y, 2.0 * L.bulk); }), sleeve,
          kShoulder, h.y);
  fig.add(up(u, [=](cairo_t* cr) { ellipsePath(cr, h.x, h.y, 2.0 * L.bulk, 2.0 * L.bulk); }), hand, h.y - 2,
          h.y + 2, 0.8);
  // drawHumanoid has already queued items marked itemBehind under the body; without this test they
  // would be drawn twice.
  if (drawItem && !h.itemBehind) addItem(fig, u, h.item, h.x, h.y, h.angle);
}

void torsoPath(cairo_t* cr, const Look& L, View v, double crouch) {
  double w = (v == View::Side ? 4.2 : 5.6) * L.bulk;
  double top = kShoulder - 1.2;
  // Skirts and robes stop at the ground when the figure kneels or sits.
  double hemDress = std::min(-5.0, -1.0 - crouch), hemRobe = std::min(-1.5, -0.5 - crouch);
  // Crouching lowers the torso, so the hems rise by the same amount once they would reach the
  // floor. At crouch 0 a dress ends at -5 and a robe at -1.5; at crouch 6 they end at -7 and -6.5
  // in body units, which is -1 and -0.5 after the drop.
  switch (L.outfit) {
    case Outfit::Robe:
      cairo_move_to(cr, -w + 0.5, top);
      cairo_line_to(cr, w - 0.5, top);
      cairo_curve_to(cr, w + 1, -10, w + 3, hemRobe - 2.5, w + 3.5, hemRobe);
      cairo_line_to(cr, -w - 3.5, hemRobe);
      cairo_curve_to(cr, -w - 3, hemRobe - 2.5, -w - 1, -10, -w + 0.5, top);
      break;
    case Outfit::Dress:
      cairo_move_to(cr, -w + 0.8, top);
      cairo_line_to(cr, w - 0.8, top);
      cairo_curve_to(cr, w, -13, w + 2, hemDress - 3, w + 3.8, hemDress);
      cairo_curve_to(cr, w, hemDress + 1.4, -w, hemDress + 1.4, -w - 3.8, hemDress);
      cairo_curve_to(cr, -w - 2, hemDress - 3, -w, -13, -w + 0.8, top);
      break;
    default:
      cairo_move_to(cr, -w + 0.6, top);
      cairo_line_to(cr, w - 0.6, top);
      cairo_curve_to(cr, w + 0.6, top + 3, w + 0.4, kHip, w, kHip + 1.5);
      cairo_line_to(cr, -w, kHip + 1.5);
      cairo_curve_to(cr, -w - 0.4, kHip, -w - 0.6, top + 3, -w + 0.6, top);
      break;
  }
  cairo_close_path(cr);
}

void addTorso(Figure& fig, const Look& L, const Upper& u, View v) {
  Rgb body = L.outfit == Outfit::Armor ? kSteel : L.top;
  double crouch = u.crouch;
  fig.add(up(u, [L, v, crouch](cairo_t* cr) { torsoPath(cr, L, v, crouch); }), body, kShoulder, kHip + 2);
  // One callback paints the details over the finished body in the order written, so the collar
  // lies over the apron.
  fig.decor(up(u, [L, v](cairo_t* cr) {
    double w = (v == View::Side ? 4.2 : 5.6) * L.bulk;
    if (L.apron && v != View::Back) {
      double ax = v == View::Side ? 1.5 : 0;
      cairo_move_to(cr, ax - 3, -16);
      cairo_line_to(cr, ax + 3, -16);
      cairo_line_to(cr, ax + 4.5, -5.5);
      cairo_curve_to(cr, ax + 1.5, -4.5, ax - 1.5, -4.5, ax - 4.5, -5.5);
      cairo_close_path(cr);
      pal::set(cr, pal::white);
      cairo_fill_preserve(cr);
      spr::inkLine(cr, 0.6, 0.5);
    }
    if (L.apron && v == View::Back) {
      // Apron bow at the back.
      spr::ellipsePath(cr, -2.2, -13.5, 2.2, 1.4);
      spr::ellipsePath(cr, 2.2, -13.5, 2.2, 1.4);
      pal::set(cr, pal::white);
      cairo_fill(cr);
    }
    if (L.diamonds) {
      for (int i = -1; i <= 1; i += 2) {
        double cx = i * 2.6, cy = -15;
        cairo_move_to(cr, cx, cy - 3);
        cairo_line_to(cr, cx + 2, cy);
        cairo_line_to(cr, cx, cy + 3);
        cairo_line_to(cr, cx - 2, cy);
        cairo_close_path(cr);
        pal::set(cr, i < 0 ? pal::gold : pal::uiBlue);
        cairo_fill(cr);
      }
    }
    if (L.outfit == Outfit::Tunic || L.outfit == Outfit::Armor || L.outfit == Outfit::Suit) {
      cairo_rectangle(cr, -w + 0.2, kHip - 1.2, 2 * w - 0.4, 2.0);
      pal::set(cr, L.trim);
      cairo_fill(cr);
    }
    if (L.outfit == Outfit::Robe) {
      cairo_move_to(cr, 0, kShoulder);
      cairo_line_to(cr, 0, -2);
      pal::set(cr, L.trim, 0.9);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
    // Collar.
    if (v != View::Back) {
      cairo_move_to(cr, -2.8, kShoulder - 1);
      cairo_line_to(cr, 0, kShoulder + 2);
      cairo_line_to(cr, 2.8, kShoulder - 1);
      pal::set(cr, L.apron ? pal::white : L.trim, 0.95);
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
    }
  }));
}

} // namespace

// Front and back views keep Pose's default hands at x -7 and 7; the side view brings them in to
// -1.5 and 1.5. The braces also give item, angle and itemBehind their defaults, so set held items
// on the returned pose.
Pose basePose(View v, bool faceLeft) {
  Pose p;
  p.view = v;
  p.faceLeft = faceLeft;
  if (v == View::Side) {
    p.a = {-1.5, -11};
    p.b = {1.5, -11};
  }
  return p;
}

void drawHumanoid(cairo_t* cr, double cx, double groundY, const Look& L, const Pose& p) {
  cairo_save(cr);
  // Shift and bob lie outside the mirror and the scale, so dx is a screen direction whichever way
  // the figure faces, and neither grows with L.scale.
  cairo_translate(cr, cx + p.dx, groundY + p.bob);
  // Mirroring ahead of the rotation flips the rotation too: a positive rot tips a figure facing
  // right clockwise and one facing left anticlockwise.
  if (p.view == View::Side && p.faceLeft) cairo_scale(cr, -1, 1);
  cairo_rotate(cr, p.rot);
  cairo_scale(cr, L.scale, L.scale * L.tall);

  Figure fig;
  Upper u{p.crouch, p.lean};
  const View v = p.view;
  double sw = 5.8 * L.bulk;  // shoulder half-width
  double hipY = kHip + p.crouch;

  // Parts that hang behind the body. Tail and cape subtract hairSwing from x because the side view
  // is built facing right, where trailing means moving left.
  auto backLayer = [&]() {
    if (L.beast) {
      double tx = v == View::Side ? -4 : (v == View::Back ? 0 : 5);
      fig.add([=](cairo_t* cr) {
        cairo_move_to(cr, tx - 1.5, hipY - 1);
        cairo_curve_to(cr, tx - 6 - p.hairSwing, hipY - 2, tx - 9 - p.hairSwing, hipY - 9, tx - 6 - p.hairSwing,
                       hipY - 14);
        cairo_curve_to(cr, tx - 5, hipY - 8, tx - 1, hipY - 4, tx + 1.5, hipY - 2.5);
        cairo_close_path(cr);
      }, L.skin, hipY - 14, hipY);
    }
    if (L.cape && v != View::Back) {
      fig.add(up(u, [=](cairo_t* cr) {
        double bx = v == View::Side ? -3.5 : 0;
        cairo_move_to(cr, bx - sw + 0.5, kShoulder - 0.5);
        cairo_line_to(cr, bx + sw - 0.5, kShoulder - 0.5);
        cairo_line_to(cr, bx + sw + 1.5 - p.hairSwing, -4);
        cairo_line_to(cr, bx - sw - 1.5 - p.hairSwing, -4);
        cairo_close_path(cr);
      }), L.capeColour, kShoulder, -4);
    }
    if (L.quiver && v != View::Back) {
      fig.add(up(u, [=](cairo_t* cr) { capsulePath(cr, -5, -23, 3, -10, 2.2); }), pal::woodDark, -23, -10);
      fig.add(up(u, [=](cairo_t* cr) {
        for (int i = 0; i < 3; ++i) {
          cairo_move_to(cr, -5.5 + i * 1.5, -23.5);
          cairo_line_to(cr, -7 + i * 1.5, -27);
          cairo_line_to(cr, -4 + i * 1.5, -24.5);
          cairo_close_path(cr);
        }
      }), pal::white, -27, -23, 0.6);
    }
    fig.add(up(headOf(u, L), [=](cairo_t* cr) { hairBackPath(cr, L, v, p.hairSwing); }), L.hair, kHead - 5, kHead + 12);
  };

  // Torso and arms state their vertical range without the crouch, and shift accounts for it. The
  // legs already include it through hipY, so they are added with shift 0 and the value is put back
  // afterwards.
  fig.shift = p.crouch;
  auto legs = [&]() {
    fig.shift = 0;
    // From the side both knees bend forward, from the front they bend apart: crouch 5 moves each
    // one 4 outward.
    double bend = p.crouch * 0.8;
    if (v == View::Side) {
      addLeg(fig, L, -0.8, hipY, -p.step - 0.5, bend);
      addLeg(fig, L, 0.8, hipY, p.step + 0.5, bend);
    } else {
      double spread = 2.6 + p.step;
      addLeg(fig, L, -2.4, hipY, -spread, -bend);
      addLeg(fig, L, 2.4, hipY, spread, bend);
    }
    fig.shift = p.crouch;
  };

  auto behindItems = [&]() {
    if (p.a.itemBehind) addItem(fig, u, p.a.item, p.a.x, p.a.y, p.a.angle);
    if (p.b.itemBehind) addItem(fig, u, p.b.item, p.b.x, p.b.y, p.b.angle);
  };

  // The far arm goes in before legs and torso and the near arm after the head, so the body passes
  // between them.
  if (v == View::Side) {
    backLayer();
    behindItems();
    addArm(fig, L, u, -0.5, p.a, true);
    legs();
    addTorso(fig, L, u, v);
    addHead(fig, L, u, p);
    addArm(fig, L, u, 0.5, p.b, true);
  } else if (v == View::Front) {
    backLayer();
    behindItems();
    legs();
    addTorso(fig, L, u, v);
    addHead(fig, L, u, p);
    addArm(fig, L, u, -sw + 1.8, p.a, true);
    addArm(fig, L, u, sw - 1.8, p.b, true);
  } else {
    behindItems();
    legs();
    addTorso(fig, L, u, v);
    if (L.quiver) {
      fig.add(up(u, [=](cairo_t* cr) { capsulePath(cr, 4, -24, -3, -11, 2.2); }), pal::woodDark, -24, -11);
    }
    if (L.cape) {
      fig.add(up(u, [=](cairo_t* cr) {
        cairo_move_to(cr, -sw + 0.5, kShoulder - 0.5);
        cairo_line_to(cr, sw - 0.5, kShoulder - 0.5);
        cairo_line_to(cr, sw + 1.2, -3.5);
        cairo_line_to(cr, -sw - 1.2, -3.5);
        cairo_close_path(cr);
      }), L.capeColour, kShoulder, -3);
    }
    // Hands raised over the head are in front of it.
    bool overhead = p.a.y < kHead - 2 || p.b.y < kHead - 2;
    // One raised hand is enough to move both arms. Hand and head are compared in the same
    // unlowered units, so crouching does not change the outcome.
    if (!overhead) {
      addArm(fig, L, u, -sw + 1.8, p.a, true);
      addArm(fig, L, u, sw - 1.8, p.b, true);
    }
    // Seen from behind the tail is in front of the torso, so it is added after it. The cape and
    // quiver branches of backLayer do nothing in this view.
    if (L.beast) backLayer();
    fig.add(up(headOf(u, L), [=](cairo_t* cr) { hairBackPath(cr, L, v, p.hairSwing); }), L.hair, kHead - 5, kHead + 12);
    addHead(fig, L, u, p);
    if (overhead) {
      addArm(fig, L, u, -sw + 1.8, p.a, true);
      addArm(fig, L, u, sw - 1.8, p.b, true);
    }
  }
  fig.paint(cr, p.alpha, p.flash);
  cairo_restore(cr);
}

// The item is queued at the origin without crouch or lean, so (x, y) is where its grip lands, not
// its middle, and scaling happens around the grip.
void drawItem(cairo_t* cr, Item item, double x, double y, double angle, double scale) {
  Figure fig;
  Upper u{0, 0};
  addItem(fig, u, item, 0, 0, angle);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  fig.paint(cr);
  cairo_restore(cr);
}

// The arc is split into 14 pieces whose width and opacity grow toward a1, the leading end: alpha
// goes from about 0.30 on the first piece to 0.90 on the last.
void swoosh(cairo_t* cr, double cx, double cy, double r, double a0, double a1, Rgb c, double width) {
  const int n = 14;
  for (int i = 0; i < n; ++i) {
    double t0 = a0 + (a1 - a0) * i / n, t1 = a0 + (a1 - a0) * (i + 1) / n;
    double f = double(i + 1) / n;
    cairo_new_path(cr);
    // cairo_arc runs toward increasing angles and adds full turns to an end angle that is smaller.
    // For a sweep from 0 to -1.4 the first piece is 0 to -0.1: sorted it draws that short arc,
    // unsorted nearly a whole circle.
    cairo_arc(cr, cx, cy, r, std::min(t0, t1), std::max(t0, t1));
    cairo_set_line_width(cr, width * f);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    pal::set(cr, c, 0.25 + 0.65 * f);
    cairo_stroke(cr);
  }
}

} // namespace rig
