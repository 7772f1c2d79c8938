#pragma once
// Pieces of the character rig shared by its body and head halves: the figure's measurements, the
// upper-body transform of a pose, and the head builders.
#include "tools/assetgen/SpriteRig.h"

#include <functional>

namespace rig::parts {

using spr::Figure;
using spr::capsulePath;
using spr::ellipsePath;
using spr::darker;
using spr::lighter;
using spr::roundRectPath;

inline constexpr double kHip = -9, kShoulder = -19.5, kHead = -29, kHeadR = 8.5;
inline const Rgb kSteel = pal::rgb(0xC8CDD8), kSteelDark = pal::rgb(0x7C8494);
inline const Rgb kBlush = pal::rgb(0xF28C8C);

// Transform of the upper body: lowered by crouch, tilted by lean about the hips.
struct Upper {
  double crouch, lean;
  double head = 1.0;  // head parts are scaled about the neck
  double tall = 1.0;  // undoes the body's vertical stretch on the head
  void apply(cairo_t* cr) const {
    cairo_translate(cr, 0, crouch);
    cairo_translate(cr, 0, kHip);
    cairo_rotate(cr, lean);
    cairo_translate(cr, 0, -kHip);
    if (head != 1.0 || tall != 1.0) {
      cairo_translate(cr, 0, kShoulder);
      cairo_scale(cr, head, head / tall);
      cairo_translate(cr, 0, -kShoulder);
    }
  }
};

template <class F>
inline std::function<void(cairo_t*)> up(const Upper& u, F f) {
  return [u, f](cairo_t* cr) {
    cairo_save(cr);
    u.apply(cr);
    f(cr);
    cairo_restore(cr);
  };
}

// Hair behind the head (long hair, tails, buns), in the head's transform.
void hairBackPath(cairo_t* cr, const Look& L, View v, double swing);
// Head, face, hair and hat.
void addHead(Figure& fig, const Look& L, const Upper& body, const Pose& p);
// The upper-body transform with the head's own scale.
Upper headOf(const Upper& u, const Look& L);

} // namespace rig::parts
