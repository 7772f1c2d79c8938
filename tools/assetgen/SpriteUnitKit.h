#pragma once
// What the fighter painters share: each kind's look and rest pose, the hurt, collapse and lying poses,
// and the idle, blink and death frames most kinds have in common.
#include "tools/assetgen/SpriteRig.h"

namespace spr::unit {

using rig::Eyes;
using rig::Hair;
using rig::Hat;
using rig::Item;
using rig::Look;
using rig::Mouth;
using rig::Outfit;
using rig::Pose;
using rig::View;

inline constexpr double kPi = M_PI;

Look lookOf(int kind);
// Whatever each kind holds at rest.
Pose idlePose(int kind);
// The figure with its ground shadow, feet on the cell's bottom row at cx.
void figure(cairo_t* cr, double cx, double gy, const Look& L, const Pose& p, double shadow = 8);
// Hurt: down on one knee, the weapon lowered (also the roster's "recovering" picture).
Pose hurtPose(int kind);
// Collapsing: slumped to the ground.
Pose slumpPose(int kind);
// Lying flat on the ground, head to the right.
void lying(cairo_t* cr, double cx, double gy, int kind, double alpha = 1.0);
void sparkle(cairo_t* cr, double x, double y, double r, Rgb c, double a = 1.0);
// Idle, blink and death frames by number (-1 for none); false when f is none of them.
bool commonFrame(cairo_t* cr, int kind, int f, double cx, double gy, int idleF, int blink1, int blink2, int hurtF,
                 int slumpF, int lieF);

// Painters of the kinds.
void paintKyouka(cairo_t* cr, int f, int w, int h);
void paintRogueWalk(cairo_t* cr, int f, int w, int h);
void paintSikenhani(cairo_t* cr, int f, int w, int h);
void paintTeto(cairo_t* cr, int f, int w, int h);

} // namespace spr::unit
