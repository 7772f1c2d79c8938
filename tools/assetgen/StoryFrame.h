#pragma once
// The text window's look, shared by the pictures drawn in its style.
#include <cairo.h>

namespace storyframe {

// The framed panel the text sits on: wood edge, gold trim, translucent night-blue inside so white text reads over
// any board, a soft sheen along its top and gold diamonds in its corners.
void textPanel(cairo_t* cr, double x, double y, double w, double h);
// The plate over the panel's top-left corner that holds the speaker's name (or a title): (4, 0), 300 × 52, wide
// enough for the longest name, ten kana from x 20.
void namePlate(cairo_t* cr);

} // namespace storyframe
