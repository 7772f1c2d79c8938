// Fences, iron fences and castle walls: 16 link tiles each. Tile t joins upwards when t & 1, downwards
// when t & 2, to the left when t & 4 and to the right when t & 8. The game draws a tile 16 px above its
// cell, so the footing sits on the tile's bottom edge; arms reach the tile edges with the same profile
// on both sides, so neighbouring tiles join without a seam.
#include "tools/assetgen/SpriteDraw.h"
#include "tools/assetgen/SpritePainters.h"

#include <cmath>

namespace spr {
namespace {

constexpr double kBase = 30;  // footing line

struct Arms { bool up, down, left, right; };

Arms armsOf(int tile) { return {(tile & 1) != 0, (tile & 2) != 0, (tile & 4) != 0, (tile & 8) != 0}; }

void footShadow(cairo_t* cr, double x0, double x1) {
  cairo_rectangle(cr, x0, kBase - 1, x1 - x0, 2.5);
  pal::set(cr, pal::ink, 0.22);
  cairo_fill(cr);
}

// ---- wooden fence

const Rgb kPlank = pal::rgb(0xB07A44);

void woodRail(cairo_t* cr, double x0, double x1, double y) {
  cairo_rectangle(cr, x0, y, x1 - x0, 3.2);
  shadeFill(cr, kPlank, y, y + 3.2);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y);
  cairo_line_to(cr, x1, y);
  cairo_move_to(cr, x0, y + 3.2);
  cairo_line_to(cr, x1, y + 3.2);
  inkLine(cr, 1.0);
}

void woodStrip(cairo_t* cr, double y0, double y1) {
  for (double x : {13.0, 17.0}) {
    cairo_rectangle(cr, x, y0, 2.4, y1 - y0);
    shadeFill(cr, kPlank, 0, 32);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
    cairo_move_to(cr, x + 2.4, y0);
    cairo_line_to(cr, x + 2.4, y1);
    inkLine(cr, 0.9);
  }
}

void woodPost(cairo_t* cr, double x, double w) {
  cairo_move_to(cr, x, kBase);
  cairo_line_to(cr, x, 8);
  cairo_line_to(cr, x + w / 2, 4.5);
  cairo_line_to(cr, x + w, 8);
  cairo_line_to(cr, x + w, kBase);
  cairo_close_path(cr);
  shaded(cr, pal::wood, 4, kBase, 1.2);
  cairo_move_to(cr, x + 1.6, 10);
  cairo_line_to(cr, x + 1.6, kBase - 2);
  pal::set(cr, pal::white, 0.3);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, x + w * 0.6, 16);
  cairo_line_to(cr, x + w * 0.6, 19);
  inkLine(cr, 0.6, 0.5);
}

void woodTile(cairo_t* cr, Arms a) {
  if (a.up) woodStrip(cr, 0, 16);
  if (a.down) woodStrip(cr, 16, 32);
  if (a.left) footShadow(cr, 0, 16);
  if (a.right) footShadow(cr, 16, 32);
  footShadow(cr, 11, 21);
  for (double y : {12.0, 21.0}) {
    if (a.left) woodRail(cr, 0, 16, y);
    if (a.right) woodRail(cr, 16, 32, y);
  }
  woodPost(cr, 12.5, 7);
}

// ---- iron fence

const Rgb kIron = pal::rgb(0x4A4E5E), kStone = pal::rgb(0xA8A8B4);

void ironBars(cairo_t* cr, double x0, double x1) {
  for (double y : {12.0, 25.0}) {
    cairo_rectangle(cr, x0, y, x1 - x0, 2);
    shadeFill(cr, kIron, y, y + 2);
    cairo_new_path(cr);
  }
  // Bars every 4 px, placed from the tile edge so both edges repeat the same pattern.
  for (double x = x0 + 2; x < x1; x += 4) {
    cairo_rectangle(cr, x - 0.8, 8.5, 1.6, kBase - 9);
    pal::set(cr, kIron);
    cairo_fill(cr);
    cairo_move_to(cr, x - 1.8, 9);
    cairo_line_to(cr, x, 5.5);
    cairo_line_to(cr, x + 1.8, 9);
    cairo_close_path(cr);
    pal::set(cr, pal::goldDark);
    cairo_fill(cr);
  }
  cairo_move_to(cr, x0, 12);
  cairo_line_to(cr, x1, 12);
  cairo_move_to(cr, x0, 27);
  cairo_line_to(cr, x1, 27);
  inkLine(cr, 0.7, 0.8);
}

void ironStrip(cairo_t* cr, double y0, double y1) {
  for (double x : {13.5, 17.5}) {
    cairo_rectangle(cr, x, y0, 1.8, y1 - y0);
    pal::set(cr, kIron);
    cairo_fill(cr);
  }
  for (double y = y0 + 2; y < y1; y += 4) {
    cairo_rectangle(cr, 13.5, y, 5.8, 1.2);
    pal::set(cr, darker(kIron, 0.2));
    cairo_fill(cr);
  }
}

void ironTile(cairo_t* cr, Arms a) {
  if (a.up) ironStrip(cr, 0, 16);
  if (a.down) ironStrip(cr, 16, 32);
  if (a.left) { footShadow(cr, 0, 16); ironBars(cr, 0, 16); }
  if (a.right) { footShadow(cr, 16, 32); ironBars(cr, 16, 32); }
  footShadow(cr, 10, 22);
  // Stone post with a cap.
  roundRectPath(cr, 11, 9, 10, kBase - 9, 1.5);
  shaded(cr, kStone, 9, kBase, 1.1);
  roundRectPath(cr, 10, 6, 12, 4, 1.2);
  shaded(cr, lighter(kStone, 0.2), 6, 10, 1.0);
  ellipsePath(cr, 16, 5, 2.2, 1.8);
  shaded(cr, pal::goldDark, 3, 7, 0.7);
  cairo_move_to(cr, 11.5, 19);
  cairo_line_to(cr, 20.5, 19);
  inkLine(cr, 0.6, 0.45);
}

// ---- castle wall

const Rgb kWall = pal::rgb(0xB8B0A0), kWallTop = pal::rgb(0xD8D0C0);

void wallFace(cairo_t* cr, double x0, double x1, double top) {
  cairo_rectangle(cr, x0, top, x1 - x0, kBase - top);
  shadeFill(cr, kWall, top, kBase);
  cairo_new_path(cr);
  // Brick courses, offset every other row, aligned to the tile so they continue across it.
  for (int row = 0; row * 5 + top < kBase - 0.5; ++row) {
    double y = top + row * 5;
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    double off = (row % 2) ? 4 : 0;
    for (double x = off; x < 32; x += 8)
      if (x > x0 && x < x1) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, std::min(y + 5, kBase));
      }
  }
  inkLine(cr, 0.6, 0.45);
}

void wallTopBand(cairo_t* cr, double x0, double x1, double y) {
  cairo_rectangle(cr, x0, y, x1 - x0, 4);
  shadeFill(cr, kWallTop, y, y + 4);
  cairo_new_path(cr);
  // Crenellations: merlons 4 wide every 8 px, aligned to the tile.
  for (double x = 2; x < 32; x += 8) {
    double m0 = std::max(x0, x), m1 = std::min(x1, x + 4);
    if (m1 <= m0) continue;
    cairo_rectangle(cr, m0, y - 4, m1 - m0, 4);
    shadeFill(cr, kWallTop, y - 4, y);
    cairo_new_path(cr);
    cairo_move_to(cr, m0, y - 4);
    cairo_line_to(cr, m1, y - 4);
    inkLine(cr, 0.8);
  }
  cairo_move_to(cr, x0, y + 4);
  cairo_line_to(cr, x1, y + 4);
  inkLine(cr, 0.8);
}

void wallWalk(cairo_t* cr, double y0, double y1) {
  // Flat colour: a gradient would band at every tile.
  cairo_rectangle(cr, 7, y0, 18, y1 - y0);
  pal::set(cr, kWallTop);
  cairo_fill(cr);
  for (double x : {7.0, 25.0}) {
    cairo_move_to(cr, x, y0);
    cairo_line_to(cr, x, y1);
  }
  inkLine(cr, 1.0);
  for (double y = y0 + 4; y < y1; y += 8) {
    cairo_move_to(cr, 9, y);
    cairo_line_to(cr, 23, y);
  }
  inkLine(cr, 0.5, 0.35);
  // Parapets along both sides of the walk.
  for (double x : {7.0, 22.5}) {
    cairo_rectangle(cr, x, y0, 2.5, y1 - y0);
    pal::set(cr, kWall);
    cairo_fill(cr);
  }
}

void wallTile(cairo_t* cr, Arms a, bool alone) {
  const double top = 10;
  // A wall running north-south shows its walk from above; its front face shows only where the run
  // ends towards the viewer, and a walk coming forward covers the face of the wall it leaves.
  if (a.up) wallWalk(cr, 0, 8);
  bool face = a.left || a.right || !a.down;
  if (face) {
    double x0 = a.left ? 0 : 7, x1 = a.right ? 32 : 25;
    footShadow(cr, x0, x1);
    wallFace(cr, x0, x1, top);
    wallTopBand(cr, x0, x1, top - 4);
    cairo_move_to(cr, x0, kBase);
    cairo_line_to(cr, x1, kBase);
    if (!a.right) {
      cairo_move_to(cr, x1, top - 4);
      cairo_line_to(cr, x1, kBase);
    }
    if (!a.left) {
      cairo_move_to(cr, x0, top - 4);
      cairo_line_to(cr, x0, kBase);
    }
    inkLine(cr, 1.2);
  }
  if (a.down) {
    if (!a.up && !face) {
      // The far end of a run: its parapet and merlons.
      wallWalk(cr, 8, 32);
      wallTopBand(cr, 7, 25, 6);
      cairo_move_to(cr, 7, 2);
      cairo_line_to(cr, 7, 32);
      cairo_move_to(cr, 25, 2);
      cairo_line_to(cr, 25, 32);
      inkLine(cr, 1.0);
    } else {
      wallWalk(cr, a.up || !face ? 0 : 6, 32);
    }
  } else {
    // Arrow slit in the middle of the face.
    roundRectPath(cr, 15, 16, 2, 7, 1);
    pal::set(cr, pal::ink, 0.8);
    cairo_fill(cr);
  }
  if (alone) {
    // A lone tower: a banner makes it read as a stronghold.
    cairo_move_to(cr, 16, 6);
    cairo_line_to(cr, 16, 0.5);
    inkLine(cr, 1.0);
    cairo_move_to(cr, 16, 0.8);
    cairo_line_to(cr, 22, 2.6);
    cairo_line_to(cr, 16, 4.4);
    cairo_close_path(cr);
    shaded(cr, pal::uiRed, 0, 5, 0.6);
  }
}

} // namespace

void paintBuilding(cairo_t* cr, int kind, int tile) {
  Arms a = armsOf(tile);
  if (kind == 28) woodTile(cr, a);
  else if (kind == 29) ironTile(cr, a);
  else wallTile(cr, a, tile == 0);
}

void paintBuildIcon(cairo_t* cr) {
  // A hammer over a plank: building in general.
  roundRectPath(cr, 4, 20, 24, 6, 1.5);
  shaded(cr, kPlank, 20, 26, 1.2);
  cairo_save(cr);
  cairo_translate(cr, 17, 14);
  cairo_rotate(cr, -0.7);
  roundRectPath(cr, -1.5, -2, 3, 15, 1.2);
  shaded(cr, pal::wood, -2, 13, 1.0);
  roundRectPath(cr, -6, -6, 12, 5, 1.2);
  shaded(cr, pal::rgb(0x8C8C96), -6, -1, 1.0);
  cairo_restore(cr);
}

} // namespace spr
