// The pad's cursor: a gold arrow with the game's dark-brown ink and a soft shadow, its tip at (2, 2), so it reads
// over the bright title and board as over the dark text window.
#include "tools/assetgen/Screens.h"
#include "tools/assetgen/Ui.h"

namespace {

void arrowPath(cairo_t* cr, double dx, double dy) {
  const double points[][2] = {{2, 2}, {2, 24.5}, {7.8, 19.6}, {11.6, 28.2}, {16.2, 26.2}, {12.4, 17.8}, {20, 17.2}};
  cairo_move_to(cr, points[0][0] + dx, points[0][1] + dy);
  for (const auto& p : points) cairo_line_to(cr, p[0] + dx, p[1] + dy);
  cairo_close_path(cr);
}

}  // namespace

namespace screens {

void padCursor() {
  ui::Canvas c = ui::canvas(28, 38);
  cairo_t* cr = c.cr;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Drawn at 1.2 times about the tip: as large as a desktop's pointer, to be seen from the couch.
  cairo_translate(cr, 2, 2);
  cairo_scale(cr, 1.2, 1.2);
  cairo_translate(cr, -2, -2);
  arrowPath(cr, 1.6, 1.8);
  ui::fillRgb(cr, pal::ink, 0.35);
  arrowPath(cr, 0, 0);
  ui::vgrad(cr, 2, 28, ui::shade(pal::gold, 1.25), pal::goldDark);
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 2);
  // A pale glint along the arrow's left edge.
  cairo_move_to(cr, 4.4, 6.5);
  cairo_line_to(cr, 4.4, 18.5);
  ui::strokeRgb(cr, pal::parchment, 1.4, 0.85);
  ui::finish(c, "pad_cursor.png");
}

}  // namespace screens
