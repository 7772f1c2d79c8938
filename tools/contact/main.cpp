// kelmora-contact DATA_DIR OUT_DIR: draws each sprite sheet enlarged on a checkerboard, outlines every cut
// cell and writes its frame (or glyph) number over it; cells no animation selects are marked in grey.
#include "tools/assetgen/SpriteCuts.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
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

// A mock battle drawn with the game's placement rules (fighters at (x0 - w/2, y0 - 48), monsters at
// (x0 - w/2, y0 - h + 16), buildings at (x0 - 16, y0 - 32), effects at their attack offsets), to check that
// feet stand on their cells and effects land where they strike.
struct Scene {
  std::string data;
  cairo_t* cr;
  std::vector<cuts::Cut> all = cuts::frameCuts();
  struct Sprite { int y; int order; std::function<void()> draw; };
  std::vector<Sprite> list;

  const cuts::Cut* find(int kind, int frame) const {
    for (const cuts::Cut& c : all)
      if (c.kind == kind && c.frame == frame) return &c;
    return nullptr;
  }
  void blit(int kind, int frame, double x, double y, bool mirror, double angle = 0, bool rotated = false) {
    // Kind -2 stands for the hit flash, which has its own file.
    cuts::Cut hit{-1, -2, frame, {32 * frame, 0, 32, 32}};
    const cuts::Cut* c = kind == -2 ? &hit : find(kind, frame);
    if (!c) return;
    std::string file = kind == -2 ? "hit_effect.png" : cuts::sheets[c->sheet].file;
    cairo_surface_t* src = cairo_image_surface_create_from_png((data + "/" + file).c_str());
    cairo_save(cr);
    if (rotated) {
      // Rotated about the picture's centre, placed at (x, y).
      cairo_translate(cr, x, y);
      cairo_rotate(cr, angle);
      cairo_translate(cr, -c->r.w / 2.0, -c->r.h / 2.0);
    } else {
      cairo_translate(cr, x, y);
      if (mirror) {
        cairo_translate(cr, c->r.w, 0);
        cairo_scale(cr, -1, 1);
      }
    }
    cairo_rectangle(cr, 0, 0, c->r.w, c->r.h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, src, -c->r.x, -c->r.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(src);
  }
  const cuts::Rect& rect(int kind, int frame) const { return find(kind, frame)->r; }
  static double cx(int c) { return 32 * c + 16; }
  static double cy(int r) { return 32 * r + 34; }
  void fighter(int kind, int frame, int c, int r, bool mirror = false) {
    list.push_back({int(cy(r)), 1, [=, this] { blit(kind, frame, cx(c) - rect(kind, frame).w / 2, cy(r) - 48, mirror); }});
  }
  void monster(int kind, int frame, int c, int r, bool mirror = false) {
    double shift = kind == 20 ? 16 : 0;
    list.push_back({int(cy(r)), 2, [=, this] {
      const cuts::Rect& q = rect(kind, frame);
      blit(kind, frame, cx(c) - q.w / 2 + shift, cy(r) - q.h + 16, mirror);
    }});
  }
  void building(int kind, int tile, int c, int r) {
    list.push_back({int(cy(r)), 3, [=, this] { blit(kind, tile, cx(c) - 16, cy(r) - 32, false); }});
  }
  void effect(std::function<void()> f) { list.push_back({100000, 4, std::move(f)}); }
};

bool renderScene(const std::string& data, const std::string& out) {
  const int cols = 16, rows = 11, s = 3;
  cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_RGB24, cols * 32 * s, (rows * 32 + 18) * s);
  cairo_t* cr = cairo_create(dst);
  cairo_scale(cr, s, s);
  cairo_set_source_rgb(cr, 0.42, 0.69, 0.29);
  cairo_paint(cr);
  for (int c = 0; c < cols; ++c)
    for (int r = 0; r < rows; ++r) {
      cairo_rectangle(cr, 32 * c + 0.5, 32 * r + 18.5, 31, 31);
      cairo_set_source_rgba(cr, 0, 0, 0, 0.12);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  Scene sc;
  sc.data = data;
  sc.cr = cr;
  using S = Scene;
  // Swordsman's blow to the right on a slime, with the hit flash at the overlap.
  sc.fighter(0, 25, 1, 1);
  sc.monster(12, 0, 2, 1);
  sc.effect([&] { sc.blit(-2, 1, S::cx(1) + 36 - 16, S::cy(1) - 16 - 16, false); });
  // Archer shooting right; its arrow in flight; a yellow wisp.
  sc.fighter(2, 19, 1, 3);
  sc.effect([&] { sc.blit(35, 0, S::cx(1) - 8 + 45 + 8, S::cy(1 + 2) - 8 - 8, false, 0 - M_PI / 2, true); });
  sc.monster(24, 0, 4, 3);
  sc.effect([&] { sc.blit(35, 21, S::cx(4) - 20 - 1 - 7, S::cy(3) - 1 - 15, false); });
  // Mage casting on a golem: the burst on the 48 x 48 box round the aim.
  sc.fighter(3, 13, 1, 5);
  sc.monster(17, 0, 3, 5);
  sc.effect([&] { double ex = S::cx(3) - 24, ey = S::cy(5) - 24; sc.blit(35, 4, ex - 24, ey - 48, false); });
  // Thief whirling among slimes.
  sc.monster(13, 4, 6, 0);
  sc.fighter(4, 14, 6, 1);
  sc.monster(14, 0, 7, 1);
  sc.effect([&] { sc.blit(35, 9, S::cx(6) - 32, S::cy(1) - 32 - 10, false); });
  // Beastman's blow to the right on a red golem; to the left on a blue one (mirrored).
  sc.fighter(6, 16, 6, 3);
  sc.monster(18, 0, 8, 3);
  sc.fighter(6, 16, 5, 5, true);
  sc.monster(19, 0, 4, 6, true);
  // Kyouka throwing right and her knife; the rogue attendant walking left.
  sc.fighter(7, 14, 7, 5);
  sc.effect([&] { sc.blit(35, 31, S::cx(7) - 4 + 30 + 8, S::cy(5) - 4 - 8, false, -M_PI / 2, true); });
  sc.monster(27, 1, 9, 5);
  // Walls, fences and iron fences joined in rows.
  for (int c = 1; c <= 3; ++c) sc.building(30, (c > 1) * 4 + (c < 3) * 8, c, 8);
  sc.building(30, 2, 2, 7);
  for (int c = 5; c <= 7; ++c) sc.building(28, (c > 5) * 4 + (c < 7) * 8, c, 8);
  for (int c = 9; c <= 11; ++c) sc.building(29, (c > 9) * 4 + (c < 11) * 8, c, 8);
  sc.building(29, 1, 11, 9);
  // The large golem two cells tall, birds, a purple bird diving.
  sc.monster(20, 0, 9, 3);
  sc.monster(23, 0, 10, 1);
  sc.monster(22, 29, 12, 1);
  sc.monster(21, 1, 13, 0, true);
  // Sikenhani's counter on a slime, Teto, the clown marking, the shield bearer blocking.
  sc.fighter(8, 11, 12, 3);
  sc.monster(15, 0, 13, 3);
  sc.effect([&] { sc.blit(35, 33, S::cx(13) - 16, S::cy(3) - 48, false); });
  sc.fighter(9, 5, 12, 5);
  sc.fighter(5, 7, 14, 5);
  sc.fighter(1, 5, 12, 7);
  sc.monster(16, 24, 13, 7);
  // Green and blue wisp blasts, a boss golem and a boss wisp.
  sc.monster(25, 5, 14, 2);
  sc.effect([&] { sc.blit(35, 24, S::cx(14) - 32 - 16, S::cy(2) - 32 - 32, false); });
  sc.monster(26, 5, 14, 9);
  sc.effect([&] { sc.blit(35, 28, S::cx(14) - 64 - 16, S::cy(9) - 64 - 32, false); });
  sc.monster(36, 4, 5, 10);
  sc.monster(37, 0, 7, 10);
  sc.fighter(0, 7, 1, 10);
  sc.fighter(9, 4, 2, 10);
  std::stable_sort(sc.list.begin(), sc.list.end(),
                   [](const Scene::Sprite& a, const Scene::Sprite& b) { return a.y < b.y || (a.y == b.y && a.order < b.order); });
  for (auto& sp : sc.list) sp.draw();
  cairo_destroy(cr);
  bool ok = cairo_surface_write_to_png(dst, out.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(dst);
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
  ok = renderScene(data, outDir + "/scene.png") && ok;
  return ok ? 0 : 1;
}
