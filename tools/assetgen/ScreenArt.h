#pragma once
// Scenery pieces shared by the painted screens, in the battlefield's cartoon style.
#include "tools/assetgen/Ui.h"

namespace art {

// A wobbly closed blob (bushes, crowns, puddles) as the current path.
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, ui::Rng& rng, int n = 9);
// Pieces standing on the ground at (x, y), bottom centre; s is their size.
void tree(cairo_t* cr, double x, double y, double s, uint32_t seed);
void rock(cairo_t* cr, double x, double y, double s, uint32_t seed);
void bush(cairo_t* cr, double x, double y, double s, uint32_t seed);
void house(cairo_t* cr, double x, double y, double s, uint32_t seed);
// The King's castle: curtain wall and three towers, bottom centre at (x, y).
void castle(cairo_t* cr, double x, double y, double s);
void cloud(cairo_t* cr, double x, double y, double s);
// Rolling hills from the line y = base down to the bottom of a 600-tall picture.
void hills(cairo_t* cr, double width, double base, double amp, double phase, pal::Rgb top, pal::Rgb bottom, double y1);
void slime(cairo_t* cr, double x, double y, double s, pal::Rgb color, bool faceRight);

} // namespace art
