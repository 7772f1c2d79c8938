#pragma once
// The text window's look, shared by the pictures drawn in its style: a framed night-blue panel with a wood edge and
// gold trim, and the gold diamonds at its corners.
#include <cairo.h>

#include "tools/assetgen/Palette.h"

namespace storyframe {

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void goldDiamond(cairo_t* cr, double x, double y, double r);
// Framed dark panel: wood edge, gold trim, translucent night-blue inside so white text reads over any board.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, pal::Rgb top, pal::Rgb bottom);

} // namespace storyframe
