// The save window between stages: its panel, the bonus and saved panels, the caption, Next,
// and the evening picture at its left.
#include "assets/Layout.h"
#include "tools/assetgen/ScreenArt.h"
#include "tools/assetgen/Edition.h"
#include "tools/assetgen/Screens.h"
#include "tools/assetgen/Ui.h"

#include <cmath>

namespace screens {
namespace {

using pal::Rgb;

void panel() {
  ui::Canvas c = ui::canvas(200, 150);
  cairo_t* cr = c.cr;
  ui::window(cr, 0, 0, 200, 150, 9, 12);
  // Seen alone right after loading, so it carries its own quiet caption.
  ui::TextStyle st;
  st.size = 20;
  st.bold = 0.8;
  st.color = ui::mix(pal::woodDark, pal::parchmentDark, 0.25);
  ui::text(cr, {"ステージクリア", "Stage Clear"}, 10, 40, 180, 40, st);
  ui::diamondRule(cr, 30, 170, 92);
  ui::finish(c, "intermission/intermission.png");
}

ui::TextStyle small(double size) {
  ui::TextStyle st;
  st.size = size;
  st.bold = 0.4;
  return st;
}

void bonusPanel() {
  ui::Canvas c = ui::canvas(180, 130);
  cairo_t* cr = c.cr;
  ui::inset(cr, 0.5, 0.5, 179, 129, 8, pal::parchment);
  ui::plate(cr, 14, 4, 152, 25, 8, ui::Tone::Red, 1.5);
  ui::text(cr, {"クリアボーナス", "Clear Bonus"}, 14, 4, 152, 24, ui::labelStyle(ui::Tone::Red, 15));
  // Numbers are drawn right-aligned at x 140 on rows 32, 60 and 88; icons left, units right. English names the life
  // and materials counts beside their icons instead, as the side panel does: "materials" would not fit after its
  // number, which has at most two digits and so begins at x 112 or later.
  const ui::Words units[3] = {{"ライフ", "Life"}, "G", {"資材", "Materials"}};
  for (int i = 0; i < 3; ++i) {
    double y = 32 + 28 * i;
    cairo_rectangle(cr, 6, y + 27, 168, 1);
    ui::fillRgb(cr, pal::parchmentDark, 0.8);
    double cy = y + 14;
    if (i == 0) ui::heartIcon(cr, 20, cy, 20);
    if (i == 1) ui::coinIcon(cr, 20, cy, 19);
    if (i == 2) ui::lumberIcon(cr, 20, cy, 22);
    ui::TextStyle u = small(i == 1 ? 15 : 11);
    u.align = ui::Align::Left;
    const bool named = gen::english() && i != 1;
    if (named) u.size = 12;
    ui::text(cr, units[i], named ? 34 : 143, y + 2, named ? 70 : 36, 24, u);
  }
  ui::finish(c, "intermission/intermission_bonus.png");
}

// The panel that names a slot: a title plate, then "データ [n] に" with a flat box where the game paints the slot
// digit (13 x 19, opaque) at (62, 33). Returns the style of the lines below.
ui::TextStyle slotPanel(cairo_t* cr, const ui::Words& title, ui::Tone tone, pal::Rgb boxEdge) {
  ui::inset(cr, 0.5, 0.5, 179, 129, 8, pal::parchment);
  ui::plate(cr, 14, 4, 152, 25, 8, tone, 1.5);
  ui::text(cr, title, 14, 4, 152, 24, ui::labelStyle(tone, 15));
  ui::roundRect(cr, 57, 29, 23, 27, 5);
  ui::fillRgb(cr, pal::parchment);
  ui::roundRect(cr, 57, 29, 23, 27, 5);
  ui::strokeRgb(cr, boxEdge, 1.5);
  ui::TextStyle st = small(16);
  st.align = ui::Align::Right;
  ui::text(cr, {"データ", "Slot"}, 0, 30, 54, 25, st);
  st.align = ui::Align::Left;
  ui::text(cr, {"に", ""}, 84, 30, 40, 25, st);
  st.align = ui::Align::Centre;
  return st;
}

void savedPanel() {
  ui::Canvas c = ui::canvas(180, 130);
  cairo_t* cr = c.cr;
  ui::TextStyle st = slotPanel(cr, {"セーブ完了", "Saved"}, ui::Tone::Green, pal::goldDark);
  ui::text(cr, {"セーブしました", "The game is saved"}, 0, 62, 180, 26, st);
  ui::text(cr, {"「次へ進む」で次のステージ", "Next: on to the next stage"}, 0, 96, 180, 22,
           ui::hintStyle(ui::Align::Centre));
  ui::finish(c, "intermission/intermission_saved.png");
}

// Shown in the saved panel's place when the file could not be written.
void failedPanel() {
  ui::Canvas c = ui::canvas(180, 130);
  cairo_t* cr = c.cr;
  ui::TextStyle st = slotPanel(cr, {"セーブ失敗", "Not Saved"}, ui::Tone::Red, pal::uiRed);
  st.size = 15;
  st.color = ui::shade(pal::uiRed, 0.73);
  ui::text(cr, {"セーブできませんでした", "The save failed"}, 0, 62, 180, 26, st);
  const ui::TextStyle hint = ui::hintStyle(ui::Align::Centre);
  ui::text(cr, {"前のデータはそのまま残ります", "The slot keeps its old save"}, 0, 90, 180, 18, hint);
  ui::text(cr, {"もう一度データを選んでください", "Please choose a slot again"}, 0, 107, 180, 18, hint);
  ui::finish(c, "intermission/intermission_failed.png");
}

void caption() {
  ui::Canvas c = ui::canvas(390, 80);
  cairo_t* cr = c.cr;
  ui::plate(cr, 4, 14, 382, 52, 14, ui::Tone::Parchment, 2.5);
  ui::TextStyle st;
  st.size = 21;
  st.bold = 0.9;
  ui::text(cr, {"セーブするデータを選んでください", "Choose a slot to save in"}, 4, 14, 382, 51, st);
  ui::finish(c, "intermission/seve_suru.png");
}

void nextButton() {
  const layout::Size b = layout::kSaveNextSize;
  ui::Canvas c = ui::canvas(b.w, b.h);
  cairo_t* cr = c.cr;
  ui::plate(cr, 0, 0, b.w, b.h, 12, ui::Tone::Green, 2.5);
  ui::text(cr, {"次へ進む", "Next"}, 8, 0, 130, 49, ui::labelStyle(ui::Tone::Green, 22));
  cairo_move_to(cr, 136, 15);
  cairo_line_to(cr, 152, 25);
  cairo_line_to(cr, 136, 35);
  cairo_close_path(cr);
  ui::fillRgb(cr, pal::parchment);
  cairo_move_to(cr, 136, 15);
  cairo_line_to(cr, 152, 25);
  cairo_line_to(cr, 136, 35);
  cairo_close_path(cr);
  ui::strokeRgb(cr, pal::ink, 1.6);
  ui::finish(c, "intermission/next_intermission.png");
}

// An evening view of the castle after the battle; the left 30 columns fall off-screen.
void eveningPicture() {
  ui::Canvas c = ui::canvas(290, 600);
  cairo_t* cr = c.cr;
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 420);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.25, 0.27, 0.55);
  cairo_pattern_add_color_stop_rgb(sky, 0.55, 0.93, 0.55, 0.45);
  cairo_pattern_add_color_stop_rgb(sky, 1, 1.0, 0.84, 0.55);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  ui::Rng rng(17);
  for (int i = 0; i < 30; ++i) {
    cairo_arc(cr, rng.range(30, 280), rng.range(5, 160), rng.range(0.6, 1.6), 0, 2 * M_PI);
    ui::fillRgb(cr, pal::white, rng.range(0.4, 0.9));
  }
  cairo_arc(cr, 215, 330, 46, 0, 2 * M_PI);
  ui::fillRgb(cr, pal::rgb(0xFFE6A8), 0.95);
  art::cloud(cr, 90, 210, 26);
  art::cloud(cr, 230, 120, 20);
  art::hills(cr, 290, 390, 14, 1.3, pal::rgb(0x7E9A6A), pal::rgb(0x5B7A52), 460);
  art::castle(cr, 150, 395, 30);
  art::hills(cr, 290, 450, 16, 3.1, pal::rgb(0x6E9A52), pal::rgb(0x4A7A3A), 540);
  art::house(cr, 70, 478, 18, 1);
  art::house(cr, 130, 488, 16, 2);
  art::house(cr, 210, 482, 19, 2);
  for (int i = 0; i < 5; ++i) art::tree(cr, 40 + i * 55 + rng.range(-8, 8), rng.range(505, 525), rng.range(14, 18), rng.next());
  art::hills(cr, 290, 540, 8, 0.4, pal::rgb(0x3F6A34), pal::rgb(0x2E4F28), 600);
  // Warm evening tint, then the wooden edge that meets the save window.
  cairo_rectangle(cr, 0, 0, 290, 600);
  ui::vgrad(cr, 0, 600, pal::rgb(0xF2A65A), pal::rgb(0x3A2040), 0.12);
  cairo_fill(cr);
  cairo_rectangle(cr, 274, 0, 16, 600);
  ui::vgrad(cr, 0, 600, ui::shade(pal::wood, 1.1), pal::woodDark);
  cairo_fill(cr);
  cairo_move_to(cr, 273, 0);
  cairo_line_to(cr, 273, 600);
  ui::strokeRgb(cr, pal::ink, 2);
  cairo_move_to(cr, 278, 0);
  cairo_line_to(cr, 278, 600);
  ui::strokeRgb(cr, pal::gold, 1.5);
  ui::finish(c, "intermission/e.png");
}

} // namespace

void intermission() {
  panel();
  bonusPanel();
  savedPanel();
  failedPanel();
  caption();
  nextButton();
  eveningPicture();
}

} // namespace screens
