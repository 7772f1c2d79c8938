/*
 * Draws the frame of the story's text window: a large panel for the text and a small plate for the
 * name. Both are built from the same panel, a shaded fill with three nested outlines, and finished
 * with gold diamonds. The caller supplies the cairo context, and nothing is kept between calls.
 */
#include "tools/assetgen/StoryFrame.h"

#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PortraitKit.h"
#include "tools/assetgen/Ui.h"

namespace storyframe {

namespace {

void goldDiamond(cairo_t* cr, double x, double y, double r) {
  sketch::poly(cr, {{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}}, true);
  sketch::fillVGrad(cr, sketch::lighter(pal::gold, 0.5), pal::goldDark, y - r, y + r);
  sketch::ink(cr, 1.5);
}

void panel(cairo_t* cr, double x, double y, double w, double h, double r, pal::Rgb top, pal::Rgb bottom) {
  // Inset by half the 3 px border, so the stroke stays inside w x h. The inner outlines use r - 3
  // and r - 5, so r must be more than 5.
  ui::roundRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, r);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, 0.94);
  cairo_set_source(cr, g);
  // Keeps the path for the border stroked next.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  pal::set(cr, pal::woodDark);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  ui::roundRect(cr, x + 5, y + 5, w - 10, h - 10, r - 3);
  pal::set(cr, pal::gold);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  ui::roundRect(cr, x + 8, y + 8, w - 16, h - 16, r - 5);
  pal::set(cr, pal::goldDark, 0.6);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

} // namespace

void textPanel(cairo_t* cr, double x, double y, double w, double h) {
  panel(cr, x, y, w, h, 14, pal::rgb(0x2C2748), pal::rgb(0x16132A));
  // A faint sheen, inset by 10 to stay within the innermost outline.
  cairo_rectangle(cr, x + 10, y + 10, w - 20, 30);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y + 10, 0, y + 40);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.07);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  for (double cx : {x + 14, x + w - 14})
    for (double cy : {y + 14, y + h - 14}) goldDiamond(cr, cx, cy, 5);
}

// At a fixed place: the right edge is at 304, where the diamond sits at half height. The story
// window draws it after the text panel, whose top rows it overlaps.
void namePlate(cairo_t* cr) {
  panel(cr, 4, 0, 300, 52, 10, pal::rgb(0x4A3A6E), pal::rgb(0x2A2046));
  goldDiamond(cr, 304, 26, 6);
}

} // namespace storyframe
