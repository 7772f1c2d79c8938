// The title screen: a morning view of the kingdom with the "Kelmora" logo, its buttons and the
// additive hover glows.
#include "assets/Layout.h"
#include "tools/assetgen/ScreenArt.h"
#include "tools/assetgen/Screens.h"
#include "tools/assetgen/Ui.h"

#include <cmath>

namespace screens {
namespace {

using pal::Rgb;
using ui::Rng;

// Paints the wordmark back to front: sword, letters, then ribbon, each partly covering what came
// before. The coordinates assume the 800-wide canvas that titlePicture sets up, and titlePicture
// calls this last so that the scenery stays behind it.
void logo(cairo_t* cr) {
  ui::TextStyle st;
  st.face = "IPAPGothic";
  st.size = 118;
  st.bold = 0;
  // A crossed sword behind the word.
  cairo_save(cr);
  // The sword is laid out flat around its own origin, then turned about (400, 128). With y
  // pointing down, a negative angle lifts the right end: the tip at (300, 0) lands near (695, 74).
  cairo_translate(cr, 400, 128);
  cairo_rotate(cr, -0.18);
  // Filling clears the current path and the centre ridge needs a path of its own, so the outline
  // is traced once for the fill and again for the ink stroke.
  auto blade = [&]() {
    cairo_move_to(cr, -304, -7);
    cairo_line_to(cr, 258, -7);
    cairo_line_to(cr, 300, 0);
    cairo_line_to(cr, 258, 7);
    cairo_line_to(cr, -304, 7);
    cairo_close_path(cr);
  };
  blade();
  ui::vgrad(cr, -7, 7, pal::white, pal::rock);
  cairo_fill(cr);
  cairo_move_to(cr, -300, 0);
  cairo_line_to(cr, 290, 0);
  ui::strokeRgb(cr, pal::rockDark, 1.2, 0.6);
  blade();
  ui::strokeRgb(cr, pal::ink, 3);
  ui::roundRect(cr, -318, -22, 14, 44, 5);
  ui::fillRgb(cr, pal::gold);
  ui::roundRect(cr, -318, -22, 14, 44, 5);
  ui::strokeRgb(cr, pal::ink, 3);
  ui::roundRect(cr, -370, -6, 54, 12, 5);
  ui::fillRgb(cr, pal::woodDark);
  ui::roundRect(cr, -370, -6, 54, 12, 5);
  ui::strokeRgb(cr, pal::ink, 3);
  cairo_restore(cr);
  // Extruded letters: a dark wooden depth, a thick ink rim, a gold face and a shine. Each layer stands on the one
  // before, so the wordmark is a drawing rather than words laid on a ground.
  st.art = true;
  // Counts down so that nearer copies cover farther ones. At d = 8 the word sits 4.8 right and 8
  // down with shade 0.96; at d = 1 it is 0.6 right and 1 down with shade 0.82.
  for (int d = 8; d >= 1; --d) {
    st.color = ui::shade(pal::woodDark, 0.8 + d * 0.02);
    st.outline = 5;
    st.outlineColor = pal::ink;
    ui::text(cr, "Kelmora", 0 + d * 0.6, 50 + d, 800, 150, st);
  }
  st.outline = 5;
  st.color = pal::goldDark;
  ui::text(cr, "Kelmora", 0, 50, 800, 150, st);
  cairo_save(cr);
  // Without the rim, the mask taken below covers just the letter faces, so the gradient leaves the
  // ink rim of the previous pass showing.
  st.outline = 0;
  // The word is drawn into a temporary group, and only its alpha is used as a mask; the colour it
  // is drawn in here doesn't matter.
  cairo_push_group(cr);
  ui::text(cr, "Kelmora", 0, 50, 800, 150, st);
  cairo_pattern_t* mask = cairo_pop_group(cr);
  // The stops at 0.45 and 0.55 fall at about y 122 and y 133, so the gold darkens quickly across
  // the middle of the letters and reads as a shine line.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 70, 0, 185);
  cairo_pattern_add_color_stop_rgb(g, 0.0, 1.0, 0.96, 0.72);
  cairo_pattern_add_color_stop_rgb(g, 0.45, pal::gold.r, pal::gold.g, pal::gold.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, pal::goldDark.r, pal::goldDark.g, pal::goldDark.b);
  cairo_pattern_add_color_stop_rgb(g, 1.0, pal::gold.r, pal::gold.g, pal::gold.b);
  cairo_set_source(cr, g);
  cairo_mask(cr, mask);
  // The context keeps its own reference to its source, so the gradient can be released here; the
  // group pattern belongs to this function and must be released too.
  cairo_pattern_destroy(g);
  cairo_pattern_destroy(mask);
  cairo_restore(cr);
  // Subtitle ribbon.
  double rx = 250, ry = 196, rw = 300, rh = 40;
  // The two notched tails hang 6 px below the band and reach 6 px under its ends, so they must be
  // painted before the band covers those inner edges.
  cairo_move_to(cr, rx - 26, ry + 6);
  cairo_line_to(cr, rx + 6, ry + 6);
  cairo_line_to(cr, rx + 6, ry + rh + 6);
  cairo_line_to(cr, rx - 26, ry + rh + 6);
  cairo_line_to(cr, rx - 14, ry + rh / 2 + 6);
  cairo_close_path(cr);
  cairo_move_to(cr, rx + rw + 26, ry + 6);
  cairo_line_to(cr, rx + rw - 6, ry + 6);
  cairo_line_to(cr, rx + rw - 6, ry + rh + 6);
  cairo_line_to(cr, rx + rw + 26, ry + rh + 6);
  cairo_line_to(cr, rx + rw + 14, ry + rh / 2 + 6);
  cairo_close_path(cr);
  ui::fillRgb(cr, ui::shade(pal::uiRed, 0.7));
  cairo_move_to(cr, rx - 26, ry + 6);
  cairo_line_to(cr, rx + 6, ry + 6);
  cairo_line_to(cr, rx + 6, ry + rh + 6);
  cairo_line_to(cr, rx - 26, ry + rh + 6);
  cairo_line_to(cr, rx - 14, ry + rh / 2 + 6);
  cairo_close_path(cr);
  cairo_move_to(cr, rx + rw + 26, ry + 6);
  cairo_line_to(cr, rx + rw - 6, ry + 6);
  cairo_line_to(cr, rx + rw - 6, ry + rh + 6);
  cairo_line_to(cr, rx + rw + 26, ry + rh + 6);
  cairo_line_to(cr, rx + rw + 14, ry + rh / 2 + 6);
  cairo_close_path(cr);
  ui::strokeRgb(cr, pal::ink, 2.5);
  cairo_rectangle(cr, rx, ry, rw, rh);
  ui::vgrad(cr, ry, ry + rh, ui::shade(pal::uiRed, 1.15), ui::shade(pal::uiRed, 0.85));
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 2.5);
  cairo_move_to(cr, rx + 4, ry + 4.5);
  cairo_line_to(cr, rx + rw - 4, ry + 4.5);
  cairo_move_to(cr, rx + 4, ry + rh - 4.5);
  cairo_line_to(cr, rx + rw - 4, ry + rh - 4.5);
  ui::strokeRgb(cr, pal::gold, 1.5);
  ui::TextStyle sub = ui::labelStyle(ui::Tone::Red, 22);
  sub.color = pal::parchment;
  ui::text(cr, {"村を守る王子の物語", "A Prince Holds the Line"}, rx, ry, rw, rh, sub);
}

void titlePicture() {
  ui::Canvas c = ui::canvas(800, 600);
  cairo_t* cr = c.cr;
  // The gradient ends at y 360; below that, cairo carries on with the last colour, so the paint
  // still fills the whole canvas.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 360);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.43, 0.70, 0.92);
  cairo_pattern_add_color_stop_rgb(sky, 0.7, pal::sky.r, pal::sky.g, pal::sky.b);
  cairo_pattern_add_color_stop_rgb(sky, 1, 1.0, 0.93, 0.78);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // Morning sun with soft rays.
  cairo_pattern_t* sun = cairo_pattern_create_radial(640, 250, 10, 640, 250, 260);
  // Both stops share one colour and only the alpha falls, so the glow fades into the sky without
  // an edge at radius 260.
  cairo_pattern_add_color_stop_rgba(sun, 0, 1, 0.97, 0.8, 0.9);
  cairo_pattern_add_color_stop_rgba(sun, 1, 1, 0.97, 0.8, 0.0);
  cairo_set_source(cr, sun);
  cairo_paint(cr);
  cairo_pattern_destroy(sun);
  art::cloud(cr, 110, 70, 44);
  art::cloud(cr, 700, 55, 38);
  art::cloud(cr, 560, 250, 26);
  art::cloud(cr, 80, 260, 24);
  // Far mountains, then hills with the castle and the village.
  cairo_move_to(cr, 0, 330);
  double peaks[][2] = {{60, 250}, {130, 300}, {210, 230}, {300, 310}, {380, 262}, {470, 316}, {560, 240}, {650, 300}, {730, 255}, {800, 300}};
  for (auto& p : peaks) cairo_line_to(cr, p[0], p[1]);
  cairo_line_to(cr, 800, 400);
  cairo_line_to(cr, 0, 400);
  cairo_close_path(cr);
  ui::vgrad(cr, 230, 330, pal::rgb(0x9DB3D6), pal::rgb(0xB9CDE6));
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 2, 0.3);
  for (auto& p : peaks) {
    // Only points at y 270 or above get a snow cap: the one at y 262 does, while the dips at y 300
    // and lower are skipped.
    if (p[1] > 270) continue;
    cairo_move_to(cr, p[0] - 16, p[1] + 18);
    cairo_line_to(cr, p[0], p[1]);
    cairo_line_to(cr, p[0] + 16, p[1] + 18);
    cairo_line_to(cr, p[0] + 6, p[1] + 14);
    cairo_line_to(cr, p[0] - 4, p[1] + 20);
    cairo_close_path(cr);
    ui::fillRgb(cr, pal::white, 0.9);
  }
  art::hills(cr, 800, 345, 16, 0.5, pal::rgb(0x9CCB74), pal::grass, 420);
  art::castle(cr, 650, 330, 34);
  art::hills(cr, 800, 395, 20, 2.1, pal::grassLight, pal::grass, 480);
  art::hills(cr, 800, 470, 18, 4.0, pal::grass, pal::grassDark, 600);
  art::house(cr, 90, 402, 20, 1);
  art::house(cr, 150, 410, 17, 2);
  art::house(cr, 40, 418, 18, 2);
  // Trees and grass tufts draw from this one generator in turn, so adding or removing a tree also
  // moves every tuft.
  Rng rng(3);
  for (int i = 0; i < 9; ++i) {
    // Five trees go to the left and four to the right, leaving x 230 to 570 free of trunks.
    double x = i < 5 ? rng.range(10, 230) : rng.range(570, 790);
    art::tree(cr, x, rng.range(430, 470), rng.range(14, 20), rng.next());
  }
  // Foreground meadow, darker at the bottom so the yellow records stay readable.
  cairo_rectangle(cr, 0, 470, 800, 130);
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 470, 0, 600);
  Rgb deep = ui::shade(pal::grassDark, 0.5);
  // Alpha starts at zero so the band has no visible top edge; it reaches 0.55 near y 541 and 0.9
  // at the bottom.
  cairo_pattern_add_color_stop_rgba(band, 0, deep.r, deep.g, deep.b, 0.0);
  cairo_pattern_add_color_stop_rgba(band, 0.55, deep.r, deep.g, deep.b, 0.55);
  cairo_pattern_add_color_stop_rgba(band, 1, deep.r, deep.g, deep.b, 0.9);
  cairo_set_source(cr, band);
  cairo_fill(cr);
  cairo_pattern_destroy(band);
  // Each tuft is a V standing on (x, y). They come after the dark band, so it does not dim them.
  for (int i = 0; i < 260; ++i) {
    double x = rng.range(0, 800), y = rng.range(480, 600);
    double s = rng.range(3, 6);
    cairo_move_to(cr, x - s, y - s * 1.3);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + s, y - s * 1.2);
    ui::strokeRgb(cr, pal::grassDark, 1.2, 0.7);
  }
  // Slimes lurking at the edges of the meadow.
  art::slime(cr, 90, 560, 26, pal::slimeBlue, false);
  art::slime(cr, 160, 580, 18, pal::slimeGreen, true);
  art::slime(cr, 720, 565, 28, pal::slimeOrange, true);
  art::slime(cr, 655, 585, 16, pal::slimeYellow, false);
  logo(cr);
  ui::finish(c, "event/title.png");
}

// The corner radius follows the height, as in highlight, so a glow made at the same size has
// matching corners.
void titleButton(int w, int h, const ui::Words& label, double size, const char* path) {
  ui::Canvas c = ui::canvas(w, h);
  ui::button(c.cr, 0, 0, w, h, label, ui::Tone::Wood, size, h / 4.0);
  ui::finish(c, path);
}

// Drawn additively and opaque: black adds nothing, so the glow is painted on black.
void highlight(int w, int h, const char* path) {
  ui::Canvas c = ui::canvas(w, h);
  cairo_t* cr = c.cr;
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_paint(cr);
  double r = h / 4.0;
  // Wide strokes come first and each is narrower and nearer the edge: i = 10 is 16 px wide at
  // inset 4, i = 1 is 1.6 px wide at inset 1.3. Where all ten overlap, their 0.09 alphas build up
  // to about 0.61, fading out some 12 px inside.
  for (int i = 10; i >= 1; --i) {
    ui::roundRect(cr, 1 + i * 0.3, 1 + i * 0.3, w - 2 - i * 0.6, h - 2 - i * 0.6, r);
    ui::strokeRgb(cr, pal::gold, i * 1.6, 0.09);
  }
  ui::roundRect(cr, 2, 2, w - 4, h - 4, r);
  ui::strokeRgb(cr, ui::shade(pal::gold, 1.5), 2, 0.9);
  ui::roundRect(cr, 2, 2, w - 4, h - 4, r);
  // Over black this leaves about 0.19 red, 0.14 green and 0.04 blue, which is what the middle of
  // the button gains when the glow is added.
  cairo_set_source_rgba(cr, 0.35, 0.26, 0.08, 0.55);
  cairo_fill(cr);
  ui::finish(c, path);
}

} // namespace

void title() {
  titlePicture();
  using namespace layout;
  titleButton(kTitleButton.w, kTitleButton.h, {"ゲームスタート", "New Game"}, 26, "start_title.png");
  titleButton(kLoadTitleButton.w, kLoadTitleButton.h, {"ロード", "Load"}, 26, "load_title.png");
  titleButton(kTitleButton.w, kTitleButton.h, {"オプション", "Options"}, 26, "option_title.png");
  titleButton(kExtraButton.w, kExtraButton.h, {"タイムアタック", "Time Attack"}, 16, "start_timeattack.png");
  titleButton(kExtraButton.w, kExtraButton.h, {"耐久モード", "Endurance"}, 17, "start_taikyu.png");
  // One glow serves each size: the first fits the buttons made with kTitleButton, the second the
  // two mode buttons. A change to either constant resizes button and glow together.
  highlight(kTitleButton.w, kTitleButton.h, "tittle_kaasoru.png");
  highlight(kExtraButton.w, kExtraButton.h, "tittle_kaasoruB.png");
}

} // namespace screens
