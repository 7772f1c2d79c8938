// Scenery pieces shared by the battlefield, the title and the other painted screens.
#include "tools/assetgen/ScreenArt.h"

#include <cmath>
#include <vector>

namespace art {

using pal::Rgb;
using ui::Rng;

// Draws n random radii, each 0.82 to 1.08 of the nominal one, and joins the points with curves.
// The path is left for the caller to fill or stroke, and any path already begun stays in it. The
// call takes exactly n values from rng, so a generator restarted with the same seed repeats the
// outline. n must be above zero, because it is used as a divisor.
void blob(cairo_t* cr, double cx, double cy, double rx, double ry, Rng& rng, int n) {
  cairo_new_sub_path(cr);
  std::vector<double> rad(n);
  for (auto& v : rad) v = rng.range(0.82, 1.08);
  // Running to n inclusive revisits point 0 through k = 0, so the last gap gets a curve too and
  // not a straight closing line.
  for (int i = 0; i <= n; ++i) {
    int k = i % n;
    double a = 2 * M_PI * k / n;
    double x = cx + std::cos(a) * rx * rad[k], y = cy + std::sin(a) * ry * rad[k];
    if (i == 0) cairo_move_to(cr, x, y);
    else {
      double pa = 2 * M_PI * (k - 0.5) / n;
      // Both control points sit halfway between neighbours, at their mean radius pushed out by a
      // tenth. With n = 8 and two radii of 1.0 the control radius is 1.1 and the edge between them
      // swells to about 1.06. Adding n - 1 before the modulo makes point 0 look back to the last
      // point without a negative index.
      double m = (rad[k] + rad[(k + n - 1) % n]) / 2 * 1.1;
      cairo_curve_to(cr, cx + std::cos(pa) * rx * m, cy + std::sin(pa) * ry * m,
                     cx + std::cos(pa) * rx * m, cy + std::sin(pa) * ry * m, x, y);
    }
  }
  cairo_close_path(cr);
}

void tree(cairo_t* cr, double x, double y, double s, uint32_t seed) {
  Rng rng(seed);
  // Shadow, trunk, then a round cartoon crown with a lit side.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, 0.35);
  cairo_arc(cr, 0, 0, s * 0.9, 0, 2 * M_PI);
  // Cairo stores path points already transformed, so the ellipse stays flat after the restore,
  // 0.9s by 0.315s, while the later pieces are drawn unsquashed.
  cairo_restore(cr);
  ui::fillRgb(cr, pal::ink, 0.22);
  cairo_rectangle(cr, x - s * 0.14, y - s * 0.9, s * 0.28, s * 0.9);
  ui::fillRgb(cr, pal::woodDark);
  cairo_rectangle(cr, x - s * 0.14, y - s * 0.9, s * 0.28, s * 0.9);
  ui::strokeRgb(cr, pal::ink, 1.2);
  // With a vertical radius of about 0.9s the crown's lower edge comes down to roughly 0.45s above
  // the ground and hides the upper half of the trunk, so the trunk has to be painted first.
  double cy = y - s * 1.35;
  blob(cr, x, cy, s, s * 0.9, rng, 8);
  ui::fillRgb(cr, pal::grassDark);
  blob(cr, x, cy, s, s * 0.9, rng, 8);
  Rng again(seed);
  blob(cr, x, cy, s, s * 0.9, again, 8);
  ui::strokeRgb(cr, pal::ink, 1.6);
  blob(cr, x - s * 0.25, cy - s * 0.25, s * 0.55, s * 0.45, rng, 7);
  ui::fillRgb(cr, pal::grass, 0.9);
  cairo_arc(cr, x - s * 0.38, cy - s * 0.38, s * 0.18, 0, 2 * M_PI);
  ui::fillRgb(cr, pal::grassLight, 0.9);
}

void rock(cairo_t* cr, double x, double y, double s, uint32_t seed) {
  Rng rng(seed);
  blob(cr, x, y - s * 0.45, s, s * 0.65, rng, 7);
  ui::vgrad(cr, y - s, y, ui::shade(pal::rock, 1.15), pal::rockDark);
  // Preserving the path lets the same wobbly outline be stroked, without a second blob.
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 1.5);
  cairo_move_to(cr, x - s * 0.5, y - s * 0.7);
  cairo_curve_to(cr, x - s * 0.2, y - s * 0.95, x + s * 0.2, y - s * 0.9, x + s * 0.4, y - s * 0.75);
  ui::strokeRgb(cr, pal::white, 1.4, 0.45);
  cairo_move_to(cr, x + s * 0.1, y - s * 0.5);
  cairo_line_to(cr, x + s * 0.3, y - s * 0.2);
  ui::strokeRgb(cr, pal::rockDark, 1.1);
}

void bush(cairo_t* cr, double x, double y, double s, uint32_t seed) {
  Rng rng(seed);
  blob(cr, x, y - s * 0.5, s, s * 0.6, rng, 7);
  ui::fillRgb(cr, pal::rgb(0x3F7A30));
  // Filling uses up the path, so the outline needs a new blob. A fresh generator with the same
  // seed repeats the seven radii; carrying on with rng would give an edge that does not match the
  // fill.
  Rng again(seed);
  blob(cr, x, y - s * 0.5, s, s * 0.6, again, 7);
  ui::strokeRgb(cr, pal::ink, 1.3);
  cairo_arc(cr, x - s * 0.3, y - s * 0.7, s * 0.25, 0, 2 * M_PI);
  ui::fillRgb(cr, pal::grass, 0.8);
}

void house(cairo_t* cr, double x, double y, double s, uint32_t seed) {
  // x, y: bottom centre. A timber cottage with a red roof and a lit window.
  double w = s * 1.6, h = s * 0.9;
  // Only the lowest bit of the seed matters: 3 gives the first colour, 4 the second.
  Rgb roof = (seed & 1) ? pal::rgb(0xB5483A) : pal::rgb(0x8C5A9A);
  cairo_rectangle(cr, x - w / 2 + 3, y - 2, w, 5);
  ui::fillRgb(cr, pal::ink, 0.2);
  cairo_rectangle(cr, x - w / 2, y - h, w, h);
  ui::fillRgb(cr, pal::parchment);
  cairo_rectangle(cr, x - w / 2, y - h, w, h);
  ui::strokeRgb(cr, pal::ink, 1.5);
  // The posts stand 0.17w left and 0.16w right of centre, clear of the door, which reaches 0.12w
  // to each side, and of the window, which starts at 0.22w. Moving one means checking the others.
  for (double bx : {x - w / 2 + w * 0.33, x - w / 2 + w * 0.66}) {
    cairo_move_to(cr, bx, y - h);
    cairo_line_to(cr, bx, y);
  }
  ui::strokeRgb(cr, pal::wood, 1.6);
  cairo_rectangle(cr, x - w * 0.12, y - h * 0.55, w * 0.24, h * 0.55);
  ui::fillRgb(cr, pal::woodDark);
  cairo_rectangle(cr, x + w * 0.22, y - h * 0.75, w * 0.14, h * 0.22);
  ui::fillRgb(cr, pal::gold);
  // The roof comes after the walls so that it covers their top edge. It overhangs by 0.2s on each
  // side and rises 0.85s, which makes the house 1.75s tall.
  cairo_move_to(cr, x - w / 2 - s * 0.2, y - h);
  cairo_line_to(cr, x, y - h - s * 0.85);
  cairo_line_to(cr, x + w / 2 + s * 0.2, y - h);
  cairo_close_path(cr);
  ui::vgrad(cr, y - h - s * 0.85, y - h, ui::shade(roof, 1.15), ui::shade(roof, 0.8));
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 1.5);
  cairo_move_to(cr, x - w * 0.2, y - h - s * 0.35);
  cairo_line_to(cr, x + w * 0.2, y - h - s * 0.35);
  ui::strokeRgb(cr, ui::shade(roof, 0.7), 1);
}


void slime(cairo_t* cr, double x, double y, double s, Rgb color, bool faceRight) {
  // x, y: bottom centre. A drop-shaped slime with a shine and two dot eyes.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, 0.3);
  cairo_arc(cr, 0, 0, s * 0.9, 0, 2 * M_PI);
  cairo_restore(cr);
  ui::fillRgb(cr, pal::ink, 0.25);
  cairo_move_to(cr, x - s, y);
  cairo_curve_to(cr, x - s * 1.05, y - s * 0.7, x - s * 0.3, y - s * 1.25, x, y - s * 1.3);
  cairo_curve_to(cr, x + s * 0.3, y - s * 1.25, x + s * 1.05, y - s * 0.7, x + s, y);
  cairo_close_path(cr);
  ui::vgrad(cr, y - s * 1.3, y, ui::shade(color, 1.25), ui::shade(color, 0.8));
  cairo_fill_preserve(cr);
  // The outline grows with the slime but never drops below 1.5: s = 36 gives 3, while anything
  // under 18 gets the minimum.
  ui::strokeRgb(cr, pal::ink, std::max(1.5, s / 12));
  cairo_save(cr);
  cairo_translate(cr, x - s * 0.42, y - s * 0.85);
  cairo_rotate(cr, -0.6);
  cairo_scale(cr, 1, 0.55);
  cairo_arc(cr, 0, 0, s * 0.22, 0, 2 * M_PI);
  cairo_restore(cr);
  ui::fillRgb(cr, pal::white, 0.75);
  // Facing moves only the eyes. To the right they sit at -0.07s and +0.43s from the centre; the
  // body and the shine stay as they are.
  double d = faceRight ? s * 0.18 : -s * 0.18;
  for (double ex : {-0.25, 0.25}) {
    cairo_save(cr);
    cairo_translate(cr, x + ex * s + d, y - s * 0.55);
    cairo_scale(cr, 0.75, 1);
    cairo_arc(cr, 0, 0, s * 0.12, 0, 2 * M_PI);
    cairo_restore(cr);
    ui::fillRgb(cr, pal::ink);
  }
}

void castle(cairo_t* cr, double x, double y, double s) {
  // x, y: bottom centre of the keep. Stone walls, blue roofs, gold pennants.
  Rgb wall = pal::rgb(0xE8DCC8), wallShade = pal::rgb(0xBFAF98), roof = pal::rgb(0x3F64B5);
  // Draws one tower standing on y, cx being its middle, w its width and h its height without the
  // roof. The roof adds 1.1w, while the pole and pennant keep a fixed pixel size at any scale.
  auto towerAt = [&](double cx, double w, double h) {
    cairo_rectangle(cr, cx - w / 2, y - h, w, h);
    ui::vgrad(cr, y - h, y, wall, wallShade);
    cairo_fill_preserve(cr);
    ui::strokeRgb(cr, pal::ink, 2);
    cairo_move_to(cr, cx - w / 2 - 4, y - h);
    cairo_line_to(cr, cx, y - h - w * 1.1);
    cairo_line_to(cr, cx + w / 2 + 4, y - h);
    cairo_close_path(cr);
    ui::vgrad(cr, y - h - w * 1.1, y - h, ui::shade(roof, 1.3), roof);
    cairo_fill_preserve(cr);
    ui::strokeRgb(cr, pal::ink, 2);
    cairo_move_to(cr, cx, y - h - w * 1.1);
    cairo_line_to(cr, cx, y - h - w * 1.1 - 14);
    ui::strokeRgb(cr, pal::ink, 1.5);
    cairo_move_to(cr, cx, y - h - w * 1.1 - 14);
    cairo_line_to(cr, cx + 12, y - h - w * 1.1 - 10);
    cairo_line_to(cr, cx, y - h - w * 1.1 - 6);
    cairo_close_path(cr);
    ui::fillRgb(cr, pal::uiRed);
    cairo_rectangle(cr, cx - w * 0.12, y - h * 0.8, w * 0.24, h * 0.18);
    ui::fillRgb(cr, pal::woodDark);
  };
  // Curtain wall with battlements.
  double ww = s * 3.2, wh = s * 0.9;
  cairo_rectangle(cr, x - ww / 2, y - wh, ww, wh);
  ui::vgrad(cr, y - wh, y, wall, wallShade);
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 2);
  // Battlements are 7 pixels wide every 12, whatever s is, so a larger castle gets more of them.
  // The 2 pixel margin keeps one from starting right at the wall's end.
  for (double bx = x - ww / 2; bx < x + ww / 2 - 2; bx += 12) {
    cairo_rectangle(cr, bx, y - wh - 7, 7, 7);
    ui::fillRgb(cr, wall);
    cairo_rectangle(cr, bx, y - wh - 7, 7, 7);
    ui::strokeRgb(cr, pal::ink, 1.5);
  }
  cairo_move_to(cr, x - s * 0.3, y);
  cairo_line_to(cr, x - s * 0.3, y - s * 0.45);
  cairo_arc(cr, x, y - s * 0.45, s * 0.3, M_PI, 0);
  cairo_line_to(cr, x + s * 0.3, y);
  cairo_close_path(cr);
  ui::fillRgb(cr, pal::woodDark);
  // The side towers are centred on the ends of the wall and drawn after it, hiding its corners and
  // the last battlements.
  towerAt(x - ww / 2, s * 0.7, s * 1.6);
  towerAt(x + ww / 2, s * 0.7, s * 1.6);
  towerAt(x, s * 0.95, s * 2.3);
}

void cloud(cairo_t* cr, double x, double y, double s) {
  double parts[5][3] = {{0, 0, 1}, {-0.9, 0.25, 0.7}, {0.9, 0.25, 0.75}, {-0.4, -0.35, 0.7}, {0.45, -0.3, 0.65}};
  // All the circles are outlined before any is filled. The white fills then bury the lines inside
  // the cloud, and only the outer rim remains; doing both per circle would leave arcs across the
  // middle.
  for (int pass = 0; pass < 2; ++pass)
    for (auto& p : parts) {
      cairo_arc(cr, x + p[0] * s, y + p[1] * s, p[2] * s * 0.62, 0, 2 * M_PI);
      if (pass == 0) ui::strokeRgb(cr, pal::ink, 3, 0.25);
      else ui::fillRgb(cr, pal::white);
    }
}

void hills(cairo_t* cr, double width, double base, double amp, double phase, Rgb top, Rgb bottom, double y1) {
  cairo_move_to(cr, 0, 600);
  for (int x = 0; x <= width; x += 8) {
    // The weights 0.6 and 0.4 add up to 1, so the ridge stays within amp of base. Phase shifts the
    // two waves by different amounts, which changes the shape of the ridge as well as its
    // position.
    double y = base - amp * (0.6 * std::sin(x / 130.0 + phase) + 0.4 * std::sin(x / 57.0 + phase * 2.3));
    cairo_line_to(cr, x, y);
  }
  // Samples fall every 8 pixels, so a width that is a multiple of 8, such as 800, puts the last
  // one exactly on the right edge before the path drops to the bottom.
  cairo_line_to(cr, width, 600);
  cairo_close_path(cr);
  ui::vgrad(cr, base - amp, y1, top, bottom);
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 2, 0.5);
}

} // namespace art
