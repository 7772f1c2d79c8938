// The rig's head: face, eyes and mouths, hair styles and hats.
#include "tools/assetgen/SpriteRigParts.h"

#include <cmath>
#include <vector>

namespace rig::parts {
namespace {

// dir is -1 for the left eye and 1 for the right, and mirrors the two lopsided shapes, the Fierce
// brow and the Hurt wedge, so a pair stays symmetrical. size scales only the dark oval of Open,
// Fierce and Glow. Each case ends in a fill or stroke that empties the path, so nothing carries
// over into the next feature.
void eye(cairo_t* cr, double x, double y, Eyes e, Rgb col, double dir, double size = 1.0) {
  switch (e) {
    case Eyes::Open:
    case Eyes::Fierce:
    case Eyes::Glow:
      spr::ellipsePath(cr, x, y, 1.25 * size, 1.85 * size);
      pal::set(cr, e == Eyes::Glow ? pal::rgb(0xFF4A6A) : col);
      cairo_fill(cr);
      spr::ellipsePath(cr, x + 0.4, y - 0.7, 0.5, 0.55);
      pal::set(cr, pal::white);
      cairo_fill(cr);
      if (e == Eyes::Fierce) {
        cairo_move_to(cr, x - 1.8 * dir, y - 3.2);
        cairo_line_to(cr, x + 1.6 * dir, y - 2.2);
        pal::set(cr, pal::ink);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
      }
      break;
    case Eyes::Half:
      spr::ellipsePath(cr, x, y + 0.5, 1.3, 0.9);
      pal::set(cr, col);
      cairo_fill(cr);
      break;
    case Eyes::Closed:
      cairo_move_to(cr, x - 1.5, y + 0.2);
      cairo_curve_to(cr, x - 0.5, y + 1.2, x + 0.5, y + 1.2, x + 1.5, y + 0.2);
      pal::set(cr, pal::ink);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      break;
    case Eyes::Dizzy:
      cairo_move_to(cr, x - 1.3, y - 1.3);
      cairo_line_to(cr, x + 1.3, y + 1.3);
      cairo_move_to(cr, x + 1.3, y - 1.3);
      cairo_line_to(cr, x - 1.3, y + 1.3);
      pal::set(cr, pal::ink);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      break;
    case Eyes::Hurt:
      cairo_move_to(cr, x - 1.4 * dir, y - 1.2);
      cairo_line_to(cr, x + 1.2 * dir, y);
      cairo_line_to(cr, x - 1.4 * dir, y + 1.2);
      pal::set(cr, pal::ink);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
      break;
  }
}

// Colour and width are set once for the stroked shapes. The filled ones switch to red for the
// inside and must set ink again before the outline.
void mouth(cairo_t* cr, double x, double y, Mouth m) {
  pal::set(cr, pal::ink);
  cairo_set_line_width(cr, 0.7);
  switch (m) {
    case Mouth::Smile:
      cairo_move_to(cr, x - 1.3, y - 0.3);
      cairo_curve_to(cr, x - 0.5, y + 0.7, x + 0.5, y + 0.7, x + 1.3, y - 0.3);
      cairo_stroke(cr);
      break;
    case Mouth::Flat:
      cairo_move_to(cr, x - 1.1, y);
      cairo_line_to(cr, x + 1.1, y);
      cairo_stroke(cr);
      break;
    case Mouth::Frown:
      cairo_move_to(cr, x - 1.3, y + 0.5);
      cairo_curve_to(cr, x - 0.5, y - 0.4, x + 0.5, y - 0.4, x + 1.3, y + 0.5);
      cairo_stroke(cr);
      break;
    case Mouth::Cat:
      cairo_move_to(cr, x - 1.8, y - 0.3);
      cairo_curve_to(cr, x - 1.2, y + 0.6, x - 0.4, y + 0.6, x, y - 0.1);
      cairo_curve_to(cr, x + 0.4, y + 0.6, x + 1.2, y + 0.6, x + 1.8, y - 0.3);
      cairo_stroke(cr);
      break;
    case Mouth::Open:
    case Mouth::Shout:
    case Mouth::Grin: {
      double r = m == Mouth::Shout ? 1.5 : 1.1;
      cairo_move_to(cr, x - r - 0.3, y - 0.4);
      cairo_line_to(cr, x + r + 0.3, y - 0.4);
      cairo_curve_to(cr, x + r, y + r * 1.3, x - r, y + r * 1.3, x - r - 0.3, y - 0.4);
      cairo_close_path(cr);
      pal::set(cr, pal::rgb(0x8A2F2F));
      cairo_fill_preserve(cr);
      pal::set(cr, pal::ink);
      cairo_stroke(cr);
      break;
    }
  }
}

// Hair and hats. Paths are around the head centre (0, kHead), radius R.
} // namespace

// Builds only the path; drawHumanoid supplies the colour and the head-scaled transform. Styles
// without hanging hair, and a Bun seen from the front, add nothing. swing moves the loose ends
// away from the face in side view, while Long ignores it from front and back.
void hairBackPath(cairo_t* cr, const Look& L, View v, double swing) {
  double R = kHeadR;
  switch (L.hairStyle) {
    case Hair::Long:
      if (v == View::Side) spr::roundRectPath(cr, -R - 0.5 - swing, kHead - 3, R + 2, 16, 3);
      else spr::roundRectPath(cr, -R - 0.6, kHead - 2, 2 * R + 1.2, 14.5, 4);
      break;
    case Hair::Ponytail:
      if (v == View::Front) {
        capsulePath(cr, R - 1, kHead - 5, R + 3 + swing, kHead + 8, 2.6);
      } else if (v == View::Back) {
        capsulePath(cr, 0, kHead - 4, swing, kHead + 11, 2.8);
      } else {
        capsulePath(cr, -R + 1, kHead - 5, -R - 2 - swing, kHead + 9, 2.7);
      }
      break;
    case Hair::TwinTails:
      if (v == View::Side) {
        capsulePath(cr, -R + 2, kHead - 4, -R - 2 - swing, kHead + 9, 2.5);
      } else {
        // Pigtails: thick at the tie, curling out and tapering to a point.
        for (int s = -1; s <= 1; s += 2) {
          // s mirrors the tail, so swing spreads both tips outward instead of moving them the same
          // way. The tie is 4.8 thick, from ty - 2.4 to ty + 2.4, and the two curves meet in a
          // point 18 below ty.
          double tx = s * (R - 1.5), ty = kHead - 6, ex = s * (R + 2.5 + swing), ey = kHead + 12;
          cairo_new_sub_path(cr);
          cairo_move_to(cr, tx, ty - 2.4);
          cairo_curve_to(cr, tx + s * 7, ty - 1, ex + s * 2.5, ey - 9, ex, ey);
          cairo_curve_to(cr, ex - s * 2.5, ey - 7, tx + s * 2, ty + 4, tx, ty + 2.4);
          cairo_close_path(cr);
        }
      }
      break;
    case Hair::Bun:
      if (v != View::Front) ellipsePath(cr, v == View::Side ? -R + 1 : 0, kHead - 4, 3.4, 3.4);
      break;
    default:
      break;
  }
}

namespace {

// Traces crown and fringe as one closed outline, 0.8 larger than the head. y grows downward, so an
// arc from pi to 2 pi passes over the top. Spiky hair adds its points as further closed shapes in
// the same path, so they share the fill.
void hairFrontPath(cairo_t* cr, const Look& L, View v) {
  double R = kHeadR + 0.8;
  if (L.hairStyle == Hair::None) return;
  if (v == View::Back) {
    // The lower edge is at low - 1 on both sides and sags to low + 0.5 in the middle: 7 below the
    // head centre for Long and Bob, 5 for the rest.
    double low = L.hairStyle == Hair::Long || L.hairStyle == Hair::Bob ? 6.5 : 4.5;
    cairo_move_to(cr, -R, kHead + 1);
    cairo_arc(cr, 0, kHead, R, M_PI, 2 * M_PI);
    cairo_line_to(cr, R, kHead + low - 1);
    cairo_curve_to(cr, R * 0.5, kHead + low + 1, -R * 0.5, kHead + low + 1, -R, kHead + low - 1);
    cairo_close_path(cr);
    return;
  }
  if (v == View::Side) {
    // Cap over the top and the back of the head, fringe at the front.
    cairo_move_to(cr, R - 0.5, kHead - 1.5);
    // The negative arc takes the line over the top: cairo lowers the end angle by a full turn, so
    // it runs from -0.2 to -1.2 pi, from the forehead over the crown to the back of the neck. A
    // plain cairo_arc between these angles would go round by the chin.
    cairo_arc_negative(cr, 0, kHead, R, -0.2, M_PI * 0.8);
    double low = L.hairStyle == Hair::Long || L.hairStyle == Hair::Bob ? 7 : 4;
    cairo_line_to(cr, -R + 1.5, kHead + low);
    cairo_line_to(cr, -1, kHead + 2);
    cairo_line_to(cr, 1.5, kHead - 3);
    cairo_line_to(cr, 4, kHead - 2.2);
    cairo_line_to(cr, 6, kHead - 4);
    cairo_close_path(cr);
    if (L.hairStyle == Hair::Spiky) {
      cairo_move_to(cr, -4, kHead - R + 0.5);
      cairo_line_to(cr, -6, kHead - R - 3);
      cairo_line_to(cr, -1, kHead - R);
      cairo_close_path(cr);
    }
    return;
  }
  // Front: a bowl over the top with a jagged fringe.
  cairo_move_to(cr, -R, kHead + 1.5);
  cairo_arc(cr, 0, kHead, R, M_PI - 0.15, 2 * M_PI + 0.15);
  if (L.hairStyle == Hair::Long || L.hairStyle == Hair::Bob) {
    // Side locks for the longer cuts: down the outer edge to 9 or 6 below the centre, then back up
    // inside at R - 3, which leaves the face free between them.
    double low = L.hairStyle == Hair::Long ? 9 : 6;
    cairo_line_to(cr, R - 0.2, kHead + low);
    cairo_line_to(cr, R - 2.5, kHead + low - 1);
    cairo_line_to(cr, R - 3, kHead - 1);
  }
  cairo_line_to(cr, R - 2.0, kHead - 2.5);
  cairo_line_to(cr, 3.5, kHead - 1.2);
  cairo_line_to(cr, 1.5, kHead - 3.8);
  cairo_line_to(cr, -0.5, kHead - 1.0);
  cairo_line_to(cr, -3, kHead - 3.5);
  cairo_line_to(cr, -R + 2.0, kHead - 1.5);
  if (L.hairStyle == Hair::Long || L.hairStyle == Hair::Bob) {
    // The left lock mirrors the right one with its points in reverse, because the outline now
    // travels from the inside out. Change both together.
    double low = L.hairStyle == Hair::Long ? 9 : 6;
    cairo_line_to(cr, -R + 3, kHead - 1);
    cairo_line_to(cr, -R + 2.5, kHead + low - 1);
    cairo_line_to(cr, -R + 0.2, kHead + low);
  }
  cairo_close_path(cr);
  if (L.hairStyle == Hair::Spiky) {
    for (int i = -1; i <= 1; ++i) {
      // The spikes start 1.2 below the crown so that they overlap the bowl. The middle tip is
      // highest, 2.8 above the crown; the outer two reach 1.8.
      cairo_move_to(cr, i * 4 - 2, kHead - R + 1.2);
      cairo_line_to(cr, i * 5, kHead - R - 2.8 + std::abs(i));
      cairo_line_to(cr, i * 4 + 2, kHead - R + 1.2);
      cairo_close_path(cr);
    }
  }
}

// u already carries the head scale set in addHead, so hats grow with the head. Where a hat has
// several layers, the later ones cover the joins of the earlier ones.
void addHat(Figure& fig, const Look& L, const Upper& u, View v) {
  double R = kHeadR;
  double side = v == View::Side ? 1 : 0;
  switch (L.hat) {
    case Hat::None: break;
    case Hat::Helmet:
      fig.add(up(u, [=](cairo_t* cr) {
        cairo_move_to(cr, -R - 1, kHead + 0.5);
        cairo_arc(cr, 0, kHead, R + 1, M_PI, 2 * M_PI);
        cairo_line_to(cr, R + 1, kHead + 0.5);
        cairo_close_path(cr);
        // From behind, a block reaching 7 below the head centre joins the dome and covers the
        // nape, since addHead adds no front hair under a helmet.
        if (v == View::Back) spr::roundRectPath(cr, -R - 1, kHead - 1, 2 * R + 2, 8, 3);
      }), kSteel, kHead - R, kHead + 1);
      fig.add(up(u, [=](cairo_t* cr) {
        cairo_move_to(cr, -1.5 - side * 3, kHead - R - 1);
        cairo_curve_to(cr, -2 - side * 6, kHead - R - 6, 2 - side * 6, kHead - R - 7, 1.5 - side * 4, kHead - R - 1);
        cairo_close_path(cr);
      }), L.hatA, kHead - R - 7, kHead - R);
      if (v != View::Back)
        fig.decor(up(u, [=](cairo_t* cr) {
          cairo_rectangle(cr, -R - 0.8 + (v == View::Side ? 2 : 0), kHead - 1.2, 2 * R + 1.6 - (v == View::Side ? 2 : 0), 1.6);
          pal::set(cr, kSteelDark);
          cairo_fill(cr);
        }));
      break;
    case Hat::Hood:
      fig.add(up(u, [=](cairo_t* cr) {
        // Each view has its own outline: closed from behind, open to the right from the side, and
        // with a face opening from the front. The early returns keep one outline from being added
        // on top of another.
        if (v == View::Back) {
          cairo_move_to(cr, -R - 1.5, kHead + 5);
          cairo_arc(cr, 0, kHead, R + 1.5, M_PI, 2 * M_PI);
          cairo_line_to(cr, R + 1.5, kHead + 5);
          cairo_line_to(cr, 0, kHead + 9);
          cairo_close_path(cr);
          return;
        }
        if (v == View::Side) {
          // Over the top and the back of the head, leaving the face open.
          cairo_move_to(cr, (R + 1.5) * std::cos(-0.45), kHead + (R + 1.5) * std::sin(-0.45));
          // As with the side hair, the sweep goes over the crown to the back. It starts 0.45
          // radians above level instead of 0.2, which leaves more of the face open.
          cairo_arc_negative(cr, 0, kHead, R + 1.5, -0.45, M_PI * 0.75);
          cairo_line_to(cr, -R + 0.5, kHead + 7);
          cairo_curve_to(cr, -3, kHead + 4, -1, kHead - 1, 3, kHead - 4.5);
          cairo_close_path(cr);
          return;
        }
        cairo_move_to(cr, -R - 1.5, kHead + 4);
        cairo_arc(cr, 0, kHead, R + 1.5, M_PI, 2 * M_PI);
        cairo_line_to(cr, R + 1.5, kHead + 4);
        cairo_line_to(cr, R - 1.5, kHead + 2);
        // The return curve cuts out the face. Its control points are at kHead - 5, but the curve
        // goes only three quarters of the way toward them, so the top of the opening is at kHead -
        // 3.25.
        cairo_curve_to(cr, R - 1, kHead - 5, -R + 1, kHead - 5, -R + 1.5, kHead + 2);
        cairo_close_path(cr);
      }), L.hatA, kHead - R, kHead + 4);
      break;
    case Hat::Wizard:
      fig.add(up(u, [=](cairo_t* cr) { ellipsePath(cr, 0, kHead - 5, 12.5, 3.2); }), L.hatA, kHead - 8, kHead - 2);
      fig.add(up(u, [=](cairo_t* cr) {
        // lean is the x of the tip, not an angle: the tip falls backward to -5 in side view and to
        // the right, at 4, otherwise.
        double lean = v == View::Side ? -5 : 4;
        cairo_move_to(cr, -7, kHead - 5.5);
        cairo_curve_to(cr, -4, kHead - 12, -1, kHead - 20, lean, kHead - 23);
        cairo_curve_to(cr, 2, kHead - 17, 5, kHead - 11, 7, kHead - 5.5);
        cairo_close_path(cr);
      }), L.hatA, kHead - 23, kHead - 5);
      fig.decor(up(u, [=](cairo_t* cr) {
        cairo_move_to(cr, -6.6, kHead - 7);
        cairo_curve_to(cr, -2, kHead - 8.5, 2, kHead - 8.5, 6.6, kHead - 7);
        pal::set(cr, L.hatB);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        spr::starPath(cr, 1, kHead - 13, 0.9, 2.2, 5, -M_PI / 2);
        pal::set(cr, pal::gold);
        cairo_fill(cr);
      }));
      break;
    case Hat::Bandana:
      fig.add(up(u, [=](cairo_t* cr) {
        cairo_move_to(cr, -R - 0.8, kHead - 0.5);
        cairo_arc(cr, 0, kHead, R + 0.8, M_PI, 2 * M_PI);
        cairo_line_to(cr, R + 0.8, kHead - 0.5);
        cairo_curve_to(cr, 3, kHead - 3, -3, kHead - 3, -R - 0.8, kHead - 0.5);
        cairo_close_path(cr);
        double kx = v == View::Side ? -R : R - 1;
        double dir = v == View::Side ? -1 : 1;
        cairo_move_to(cr, kx, kHead - 3);
        cairo_line_to(cr, kx + dir * 5, kHead + 1);
        cairo_line_to(cr, kx + dir * 3, kHead + 3);
        cairo_close_path(cr);
      }), L.hatA, kHead - R, kHead);
      break;
    case Hat::Jester:
      // Order matters in this hat: the two horns, then the band over their roots, then the gold
      // bells on the tips at R + 5.
      fig.add(up(u, [=](cairo_t* cr) {
        cairo_move_to(cr, -R + 0.5, kHead - 2);
        cairo_curve_to(cr, -R - 1, kHead - 9, -R - 4, kHead - 12, -R - 5, kHead - 7);
        cairo_curve_to(cr, -R - 2, kHead - 8, -3, kHead - 9, 0, kHead - R);
        cairo_close_path(cr);
      }), L.hatA, kHead - 10, kHead);
      fig.add(up(u, [=](cairo_t* cr) {
        cairo_move_to(cr, R - 0.5, kHead - 2);
        cairo_curve_to(cr, R + 1, kHead - 9, R + 4, kHead - 12, R + 5, kHead - 7);
        cairo_curve_to(cr, R + 2, kHead - 8, 3, kHead - 9, 0, kHead - R);
        cairo_close_path(cr);
      }), L.hatB, kHead - 10, kHead);
      fig.add(up(u, [=](cairo_t* cr) {
        cairo_move_to(cr, -R - 0.5, kHead - 0.5);
        cairo_arc(cr, 0, kHead, R + 0.5, M_PI, 2 * M_PI);
        cairo_line_to(cr, R + 0.5, kHead - 0.5);
        cairo_curve_to(cr, 3, kHead - 3, -3, kHead - 3, -R - 0.5, kHead - 0.5);
        cairo_close_path(cr);
      }), L.hatB, kHead - R, kHead);
      fig.add(up(u, [=](cairo_t* cr) {
        ellipsePath(cr, -R - 5, kHead - 6.5, 1.7, 1.7);
        ellipsePath(cr, R + 5, kHead - 6.5, 1.7, 1.7);
      }), pal::gold, kHead - 5, kHead - 2);
      break;
    case Hat::Ears:
      fig.add(up(u, [=](cairo_t* cr) {
        for (int s = -1; s <= 1; s += 2) {
          // From the side only the s = -1 ear is drawn, moved to x -2. Otherwise the pair stands
          // at -5 and 5 with the tips tilted outward by 1.2.
          if (v == View::Side && s > 0) continue;
          double bx = v == View::Side ? -2 : s * 5;
          cairo_move_to(cr, bx - 2.6, kHead - R + 3);
          cairo_line_to(cr, bx + s * 1.2, kHead - R - 3.8);
          cairo_line_to(cr, bx + 2.6, kHead - R + 2.6);
          cairo_close_path(cr);
        }
      }), L.skin, kHead - R - 5, kHead - R + 2);
      break;
    case Hat::MaidCap:
      fig.add(up(u, [=](cairo_t* cr) {
        cairo_move_to(cr, -6, kHead - R + 2.8);
        cairo_curve_to(cr, -3, kHead - R - 2.2, 3, kHead - R - 2.2, 6, kHead - R + 2.8);
        cairo_curve_to(cr, 3, kHead - R + 0.6, -3, kHead - R + 0.6, -6, kHead - R + 2.8);
        cairo_close_path(cr);
      }), pal::white, kHead - R - 2, kHead - R + 3);
      break;
    case Hat::Headband:
      fig.decor(up(u, [=](cairo_t* cr) {
        if (v == View::Back) {
          cairo_move_to(cr, -R, kHead - 2.5);
          cairo_curve_to(cr, -3, kHead - 1, 3, kHead - 1, R, kHead - 2.5);
        } else if (v == View::Side) {
          cairo_move_to(cr, -R + 0.5, kHead - 2.5);
          cairo_line_to(cr, R - 1, kHead - 4.5);
          cairo_move_to(cr, -R + 0.5, kHead - 2.5);
          cairo_line_to(cr, -R - 4, kHead + 1);
        } else {
          cairo_move_to(cr, -R + 0.3, kHead - 4.2);
          cairo_curve_to(cr, -3, kHead - 6, 3, kHead - 6, R - 0.3, kHead - 4.2);
        }
        pal::set(cr, L.hatA);
        cairo_set_line_width(cr, 1.1);
        cairo_stroke(cr);
      }));
      break;
  }
}

} // namespace

// Queues the head in covering order: skull, face, front hair, ribbons, hat. The face comes before
// the hair so that the fringe can fall over it. Back hair is queued by drawHumanoid before this
// call and so lies beneath the skull.
void addHead(Figure& fig, const Look& L, const Upper& body, const Pose& p) {
  View v = p.view;
  Upper u = body;
  // These two values must match headOf, which places the back hair; if they differed, tails and
  // long hair would no longer line up with the head.
  u.head = L.headScale;
  u.tall = L.tall;
  double hx = v == View::Side ? 0.6 : 0;
  fig.add(up(u, [=](cairo_t* cr) { ellipsePath(cr, hx, kHead, kHeadR, kHeadR * 0.96); }),
          L.whiteFace ? pal::white : L.skin, kHead - kHeadR, kHead + kHeadR);
  if (v != View::Back) {
    fig.decor(up(u, [=](cairo_t* cr) {
      // ey is the common eye line of mask, painted diamonds and eyes, so changing it moves them
      // together. The eyes are painted after the mask, which would otherwise hide them.
      double ey = kHead + 1.6;
      if (L.beast) {
        double mx = v == View::Side ? 5.5 : 0;
        spr::ellipsePath(cr, mx, kHead + 4.6, v == View::Side ? 3.6 : 4.2, 2.9);
        pal::set(cr, lighter(L.skin, 0.55));
        cairo_fill(cr);
        spr::ellipsePath(cr, mx + (v == View::Side ? 2.6 : 0), kHead + 3.2, 1.3, 0.9);
        pal::set(cr, pal::ink);
        cairo_fill(cr);
      }
      if (L.mask) {
        double x0 = v == View::Side ? 0 : -kHeadR + 0.3, x1 = kHeadR - (v == View::Side ? 0.2 : 0.3);
        roundRectPath(cr, x0, ey - 2.3, x1 - x0, 4.4, 1.6);
        pal::set(cr, pal::rgb(0x2A2430));
        cairo_fill(cr);
        // Eye holes.
        for (double x : v == View::Side ? std::vector<double>{4.4} : std::vector<double>{-3.2, 3.2}) {
          // The holes share their x positions, 4.4 or -3.2 and 3.2, with the eye calls below and
          // must move with them.
          ellipsePath(cr, x, ey, 1.8, 1.7);
          pal::set(cr, pal::white);
          cairo_fill(cr);
        }
      }
      if (L.whiteFace) {
        // Painted diamonds under the clown's eyes.
        for (int s = -1; s <= 1; s += 2) {
          if (v == View::Side && s < 0) continue;
          double x = v == View::Side ? 4.2 : s * 3.2;
          cairo_move_to(cr, x, ey + 1.5);
          cairo_line_to(cr, x + 0.9, ey + 3.2);
          cairo_line_to(cr, x, ey + 4.9);
          cairo_line_to(cr, x - 0.9, ey + 3.2);
          cairo_close_path(cr);
          pal::set(cr, pal::uiBlue);
          cairo_fill(cr);
        }
        spr::ellipsePath(cr, v == View::Side ? 8.4 : 0, kHead + 2.8, 1.5, 1.5);
        pal::set(cr, pal::uiRed);
        cairo_fill(cr);
      }
      if (v == View::Side) {
        eye(cr, 4.4, ey, p.eyes, L.eyeColour, 1, L.mature ? 0.8 : 1.0);
        // A beast shows no mouth in profile. From the front its mouth is 1 lower, at kHead + 6.4,
        // which still falls on the muzzle, whose lower edge is at kHead + 7.5.
        if (!L.beast) mouth(cr, 5.6, kHead + 5.4, p.mouth);
        spr::ellipsePath(cr, 3.2, kHead + 4.2, 1.4, 0.8);
        pal::set(cr, kBlush, L.mature ? 0.0 : 0.45);
        cairo_fill(cr);
      } else {
        eye(cr, -3.2, ey, p.eyes, L.eyeColour, -1, L.mature ? 0.8 : 1.0);
        eye(cr, 3.2, ey, p.eyes, L.eyeColour, 1, L.mature ? 0.8 : 1.0);
        mouth(cr, 0, kHead + (L.beast ? 6.4 : 5.4), p.mouth);
        for (int s = -1; s <= 1; s += 2) {
          spr::ellipsePath(cr, s * 5.4, kHead + 4.1, 1.5, 0.85);
          pal::set(cr, kBlush, L.mature ? 0.15 : 0.45);
          cairo_fill(cr);
        }
      }
    }));
  }
  // Hood and Helmet take the place of the front hair. Tails and long hair are still drawn beneath
  // them, because drawHumanoid adds the back hair whatever the hat.
  if (L.hairStyle != Hair::None && L.hat != Hat::Hood && L.hat != Hat::Helmet) {
    fig.add(up(u, [=](cairo_t* cr) { hairFrontPath(cr, L, v); }), L.hair, kHead - kHeadR, kHead + 4);
    // Hair highlight.
    fig.decor(up(u, [=](cairo_t* cr) {
      cairo_move_to(cr, -5, kHead - 5.5);
      cairo_curve_to(cr, -3, kHead - 7.5, 1, kHead - 8, 3, kHead - 7.2);
      pal::set(cr, pal::white, 0.45);
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
    }));
  }
  if (L.hairStyle == Hair::TwinTails && v != View::Side) {
    // Ribbons where the tails are tied.
    fig.add(up(u, [=](cairo_t* cr) {
      for (int s = -1; s <= 1; s += 2) {
        // The ribbon sits at the height of the tail's tie in hairBackPath, kHead - 6, so the two
        // have to be moved together.
        double x = s * (kHeadR - 0.8), y = kHead - 6;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - 2.4, y - 1.8);
        cairo_line_to(cr, x - 2.4, y + 1.8);
        cairo_close_path(cr);
        cairo_new_sub_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 2.4, y - 1.8);
        cairo_line_to(cr, x + 2.4, y + 1.8);
        cairo_close_path(cr);
      }
    }), L.trim, kHead - 8, kHead - 4, 0.6);
  }
  addHat(fig, L, u, v);
}

// Works on a copy, so the caller's Upper stays as it was and the head scale does not spread to
// torso and arms. Crouch and lean carry over, which keeps the head on the body.
Upper headOf(const Upper& u, const Look& L) {
  Upper h = u;
  h.head = L.headScale;
  h.tall = L.tall;
  return h;
}

} // namespace rig::parts
