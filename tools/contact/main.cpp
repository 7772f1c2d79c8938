// kelmora-contact DATA_DIR OUT_DIR: draws each sprite sheet enlarged on a checkerboard, outlines every cut
// cell and writes its frame (or glyph) number over it; cells no animation selects are marked in grey.
#include "tools/assetgen/SpriteCuts.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void checker(cairo_t* cr, int w, int h) {
  for (int y = 0; y < h; y += 8)
    for (int x = 0; x < w; x += 8) {
      bool dark = ((x / 8) + (y / 8)) % 2;
      cairo_set_source_rgb(cr, dark ? 0.78 : 0.88, dark ? 0.82 : 0.92, dark ? 0.78 : 0.88);
      cairo_rectangle(cr, x, y, 8, 8);
      cairo_fill(cr);
    }
}

void label(cairo_t* cr, double x, double y, const std::string& text, bool used) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 11);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_rectangle(cr, x + 1, y + 1, e.x_advance + 4, 13);
  cairo_set_source_rgba(cr, used ? 0.1 : 0.45, used ? 0.1 : 0.45, used ? 0.4 : 0.45, 0.8);
  cairo_fill(cr);
  cairo_move_to(cr, x + 3, y + 12);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_show_text(cr, text.c_str());
}

bool render(const std::string& in, const std::string& out, const std::vector<cuts::Cut>& cells, bool digits) {
  cairo_surface_t* src = cairo_image_surface_create_from_png(in.c_str());
  if (cairo_surface_status(src) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "contact: cannot read %s\n", in.c_str());
    cairo_surface_destroy(src);
    return false;
  }
  int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
  double s = std::clamp(1800.0 / std::max(w, h), 1.0, 8.0);
  s = std::floor(s);
  int W = int(w * s), H = int(h * s);
  cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_RGB24, W, H);
  cairo_t* cr = cairo_create(dst);
  checker(cr, W, H);
  cairo_save(cr);
  cairo_scale(cr, s, s);
  cairo_set_source_surface(cr, src, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
  std::vector<cuts::Rect> seen;
  for (const cuts::Cut& c : cells) {
    // Cells cut for two rows get their labels stacked.
    int stack = 0;
    for (const cuts::Rect& r : seen) stack += r.x == c.r.x && r.y == c.r.y;
    seen.push_back(c.r);
    bool used = digits || cuts::frameUsed(c.kind, c.frame);
    cairo_rectangle(cr, c.r.x * s + 0.5, c.r.y * s + 0.5, c.r.w * s - 1, c.r.h * s - 1);
    cairo_set_source_rgba(cr, used ? 0.9 : 0.5, used ? 0.1 : 0.5, used ? 0.1 : 0.5, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    std::string t = (digits ? "s" : "k") + std::to_string(c.kind) + ":" + std::to_string(c.frame);
    label(cr, c.r.x * s, c.r.y * s + 14 * stack, t, used);
  }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(dst, out.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(dst);
  cairo_surface_destroy(src);
  return ok;
}

// Joins a small layout of building tiles the way the board does (tile from the four neighbours, drawn
// 16 px above its cell), to check that neighbouring tiles meet without seams.
bool renderJoins(const std::string& in, const std::string& out) {
  cairo_surface_t* src = cairo_image_surface_create_from_png(in.c_str());
  if (cairo_surface_status(src) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(src);
    return false;
  }
  const char* layout[] = {
      "#####..#.", "#...#..#.", "#...####.", "###......", "..#..#.#.", "..#..###.", ".........",
  };
  const int rows = 7, cols = 9, s = 4;
  cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_RGB24, (cols * 32 + 32) * s, (rows * 32 + 32) * s);
  cairo_t* cr = cairo_create(dst);
  cairo_scale(cr, s, s);
  cairo_set_source_rgb(cr, 0.55, 0.75, 0.4);
  cairo_paint(cr);
  auto at = [&](int c, int r) { return r >= 0 && r < rows && c >= 0 && c < cols && layout[r][c] == '#'; };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      if (!at(c, r)) continue;
      int tile = at(c, r - 1) * 1 + at(c, r + 1) * 2 + at(c - 1, r) * 4 + at(c + 1, r) * 8;
      double x = 16 + 32 * c, y = 16 + 32 * r - 16;
      cairo_save(cr);
      cairo_rectangle(cr, x, y, 32, 32);
      cairo_clip(cr);
      cairo_set_source_surface(cr, src, x - 32 * tile, y);
      cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
      cairo_paint(cr);
      cairo_restore(cr);
    }
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(dst, out.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(dst);
  cairo_surface_destroy(src);
  return ok;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kelmora-contact DATA_DIR OUT_DIR\n");
    return 2;
  }
  std::string data = argv[1], outDir = argv[2];
  std::filesystem::create_directories(outDir);
  std::vector<cuts::Cut> frames = cuts::frameCuts(), glyphs = cuts::digitCuts();
  bool ok = true;
  for (int sheet = 0; sheet < 38; ++sheet) {
    bool digits = sheet >= cuts::kSuuji;
    std::vector<cuts::Cut> cells;
    for (const cuts::Cut& c : digits ? glyphs : frames)
      if (c.sheet == sheet) cells.push_back(c);
    std::string name = cuts::sheets[sheet].file;
    std::replace(name.begin(), name.end(), '/', '_');
    ok = render(data + "/" + cuts::sheets[sheet].file, outDir + "/" + name, cells, digits) && ok;
  }
  std::vector<cuts::Cut> hits, slots;
  for (int i = 0; i < 4; ++i) hits.push_back({-1, 0, i, {32 * i, 0, 32, 32}});
  for (int i = 0; i < 3; ++i) slots.push_back({-1, 0, i + 1, {13 * i, 0, 13, 19}});
  ok = render(data + "/hit_effect.png", outDir + "/hit_effect.png", hits, true) && ok;
  ok = render(data + "/intermission/intermission_suuji.png", outDir + "/intermission_suuji.png", slots, true) && ok;
  for (const char* b : {"saku", "tetusaku", "jouheki"})
    ok = renderJoins(data + "/kentiku/" + b + ".png", outDir + "/joins_" + b + ".png") && ok;
  return ok ? 0 : 1;
}
