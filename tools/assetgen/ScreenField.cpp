// The battlefield: a painted meadow between the village (left) and the monsters' entry (right),
// plus the grid frame, the cell markers and the grid toggle.
#include "assets/Layout.h"
#include "tools/assetgen/ScreenArt.h"
#include "tools/assetgen/Screens.h"
#include "tools/assetgen/Ui.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace screens {
namespace {

using ui::Rng;
using pal::Rgb;
using art::blob;
using art::tree;
using art::rock;
using art::bush;
using art::house;

// The board measures 19 * 32 = 608 across and 17 * 32 + 18 = 562 down, with kTop as the strip
// above row 0. Other places use 608 and 562 as plain numbers, so they must follow any change here.
constexpr int kCols = 19, kRows = 17, kCell = 32, kTop = 18;

// '#' terrain, 'G' village gate, 'E' entry band, '.' free.
const char* const kBoard[kRows] = {
    "###################", "####............###", "G..............##.#", "G.................E",
    "G.................E", "G.................E", "G.................E", "G.................E",
    "G.................E", "G.................E", "G.................E", "G.................#",
    "#................##", "####............###", "####............###", "####...........####",
    "#####..........####",
};

// Cells outside the board count as not blocked, so callers that look at neighbours must check the
// border themselves. Gate and entry cells also give false.
bool terrain(int c, int r) {
  if (c < 0 || c >= kCols || r < 0 || r >= kRows) return false;
  return kBoard[r][c] == '#';
}
double cellX(int c) { return c * kCell; }
double cellY(int r) { return r * kCell + kTop; }

// Which of the blocked areas a terrain cell belongs to decides how it is painted.
enum class Land { Forest, Rock, Village };
// Meaningful for terrain cells only; a free cell simply falls through to one of the kinds. The
// coordinates are tied to kBoard by hand, so moving blocked cells there means adjusting these
// tests as well.
Land landOf(int c, int r) {
  if (c <= 3 && r <= 1) return Land::Village;
  if (c <= 4 && r >= 12) return Land::Village;
  if (r == 2 && (c == 15 || c == 16)) return Land::Rock;
  if (c == 18 && (r == 2 || r == 11)) return Land::Rock;
  return Land::Forest;
}

void grassBase(cairo_t* cr) {
  ui::vgrad(cr, 0, 600, pal::grassLight, pal::grass);
  cairo_paint(cr);
  // Patches, tufts and flowers share this one sequence, and blob draws from it too. Adding or
  // removing a draw shifts everything painted later in this function.
  Rng rng(11);
  // Broad soft patches so the meadow is not flat.
  for (int i = 0; i < 90; ++i) {
    double x = rng.range(-40, 840), y = rng.range(-40, 640);
    blob(cr, x, y, rng.range(30, 80), rng.range(18, 45), rng);
    bool light = rng.uniform() < 0.5;
    ui::fillRgb(cr, light ? pal::grassLight : pal::grassDark, light ? 0.22 : 0.10);
  }
  // Grass tufts and a few flowers.
  for (int i = 0; i < 650; ++i) {
    double x = rng.range(0, 800), y = rng.range(0, 600);
    double s = rng.range(2.5, 4.5);
    cairo_move_to(cr, x - s, y - s * 1.2);
    cairo_line_to(cr, x, y);
    // The first line runs tip, root, tip and the second starts again from the root, so three
    // blades grow from one point and are stroked in one go.
    cairo_line_to(cr, x + s * 0.2, y - s * 1.6);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + s, y - s * 1.1);
    ui::strokeRgb(cr, pal::grassDark, 1.1, 0.55);
  }
  const Rgb petals[3] = {pal::white, pal::slimeYellow, pal::rgb(0xF29AC2)};
  for (int i = 0; i < 110; ++i) {
    double x = rng.range(0, 800), y = rng.range(0, 600);
    Rgb p = petals[rng.next() % 3];
    for (int k = 0; k < 4; ++k) {
      double a = k * M_PI / 2 + 0.4;
      cairo_arc(cr, x + std::cos(a) * 1.6, y + std::sin(a) * 1.6, 1.3, 0, 2 * M_PI);
      ui::fillRgb(cr, p, 0.9);
    }
    cairo_arc(cr, x, y, 0.9, 0, 2 * M_PI);
    ui::fillRgb(cr, pal::gold);
  }
}

// The trodden road from the entry to the gate, kept pale so the fighters stay readable.
void road(cairo_t* cr) {
  // The curve starts at x 820 and ends at -20, beyond both sides of the picture, so the stroke's
  // ends stay out of sight. Both ends lie at y 242, halfway down the gate rows (82 to 402).
  auto trail = [&](double width, Rgb c, double a) {
    cairo_move_to(cr, 820, 242);
    cairo_curve_to(cr, 640, 250, 560, 190, 450, 210);
    cairo_curve_to(cr, 330, 232, 280, 300, 170, 282);
    cairo_curve_to(cr, 90, 268, 50, 240, -20, 242);
    ui::strokeRgb(cr, c, width, a);
  };
  // The three translucent strokes add up towards the middle: about 0.28 cover at the rim, 0.60
  // further in and 0.74 in the centre, which gives a soft edge without a gradient.
  trail(54, pal::dirt, 0.28);
  trail(38, pal::dirt, 0.45);
  trail(24, pal::dirt, 0.35);
  // The monsters' trampled clearing at the entry and the apron before the gate.
  cairo_save(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(660, 242, 20, 660, 242, 190);
  cairo_pattern_add_color_stop_rgba(p, 0, pal::dirtDark.r, pal::dirtDark.g, pal::dirtDark.b, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, pal::dirtDark.r, pal::dirtDark.g, pal::dirtDark.b, 0.0);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 480, 60, 320, 370);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  p = cairo_pattern_create_linear(0, 0, 44, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, pal::dirt.r, pal::dirt.g, pal::dirt.b, 0.75);
  cairo_pattern_add_color_stop_rgba(p, 1, pal::dirt.r, pal::dirt.g, pal::dirt.b, 0.0);
  cairo_set_source(cr, p);
  // Covers the gate rows less 4 at either end, y 86 to 398, and is as wide as the gradient, so the
  // dirt has faded out by the right edge.
  cairo_rectangle(cr, 0, cellY(2) + 4, 44, cellY(12) - cellY(2) - 8);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  Rng rng(23);
  for (int i = 0; i < 120; ++i) {
    double x = rng.range(560, 800), y = rng.range(110, 372);
    cairo_arc(cr, x, y, rng.range(0.8, 2.0), 0, 2 * M_PI);
    ui::fillRgb(cr, pal::dirtDark, 0.5);
  }
  // Monster tracks leading in from the right: three-toed prints heading west.
  for (int i = 0; i < 16; ++i) {
    double x = 586 - i * 9 - rng.range(0, 6), y = rng.range(130, 356);
    // The first ten prints form a trail stepping 9 left each time. From i = 10 that trail would go
    // on from 496 to the left, so the remaining six are scattered between 520 and 600 instead.
    if (i > 9) x = rng.range(520, 600);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    for (int t = -1; t <= 1; ++t) {
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, -5, t * 3);
    }
    ui::strokeRgb(cr, pal::woodDark, 1.6, 0.45);
    cairo_arc(cr, 0.5, 0, 1.8, 0, 2 * M_PI);
    ui::fillRgb(cr, pal::woodDark, 0.45);
    cairo_restore(cr);
  }
  // A faint violet shadow where the monsters come out of the woods.
  cairo_save(cr);
  cairo_translate(cr, 650, 242);
  cairo_scale(cr, 1.0, 1.6);
  cairo_pattern_t* mist = cairo_pattern_create_radial(0, 0, 10, 0, 0, 100);
  cairo_pattern_add_color_stop_rgba(mist, 0, 0.35, 0.2, 0.45, 0.32);
  cairo_pattern_add_color_stop_rgba(mist, 1, 0.35, 0.2, 0.45, 0.0);
  cairo_set_source(cr, mist);
  // The gradient is fully clear at 100, so cutting at 101 leaves no visible rim. The scale
  // stretches the patch to 160 above and below its centre.
  cairo_arc(cr, 0, 0, 101, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(mist);
  cairo_restore(cr);
}

// The tree line above the meadow casts a soft shade onto the grass below it.
void ridgeShade(cairo_t* cr) {
  for (int c = 0; c < kCols; ++c) {
    // Walks down from the top row to the last blocked cell of the unbroken run. Row 0 is blocked
    // in each column, so r is a terrain cell; in column 17, for instance, it ends at row 1 and the
    // shade starts at row 2.
    int r = 0;
    while (r + 1 < kRows && terrain(c, r + 1)) ++r;
    // Columns whose run ends in a village yard or a rock get no shade; column 16 is skipped
    // because its run ends at the rock in row 2.
    if (landOf(c, r) != Land::Forest) continue;
    double y = cellY(r + 1);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y - 2, 0, y + 14);
    cairo_pattern_add_color_stop_rgba(p, 0, pal::ink.r, pal::ink.g, pal::ink.b, 0.28);
    cairo_pattern_add_color_stop_rgba(p, 1, pal::ink.r, pal::ink.g, pal::ink.b, 0.0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, cellX(c), y - 2, kCell, 16);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

void groundUnderTerrain(cairo_t* cr) {
  Rng rng(71);
  // Organic blobs per cell, over a core rectangle, so the blocked land has soft edges.
  for (int pass = 0; pass < 2; ++pass)
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kCols; ++c) {
        if (!terrain(c, r)) continue;
        Land l = landOf(c, r);
        double x = cellX(c), y = cellY(r);
        Rgb g = l == Land::Forest ? pal::rgb(0x3F7332) : l == Land::Rock ? pal::rgb(0x7FA05A) : pal::rgb(0xC9B083);
        // All blobs are laid before the first core rectangle. In a single pass, a cell's ragged
        // blob would spill over the finished core of its neighbour.
        if (pass == 0) {
          blob(cr, x + 16, y + 16, 24, 22, rng, 8);
          ui::fillRgb(cr, ui::shade(g, 0.85), 0.9);
        } else {
          // Cores reach 2 past their cell so that neighbours overlap without a seam. At the border
          // they run off the picture: row 0 also covers the strip above the board, and the last
          // column extends to 804, across the area right of it.
          double x0 = c == 0 ? -4 : x - 2, y0 = r == 0 ? -4 : y - 2;
          double x1 = c == kCols - 1 ? 804 : x + kCell + 2, y1 = r == kRows - 1 ? 604 : y + kCell + 2;
          ui::roundRect(cr, x0, y0, x1 - x0, y1 - y0, 6);
          ui::fillRgb(cr, g);
        }
      }
  // The strip right of the entry continues the forest above and below the monsters' road.
  cairo_rectangle(cr, 608, 0, 192, cellY(3) - 4);
  ui::fillRgb(cr, pal::rgb(0x3F7332));
  // Starts at 374 while the upper strip ends at 110, so the two leave the stretch between them
  // unpainted and the road drawn earlier stays visible. The height runs past the picture and is
  // clipped.
  cairo_rectangle(cr, 608, cellY(11) + 4, 192, 600);
  ui::fillRgb(cr, pal::rgb(0x3F7332));
  // Below the board: a band of hedge ground.
  cairo_rectangle(cr, 0, 566, 800, 40);
  ui::fillRgb(cr, pal::rgb(0x4A8238));
  // Village yards: scattered cobbles.
  for (int i = 0; i < 160; ++i) {
    // One sample in three goes to the upper yard and two to the larger lower one. Samples that
    // miss a village cell are dropped, so fewer than 160 cobbles appear.
    double x = rng.range(0, 170), y = i % 3 ? rng.range(400, 570) : rng.range(0, 50);
    // floor matters above the board: for y 10 the quotient is -0.25, which a plain cast would turn
    // into 0 and floor turns into -1.
    int c = int(x) / kCell, r = int(std::floor((y - kTop) / kCell));
    // The strip above the board belongs to row 0, whose cores are extended over it. Row -1 would
    // fail the terrain test and leave that strip bare.
    if (y < kTop) r = 0;
    if (!terrain(c, r) || landOf(c, r) != Land::Village) continue;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.6);
    cairo_arc(cr, 0, 0, rng.range(2, 3.5), 0, 2 * M_PI);
    cairo_restore(cr);
    ui::fillRgb(cr, pal::dirtDark, 0.6);
  }
}

// A picket fence along every edge where a village yard meets the meadow.
void villageFences(cairo_t* cr) {
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      if (!terrain(c, r) || landOf(c, r) != Land::Village) continue;
      double x = cellX(c), y = cellY(r);
      // Draws the rail first and the pickets over it. The ink stroke of 4.2 under the wood of 2.2
      // leaves a rim of 1 on either side.
      auto fence = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        ui::strokeRgb(cr, pal::ink, 4.2);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        ui::strokeRgb(cr, pal::wood, 2.2);
        // Number of gaps between pickets, so n + 1 pickets stand with one at each end. An edge of
        // 28 gives n = 3 and four pickets about 9.3 apart. Under a length of 8, n is 0 and the
        // test below avoids dividing by it.
        int n = int(std::hypot(x1 - x0, y1 - y0) / 8);
        for (int i = 0; i <= n; ++i) {
          double t = n ? double(i) / n : 0, px = x0 + (x1 - x0) * t, py = y0 + (y1 - y0) * t;
          cairo_rectangle(cr, px - 1.8, py - 6, 3.6, 8);
          ui::fillRgb(cr, ui::shade(pal::wood, 1.15));
          cairo_rectangle(cr, px - 1.8, py - 6, 3.6, 8);
          ui::strokeRgb(cr, pal::ink, 1);
        }
      };
      // An edge is open when the neighbour is on the board and not terrain. The left side needs no
      // test, because the yards' cells run unbroken from column 0 in each of their rows.
      bool openR = c + 1 < kCols && !terrain(c + 1, r);
      // Gate cells are not terrain, so without the 'G' test a fence would close off the gate's
      // ends: cell (0, 1) lies right above it and (0, 12) right below.
      bool openD = r + 1 < kRows && !terrain(c, r + 1) && kBoard[r + 1][c] != 'G';
      bool openU = r > 0 && !terrain(c, r - 1) && kBoard[r - 1][c] != 'G';
      if (openR) fence(x + kCell - 3, y + 4, x + kCell - 3, y + kCell - 2);
      if (openD) fence(x + 2, y + kCell - 3, x + kCell - 2, y + kCell - 3);
      if (openU) fence(x + 2, y + 7, x + kCell - 2, y + 7);
    }
}

// One object waiting to be painted. y is the line it stands on and also the sorting key; s is its
// size. The fields are filled by position in objects(), so their order must not change. Towers and
// pillars ignore seed.
struct Thing {
  double y;
  int type;  // 0 tree, 1 rock, 2 house, 3 tower, 4 pillar, 5 bush
  double x, s;
  uint32_t seed;
};

// x is the middle and y the foot, and everything is built upwards from there. With s 22 the body
// is 17.6 wide and 33 high, and the pennant's pole ends 55 above the foot.
void tower(cairo_t* cr, double x, double y, double s) {
  // A wooden watchtower of the village with its pennant.
  double w = s * 0.8, h = s * 1.5;
  cairo_rectangle(cr, x - w / 2, y - h, w, h);
  ui::vgrad(cr, y - h, y, ui::shade(pal::wood, 1.1), pal::woodDark);
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 1.5);
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, x - w / 2, y - h * i / 4);
    cairo_line_to(cr, x + w / 2, y - h * i / 4);
  }
  ui::strokeRgb(cr, pal::woodDark, 1.2);
  cairo_move_to(cr, x - w * 0.7, y - h);
  cairo_line_to(cr, x, y - h - s * 0.6);
  cairo_line_to(cr, x + w * 0.7, y - h);
  cairo_close_path(cr);
  ui::fillRgb(cr, pal::uiBlue);
  cairo_move_to(cr, x - w * 0.7, y - h);
  cairo_line_to(cr, x, y - h - s * 0.6);
  cairo_line_to(cr, x + w * 0.7, y - h);
  cairo_close_path(cr);
  ui::strokeRgb(cr, pal::ink, 1.5);
  cairo_move_to(cr, x, y - h - s * 0.6);
  cairo_line_to(cr, x, y - h - s * 1.0);
  ui::strokeRgb(cr, pal::ink, 1.2);
  cairo_move_to(cr, x, y - h - s * 1.0);
  cairo_line_to(cr, x + s * 0.45, y - h - s * 0.9);
  cairo_line_to(cr, x, y - h - s * 0.78);
  cairo_close_path(cr);
  ui::fillRgb(cr, pal::gold);
}

void pillar(cairo_t* cr, double x, double y, double s) {
  // A broken stone pillar marking where the monsters come in.
  double w = s * 0.55;
  // The uneven points between 1.15 s and 1.35 s make the broken top. The gradient, the joints
  // every 0.3 s and the green streak then go over that outline.
  cairo_move_to(cr, x - w / 2, y);
  cairo_line_to(cr, x - w / 2, y - s * 1.2);
  cairo_line_to(cr, x - w * 0.1, y - s * 1.35);
  cairo_line_to(cr, x + w * 0.15, y - s * 1.15);
  cairo_line_to(cr, x + w / 2, y - s * 1.25);
  cairo_line_to(cr, x + w / 2, y);
  cairo_close_path(cr);
  ui::vgrad(cr, y - s * 1.3, y, ui::shade(pal::rock, 1.1), pal::rockDark);
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 1.5);
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, x - w / 2, y - s * 0.3 * i);
    cairo_line_to(cr, x + w / 2, y - s * 0.3 * i);
  }
  ui::strokeRgb(cr, pal::rockDark, 1);
  cairo_move_to(cr, x - w / 2 + 2, y - s * 0.5);
  cairo_curve_to(cr, x, y - s * 0.65, x, y - s * 0.8, x + w / 2 - 2, y - s * 0.9);
  ui::strokeRgb(cr, pal::grassDark, 2.0);
}

// Collects the objects first and paints them only after sorting, because they overlap across cells
// and nearer ones have to cover those behind.
void objects(cairo_t* cr) {
  std::vector<Thing> things;
  Rng rng(37);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      if (!terrain(c, r)) continue;
      double x = cellX(c), y = cellY(r);
      switch (landOf(c, r)) {
      case Land::Forest: {
        // Two or three trees per cell. Values in braces are evaluated from left to right, so the
        // draws below come in the order y, x, size, seed.
        int n = 2 + (rng.next() % 2);
        for (int k = 0; k < n; ++k)
          things.push_back({y + rng.range(14, 31), 0, x + rng.range(6, 26), rng.range(12, 16), rng.next()});
        if (rng.uniform() < 0.4) things.push_back({y + 30, 5, x + rng.range(6, 26), rng.range(6, 8), rng.next()});
        break;
      }
      case Land::Rock:
        things.push_back({y + 22, 1, x + rng.range(12, 20), rng.range(14, 16), rng.next()});
        things.push_back({y + 30, 1, x + rng.range(5, 14), rng.range(6, 9), rng.next()});
        things.push_back({y + 31, 1, x + rng.range(18, 27), rng.range(5, 8), rng.next()});
        break;
      case Land::Village: break;
      }
    }
  // Forest beyond the board's edges, behind the side panel and above the top row.
  for (int i = 0; i < 60; ++i) {
    double x = rng.range(612, 800);
    // Odd i stands in the upper wood (y 14 to 102) and even i in the lower one (396 to 600),
    // thirty trees each, which keeps the trunks' feet out of the monsters' road.
    double y = i % 2 ? rng.range(14, cellY(3) - 12) : rng.range(cellY(11) + 26, 600);
    things.push_back({y, 0, x, rng.range(12, 16), rng.next()});
  }
  // Starting at i = 3 puts the first bush near x 199, clear of the pond, whose right end is at
  // about 180. 572.0 has to be a double: an int computed at run time may not be narrowed inside
  // braces.
  for (int i = 3; i < 14; ++i) things.push_back({572.0 + (i % 2) * 10, 5, 25.0 + i * 58 + rng.range(-8, 8), 9, rng.next()});
  // The village: cottages in the two corners and watchtowers at both ends of the gate.
  things.push_back({40, 2, 36, 22, 2});
  things.push_back({44, 2, 94, 20, 1});
  things.push_back({470, 2, 30, 22, 1});
  things.push_back({488, 2, 92, 20, 2});
  things.push_back({544, 2, 40, 21, 4});
  things.push_back({556, 2, 112, 19, 3});
  // The feet come out at y 80 and 432, just outside the gate rows, which run from 82 to 402.
  things.push_back({cellY(1) + 30, 3, 16, 22, 0});
  things.push_back({cellY(12) + 30, 3, 16, 22, 0});
  // The pillars share cells (18, 2) and (18, 11) with rocks. Their y of 30 below the cell's top
  // sorts before the small rock at 31, so that rock is painted in front of the pillar's foot.
  things.push_back({cellY(2) + 30, 4, cellX(18) + 16, 28, 0});
  things.push_back({cellY(11) + 30, 4, cellX(18) + 16, 28, 0});
  // Smaller y is farther away and gets painted first. Many objects share the same y, and the
  // stable sort keeps those in the order they were added, so the overlap is well defined.
  std::stable_sort(things.begin(), things.end(), [](const Thing& a, const Thing& b) { return a.y < b.y; });
  for (const Thing& t : things) {
    switch (t.type) {
    case 0: tree(cr, t.x, t.y, t.s, t.seed); break;
    case 1: rock(cr, t.x, t.y, t.s, t.seed); break;
    case 2: house(cr, t.x, t.y, t.s, t.seed); break;
    case 3: tower(cr, t.x, t.y, t.s); break;
    case 4: pillar(cr, t.x, t.y, t.s); break;
    case 5: bush(cr, t.x, t.y, t.s, t.seed); break;
    }
  }
}

void pond(cairo_t* cr) {
  Rng rng(5);
  blob(cr, 118, 584, 62, 22, rng, 10);
  ui::fillRgb(cr, pal::water);
  // A second generator with the same seed repeats the blob's outline exactly. Going on with the
  // first one would give the stroke a different wobble from the fill.
  Rng again(5);
  blob(cr, 118, 584, 62, 22, again, 10);
  ui::strokeRgb(cr, pal::ink, 1.5);
  cairo_move_to(cr, 86, 578);
  cairo_line_to(cr, 110, 578);
  cairo_move_to(cr, 124, 588);
  cairo_line_to(cr, 150, 588);
  ui::strokeRgb(cr, pal::white, 1.5, 0.6);
}

void vignette(cairo_t* cr) {
  // Clear up to 260 from the centre, then darkening to 0.22 at 520. Beyond that the last colour
  // continues, as in the lower right corner, about 563 away.
  cairo_pattern_t* p = cairo_pattern_create_radial(330, 290, 260, 330, 290, 520);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, pal::ink.r, pal::ink.g, pal::ink.b, 0.22);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void background() {
  ui::Canvas c = ui::canvas(800, 600);
  cairo_t* cr = c.cr;
  // The layers depend on this order. The ground must cover the road where land is blocked, the
  // shade falls on finished ground, the pond needs the hedge band under it, and the vignette
  // darkens everything before it.
  grassBase(cr);
  road(cr);
  groundUnderTerrain(cr);
  ridgeShade(cr);
  pond(cr);
  villageFences(cr);
  objects(cr);
  vignette(cr);
  ui::finish(c, "back1.png");
}

void gridFrame() {
  ui::Canvas c = ui::canvas(608, 562);
  cairo_t* cr = c.cr;
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // Lines only around the cells a unit can stand on or walk through; half-pixel offsets keep them crisp.
  for (int r = 0; r < kRows; ++r)
    for (int c2 = 0; c2 < kCols; ++c2) {
      if (terrain(c2, r)) continue;
      double x = cellX(c2), y = cellY(r);
      // Offset 0.5 and width kCell - 1 put the dark ring on the cell's own outermost pixels; the
      // faint white ring lies one pixel further in. Adjoining free cells each draw their side, so
      // the dark line between them is two pixels wide.
      cairo_rectangle(cr, x + 0.5, y + 0.5, kCell - 1, kCell - 1);
      ui::strokeRgb(cr, pal::ink, 1, 0.30);
      cairo_rectangle(cr, x + 1.5, y + 1.5, kCell - 3, kCell - 3);
      ui::strokeRgb(cr, pal::white, 1, 0.10);
    }
  ui::finish(c, "hex/frame.png");
}

// Fills one 32 by 32 cell. The two kinds differ in shape as well as colour: a cross when blocked,
// corner brackets otherwise. The wide ink stroke of 3 around 1.5 reaches exactly to the picture's
// edge.
void marker(Rgb color, bool blocked, const char* path) {
  ui::Canvas c = ui::canvas(32, 32);
  cairo_t* cr = c.cr;
  ui::roundRect(cr, 1.5, 1.5, 29, 29, 5);
  ui::fillRgb(cr, color, 0.38);
  ui::roundRect(cr, 1.5, 1.5, 29, 29, 5);
  ui::strokeRgb(cr, pal::ink, 3, 0.55);
  ui::roundRect(cr, 1.5, 1.5, 29, 29, 5);
  ui::strokeRgb(cr, ui::shade(color, 1.3), 1.6);
  if (blocked) {
    cairo_move_to(cr, 10, 10);
    cairo_line_to(cr, 22, 22);
    cairo_move_to(cr, 22, 10);
    cairo_line_to(cr, 10, 22);
    ui::strokeRgb(cr, pal::ink, 4, 0.45);
    cairo_move_to(cr, 10, 10);
    cairo_line_to(cr, 22, 22);
    cairo_move_to(cr, 22, 10);
    cairo_line_to(cr, 10, 22);
    ui::strokeRgb(cr, ui::shade(color, 1.35), 2.2);
  } else {
    // Corner brackets read as "place here".
    const double k = 7;
    // Each entry holds a corner's x and y and the horizontal direction inwards; the vertical one
    // follows from the half the corner lies in. For {29, 3, -1} the bracket runs (29, 10), (29,
    // 3), (22, 3).
    double pts[4][3] = {{3, 3, 1}, {29, 3, -1}, {3, 29, 1}, {29, 29, -1}};
    for (auto& p : pts) {
      double sy = p[1] < 16 ? 1 : -1;
      cairo_move_to(cr, p[0], p[1] + sy * k);
      cairo_line_to(cr, p[0], p[1]);
      cairo_line_to(cr, p[0] + p[2] * k, p[1]);
    }
    ui::strokeRgb(cr, pal::white, 2);
  }
  ui::finish(c, path);
}

void gridToggle(bool on) {
  // The plate, lamp and label below are placed for 96 by 24, so they need moving if
  // kGridToggleSize changes.
  ui::Canvas c = ui::canvas(layout::kGridToggleSize.w, layout::kGridToggleSize.h);
  cairo_t* cr = c.cr;
  ui::plate(cr, 0, 0, 96, 24, 6, ui::Tone::Wood, 1.5);
  cairo_arc(cr, 13, 12, 5, 0, 2 * M_PI);
  ui::fillRgb(cr, on ? pal::wispGreen : pal::rgb(0x4A3A30));
  cairo_arc(cr, 13, 12, 5, 0, 2 * M_PI);
  ui::strokeRgb(cr, pal::ink, 1.2);
  if (on) {
    cairo_arc(cr, 11.5, 10.5, 1.6, 0, 2 * M_PI);
    ui::fillRgb(cr, pal::white, 0.8);
  }
  ui::TextStyle st = ui::labelStyle(ui::Tone::Wood, 12);
  st.outline = 1.0;
  ui::text(cr, on ? ui::Words{"マス目 ON", "Grid ON"} : ui::Words{"マス目 OFF", "Grid OFF"}, 21, 0, 73, 23, st);
  ui::finish(c, on ? "hex/hex_on.png" : "hex/hex_off.png");
}

} // namespace

// background() and gridFrame() both read kBoard, so a changed cell shows up in the scenery and in
// the grid; the markers and toggles do not depend on it. Both toggle states are written as
// separate pictures.
void battlefield() {
  background();
  gridFrame();
  marker(pal::uiGreen, false, "hex/hex_g.png");
  marker(pal::uiRed, true, "hex/hex_r.png");
  gridToggle(true);
  gridToggle(false);
}

} // namespace screens
