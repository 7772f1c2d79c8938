// The battle's added pieces, in the side panel's style: the Menu, help and speed buttons, the small glyphs of the
// counts and refunds, the refund tag, the level badges, the "no" mark of a cell that cannot be built on, the boss's
// life plate, the seconds' unit, and the PAUSE plate.
#include <cmath>
#include <string>

#include "assets/Layout.h"
#include "tools/assetgen/Screens.h"
#include "tools/assetgen/Ui.h"

namespace {
using namespace layout;
}  // namespace

namespace {

ui::TextStyle style(double size, pal::Rgb colour, double bold = 0.5, ui::Align a = ui::Align::Centre) {
  return ui::textStyle(size, colour, bold, a);
}

// Two pale arrow heads, as on ▶▶ and the speed plates.
void arrows(cairo_t* cr, double x0, double cy, double h, pal::Rgb colour) {
  for (double x : {x0, x0 + h * 0.55}) {
    cairo_move_to(cr, x, cy - h / 2);
    cairo_line_to(cr, x + h * 0.55, cy);
    cairo_line_to(cr, x, cy + h / 2);
    cairo_close_path(cr);
    ui::fillRgb(cr, colour);
  }
}

void menuButton() {
  const ScreenBox b = hud::kMenuButton;
  ui::Canvas c = ui::canvas(b.w, b.h);
  cairo_t* cr = c.cr;
  ui::plate(cr, 0, 0, b.w, b.h, 8, ui::Tone::Red, 1.8);
  // Three bars: the menu's mark.
  for (int i = 0; i < 3; ++i) {
    ui::roundRect(cr, 12, 8.5 + 4.5 * i, 14, 2.4, 1.1);
    ui::fillRgb(cr, ui::shade(pal::parchment, 1.05));
  }
  ui::text(cr, {"メニュー", "Menu"}, 30, 1, b.w - 36, b.h - 3, ui::labelStyle(ui::Tone::Red, 15));
  ui::finish(c, "hud/menu_button.png");
}

void helpButton() {
  const ScreenBox b = hud::kHelpButton;
  ui::Canvas c = ui::canvas(b.w, b.h);
  cairo_t* cr = c.cr;
  ui::plate(cr, 0, 0, b.w, b.h, b.w / 2.0, ui::Tone::Blue, 1.8);
  ui::TextStyle st = ui::labelStyle(ui::Tone::Blue, 18);
  st.face = "DejaVu Sans";
  ui::text(cr, "?", 0, 0, b.w, b.h - 1, st);
  ui::finish(c, "hud/help_button.png");
}

// One button a speed, one under the other: the arrows and "×1", "×2", "×3"; above 1× the face is gold.
void speedButtons() {
  const ScreenBox b = hud::kSpeedButton;
  ui::Canvas c = ui::canvas(b.w, b.h * 3);
  cairo_t* cr = c.cr;
  for (int s = 1; s <= 3; ++s) {
    const double y = b.h * (s - 1);
    const ui::Tone tone = s == 1 ? ui::Tone::Wood : ui::Tone::Gold;
    ui::plate(cr, 0, y, b.w, b.h, 7, tone, 1.6);
    arrows(cr, 10, y + b.h / 2.0, 11, s == 1 ? ui::shade(pal::parchment, 1.05) : pal::uiRed);
    ui::TextStyle st = ui::labelStyle(tone, 15);
    st.face = "DejaVu Sans";
    ui::text(cr, "×" + std::to_string(s), 30, y + 1, b.w - 36, b.h - 3, st);
  }
  ui::finish(c, "hud/speed_button.png");
}

// The seconds' unit: drawn by the game only after a number, over the wave box, whose colours it carries so that
// it joins the panel seamlessly.
void waveUnit() {
  const ScreenBox b = hud::kWaveUnit;
  ui::Canvas c = ui::canvas(b.w, b.h);
  cairo_t* cr = c.cr;
  cairo_save(cr);
  cairo_translate(cr, -(b.x - kPanelLeft), -b.y);
  screens::sidePanelBehind(cr);
  cairo_restore(cr);
  ui::TextStyle st = style(11, pal::uiText, 0.45);
  ui::text(cr, {"秒", "s"}, 0, 0, b.w, b.h, st);
  ui::finish(c, "hud/wave_unit.png");
}

// The figures of the next foes' counts and of the refund: 0..9 and "×", each in a cell of its own as wide as its
// step, on the parchment of the tags they are written on (the game lays them side by side).
void figures() {
  const int w = hud::kFigureW, h = hud::kFigureH;
  ui::Canvas c = ui::canvas(w * 11, h);
  cairo_t* cr = c.cr;
  pal::set(cr, pal::parchment);
  cairo_paint(cr);
  // Their flat tops stand 11 px tall.
  ui::TextStyle st = style(15.1, pal::uiText, 0.5);
  st.face = "DejaVu Sans";
  for (int d = 0; d < 10; ++d) ui::text(cr, std::to_string(d), w * d, 0, w, h, st);
  ui::TextStyle times = style(12, pal::uiText, 0.6);
  times.face = "DejaVu Sans";
  ui::text(cr, "×", w * 10, 0, w, h, times);
  ui::finish(c, "hud/figures.png");
}

// The coin and the log pile of the refund tag's rows.
void refundIcons() {
  ui::Canvas c = ui::canvas(2 * hud::kRefundIconW, hud::kRefundRowH);
  cairo_t* cr = c.cr;
  ui::coinIcon(cr, hud::kRefundIconW / 2.0, hud::kRefundRowH / 2.0, 10);
  ui::lumberIcon(cr, hud::kRefundIconW * 1.5, hud::kRefundRowH / 2.0 + 0.5, 11);
  ui::finish(c, "hud/refund_icons.png");
}

// What a removal gives back, beside the selection panel's Remove button: a parchment tag with a point towards the
// panel on its left (the game mirrors it for the other side), one row for gold and one for wood.
void refundTag() {
  ui::Canvas c = ui::canvas(56, 32);
  cairo_t* cr = c.cr;
  cairo_move_to(cr, 0.8, 16);
  cairo_line_to(cr, 7, 9);
  cairo_line_to(cr, 7, 23);
  cairo_close_path(cr);
  ui::fillRgb(cr, pal::woodDark);
  // Plain parchment: the game writes the figures on it.
  ui::roundRect(cr, 5.5, 0.5, 50, 31, 5);
  pal::set(cr, pal::parchment);
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::woodDark, 1.2);
  ui::roundRect(cr, 7.5, 2.5, 46, 27, 4);
  ui::strokeRgb(cr, pal::gold, 1, 0.8);
  ui::finish(c, "hud/refund_tag.png");
}

// Levels 1..99, ten to a row: a dark plate with a gold rim and light figures.
void levelBadges() {
  const int w = hud::kBadgeW, h = hud::kBadgeH;
  ui::Canvas c = ui::canvas(w * 10, h * 10);
  cairo_t* cr = c.cr;
  for (int level = 1; level <= 99; ++level) {
    const double x = w * ((level - 1) % 10), y = h * ((level - 1) / 10);
    const double bw = level < 10 ? 10 : w;
    const double bx = x + (w - bw) / 2;
    ui::roundRect(cr, bx + 0.5, y + 0.5, bw - 1, h - 1, 3);
    ui::vgrad(cr, y, y + h, pal::rgb(0x3D4C7A), pal::rgb(0x1E2640));
    cairo_fill_preserve(cr);
    ui::strokeRgb(cr, pal::gold, 1);
    // A badge's figure, as small as the game's other figures over the fighters (the roster's level, the bars).
    ui::TextStyle st = style(8.5, pal::white, 0.35);
    st.face = "DejaVu Sans";
    st.art = true;
    ui::text(cr, std::to_string(level), bx, y, bw, h, st);
  }
  ui::finish(c, "hud/level_badges.png");
}

// Over a cell where what is being placed cannot stand: a red ring with a bar through it.
void noMark() {
  ui::Canvas c = ui::canvas(32, 32);
  cairo_t* cr = c.cr;
  cairo_arc(cr, 16, 16, 11.5, 0, 2 * M_PI);
  ui::fillRgb(cr, pal::uiRed, 0.22);
  for (int pass = 0; pass < 2; ++pass) {
    const pal::Rgb colour = pass == 0 ? pal::white : pal::rgb(0xD02020);
    const double width = pass == 0 ? 6.5 : 3.6;
    cairo_arc(cr, 16, 16, 11.5, 0, 2 * M_PI);
    ui::strokeRgb(cr, colour, width);
    cairo_move_to(cr, 16 - 8.1, 16 - 8.1);
    cairo_line_to(cr, 16 + 8.1, 16 + 8.1);
    ui::strokeRgb(cr, colour, width);
  }
  ui::finish(c, "hex/hex_no.png");
}

// The boss's life at the board's top edge: one plate a boss, its name at the left and the bar's dark track,
// which the game fills.
void bossPlates() {
  const ScreenBox p = hud::kBossPlate, bar = hud::kBossBar;
  const ui::Words names[2] = {{"黒いウィスプ", "Black Wisp"}, {"黒いゴーレム", "Black Golem"}};
  ui::Canvas c = ui::canvas(p.w, p.h * 2);
  cairo_t* cr = c.cr;
  for (int i = 0; i < 2; ++i) {
    const double y = p.h * i;
    ui::roundRect(cr, 0.5, y + 0.5, p.w - 1, p.h - 1, 5);
    ui::vgrad(cr, y, y + p.h, pal::rgb(0x3A2A36), pal::rgb(0x1C1420));
    cairo_fill_preserve(cr);
    ui::strokeRgb(cr, pal::goldDark, 1.2);
    // A small crown: the boss.
    const double cx = 11, cy = y + 9;
    cairo_move_to(cr, cx - 6, cy + 4);
    cairo_line_to(cr, cx - 6, cy - 3);
    cairo_line_to(cr, cx - 3, cy);
    cairo_line_to(cr, cx, cy - 5);
    cairo_line_to(cr, cx + 3, cy);
    cairo_line_to(cr, cx + 6, cy - 3);
    cairo_line_to(cr, cx + 6, cy + 4);
    cairo_close_path(cr);
    ui::fillRgb(cr, pal::gold);
    ui::TextStyle st = style(11.5, ui::shade(pal::parchment, 1.05), 0.45, ui::Align::Left);
    ui::text(cr, names[i], 20, y, bar.x - p.x - 22, p.h - 1, st);
    ui::roundRect(cr, bar.x - p.x - 1.5, y + bar.y - 1.5, bar.w + 3, bar.h + 3, 2);
    ui::fillRgb(cr, pal::ink);
    ui::roundRect(cr, bar.x - p.x - 1.5, y + bar.y - 1.5, bar.w + 3, bar.h + 3, 2);
    ui::strokeRgb(cr, ui::shade(pal::goldDark, 0.8), 1);
  }
  ui::finish(c, "hud/boss_plate.png");
}

void pausePlate() {
  const ScreenBox p = hud::kPausePlate;
  ui::Canvas c = ui::canvas(p.w, p.h);
  cairo_t* cr = c.cr;
  ui::window(cr, 2, 2, p.w - 6, p.h - 6, 8, 12);
  ui::TextStyle big = ui::labelStyle(ui::Tone::Red, 34);
  big.face = "DejaVu Sans";
  big.color = ui::shade(pal::uiRed, 0.72);
  big.outline = 0;
  big.outlineColor = pal::ink;
  ui::text(cr, "PAUSE", 10, 10, p.w - 20, 50, big);
  ui::TextStyle small = style(13, pal::uiText, 0.45);
  ui::text(cr, {"P かスペースで再開", "P or Space to go on"}, 10, 60, p.w - 20, 28, small);
  ui::finish(c, "hud/pause.png");
}

} // namespace

namespace screens {

void battleExtras() {
  menuButton();
  helpButton();
  speedButtons();
  waveUnit();
  figures();
  refundIcons();
  refundTag();
  levelBadges();
  noMark();
  bossPlates();
  pausePlate();
}

} // namespace screens
