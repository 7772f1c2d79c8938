#pragma once
// Drawing kit of the story portraits: smooth shapes, layer canvases that share the body's frame, and the
// parametric face parts (eyes, brows, mouths, blush, marks) every expression is built from.
#include "tools/assetgen/Palette.h"

#include <cairo.h>
#include <functional>
#include <string>
#include <vector>

namespace sketch {

struct P { double x, y; };
using Pts = std::vector<P>;

pal::Rgb mix(pal::Rgb a, pal::Rgb b, double t);
inline pal::Rgb darker(pal::Rgb c, double f) { return {c.r * (1 - f), c.g * (1 - f), c.b * (1 - f)}; }
inline pal::Rgb lighter(pal::Rgb c, double f) { return mix(c, pal::white, f); }

// Catmull-Rom spline through the points, as cairo beziers; tension 1 is the plain spline, 0 a polygon.
void smooth(cairo_t* cr, const Pts& pts, bool closed, double tension = 1.0);
void poly(cairo_t* cr, const Pts& pts, bool closed);

// Fill the current path (kept) with a flat colour or a vertical gradient.
void fillFlat(cairo_t* cr, pal::Rgb c, double alpha = 1.0);
void fillVGrad(cairo_t* cr, pal::Rgb top, pal::Rgb bottom, double y0, double y1);
// Stroke the current path with the warm ink and clear it.
void ink(cairo_t* cr, double width);

// A smooth closed shape, filled top-to-bottom with a gradient and outlined.
void shape(cairo_t* cr, const Pts& pts, pal::Rgb top, pal::Rgb bottom, double line, double tension = 1.0);
// The same shape's inside as clip, for cel shading drawn on top of it; pair with cairo_restore.
void clipTo(cairo_t* cr, const Pts& pts, double tension = 1.0);
// A flat shadow or highlight patch (no outline).
void patch(cairo_t* cr, const Pts& pts, pal::Rgb c, double alpha = 1.0, double tension = 1.0);
// An ink line through the points, round ends.
void stroke(cairo_t* cr, const Pts& pts, double width, double tension = 1.0, pal::Rgb c = pal::ink, double alpha = 1.0);
// A lock of hair from the base a..b to the tip, bulging by `bend` to the side (pixels).
Pts lock(P a, P b, P tip, double bend);
// Such a lock filled from `top` to `low`, outlined, with a faint light strand down its middle.
void hairLock(cairo_t* cr, P a, P b, P tip, double bend, pal::Rgb top, pal::Rgb low);

// One picture of a portrait. Every layer of a character is a Canvas of the same size and origin, so the
// layers stack exactly over the body. `flip` draws in a frame mirrored left-right, so each character can be
// drawn facing left and still be saved facing the way its placement needs.
struct Canvas {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
};
Canvas beginCanvas(int w, int h, bool flip);
bool endCanvas(Canvas& c, const std::string& relative);  // saves under date/ and frees
// Draws one picture of a portrait on a fresh canvas of the body's size and saves it under date/.
bool layer(int w, int h, bool flip, const std::string& relative, const std::function<void(cairo_t*)>& draw);

// Face rig: where a character's features sit, in the character's own (facing-left) frame.
struct FaceRig {
  double x = 0, y = 0;           // between the eyes, on the eye line
  double s = 1;                  // overall size factor of the features
  double eyeGap = 34;            // centre to each eye centre (the near eye sits a little further out)
  double eyeW = 34, eyeH = 40;   // near-eye size; the far eye is farK times as wide
  double farK = 0.86;
  double tilt = 0;               // outer corners up (+) for sharp eyes, down (-) for soft ones
  double lidWeight = 4;          // thickness of the upper lash line
  pal::Rgb iris = pal::rgb(0x3A8FB0), irisDark = pal::rgb(0x1F4A66), lash = pal::rgb(0x2B1D14);
  pal::Rgb brow = pal::rgb(0x8A6A2A);
  double browGap = 14, browThick = 6, browLen = 1.0;
  double mouthX = -14, mouthY = 62, mouthW = 34;  // relative to x, y
  pal::Rgb skin = pal::skin, skinShade = pal::skinShade;
  bool lashFlick = true;          // feminine outer lash flick
};

struct EyeLook {
  double open = 1.0;    // lid opening, 1 = the character's resting eye
  double lookX = 0;     // iris shift, -1 far left .. 1 far right
  double lookY = 0;
  double iris = 1.0;    // iris size (small = shocked)
  double lidDrop = 0;   // upper lid lowered over the iris (0..1): lazy or stern
  double angry = 0;     // inner corners of the upper lid pulled down
  double smile = 0;     // 1: eyes shut in a smile (arcs)
  double closed = 0;    // 1: eyes shut, lids down
  double teary = 0;     // watery lower rim and a tear
};
struct BrowLook {
  double lift = 0;    // whole brow up (+) in pixels
  double slant = 0;   // + inner end down (angry, determined), - inner end up (worried)
  double arch = 0.3;  // middle raised
};
enum class Mouth { Closed, Smirk, Open, Laugh, Murmur, Shout, Frown, Grin };

void drawEyes(cairo_t* cr, const FaceRig& f, const EyeLook& e);
void drawBrows(cairo_t* cr, const FaceRig& f, const BrowLook& b);
void drawMouth(cairo_t* cr, const FaceRig& f, Mouth m);
void drawBlush(cairo_t* cr, const FaceRig& f);
// A cartoon sweat drop of height `size` whose tip points up at (x, y).
void drawSweatDrop(cairo_t* cr, double x, double y, double size, double lean = 0.25);
// The popping-vein anger mark, centred at (x, y).
void drawAngerMark(cairo_t* cr, double x, double y, double size);

// The bare head every face is painted on: skin, ear, nose and the shadow under the jaw, in the rig's frame.
struct HeadShape {
  double w = 1, h = 1;   // width and height factors of the face
  double chin = 1;       // how far the chin comes down
  bool ear = true;
  double noseK = 1;      // nose size
};
void drawFaceSkin(cairo_t* cr, const FaceRig& f, const HeadShape& h);
// The neck from under the jaw down to `bottom` (absolute y), `w` wide at the base.
void drawNeck(cairo_t* cr, const FaceRig& f, double bottom, double w);

} // namespace sketch
