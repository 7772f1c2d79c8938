// Sprite sheets: every cell of the frame table is painted by its kind's painter, straight into the
// rectangle the game cuts it from.
#include "tools/assetgen/Common.h"
#include "tools/assetgen/SpriteCuts.h"
#include "tools/assetgen/SpritePainters.h"

#include <cstdio>
#include <vector>

namespace {

// Strict comparisons, so cells that only share an edge do not overlap: with x 0 and width 32
// against x 32, the test 32 < 32 fails.
bool overlaps(const cuts::Rect& a, const cuts::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Picks the painter by kind. The origin must already be the cell's corner, as only its size is
// passed on. A kind outside these ranges leaves the cell transparent.
void paintCell(cairo_t* cr, const cuts::Cut& c) {
  int k = c.kind, f = c.frame, w = c.r.w, h = c.r.h;
  if (k <= 9 || k == 27) spr::paintFighter(cr, k, f, w, h);
  else if (k >= 12 && k <= 16) spr::paintSlime(cr, k, f, w, h);
  else if ((k >= 17 && k <= 20) || k == cuts::kBossGolem) spr::paintGolem(cr, k, f, w, h);
  else if (k >= 21 && k <= 23) spr::paintBird(cr, k, f, w, h);
  else if ((k >= 24 && k <= 26) || k == cuts::kBossWisp) spr::paintWisp(cr, k, f, w, h);
  else if (k >= 28 && k <= 30) spr::paintBuilding(cr, k, f);
  else if (k == cuts::kEffects) spr::paintEffect(cr, f, w, h);
}

// Takes over the surface and frees it even when writing fails. A failure is only reported, so the
// remaining sheets are still made.
void save(cairo_surface_t* s, const char* file) {
  if (!gen::savePng(s, file)) std::fprintf(stderr, "assetgen: cannot write %s\n", file);
  cairo_surface_destroy(s);
}

void paintSheet(int sheet, const std::vector<cuts::Cut>& all) {
  const cuts::SheetInfo& info = cuts::sheets[sheet];
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, info.w, info.h);
  cairo_t* cr = cairo_create(s);
  std::vector<cuts::Rect> painted;
  for (const cuts::Cut& c : all) {
    if (c.sheet != sheet) continue;
    // A cell cut twice (the attendant's shared cells) or overlapping a painted one is painted once.
    bool clash = false;
    // The first cut in table order wins, so the order of the table decides which kind paints a
    // shared cell.
    for (const cuts::Rect& r : painted) clash = clash || overlaps(r, c.r);
    if (clash) continue;
    painted.push_back(c.r);
    cairo_save(cr);
    // The clip is set in sheet coordinates, before the origin moves, and keeps a wide pose from
    // spilling into its neighbours. The restore undoes both.
    cairo_rectangle(cr, c.r.x, c.r.y, c.r.w, c.r.h);
    cairo_clip(cr);
    cairo_translate(cr, c.r.x, c.r.y);
    paintCell(cr, c);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  save(s, info.file);
}

// Paints n cells of w x h side by side; paint gets the cell's index and draws from the cell's own
// corner.
void paintStrip(const char* file, int w, int h, int n, void (*paint)(cairo_t*, int)) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w * n, h);
  cairo_t* cr = cairo_create(s);
  for (int i = 0; i < n; ++i) {
    cairo_save(cr);
    cairo_rectangle(cr, w * i, 0, w, h);
    cairo_clip(cr);
    cairo_translate(cr, w * i, 0);
    paint(cr, i);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  save(s, file);
}

} // namespace

void generateSprites() {
  const std::vector<cuts::Cut> all = cuts::frameCuts();
  // The kKentiku sheet is left out here because it is made below as a strip of one icon.
  for (int sheet = 0; sheet < cuts::kSuuji; ++sheet)
    if (sheet != cuts::kKentiku) paintSheet(sheet, all);
  paintStrip(cuts::sheets[cuts::kKentiku].file, 32, 32, 1, [](cairo_t* cr, int) { spr::paintBuildIcon(cr); });
  paintStrip("hit_effect.png", 32, 32, 4, spr::paintHitEffect);
  spr::generateDigitSheets();
}
