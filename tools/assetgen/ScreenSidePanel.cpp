// The battle's side panel and the small battle-HUD pieces: selection panel, next-wave button,
// wave labels. The game paints its numbers over these; their places are left plain.
#include "assets/Layout.h"
#include "tools/assetgen/Edition.h"
#include "tools/assetgen/Screens.h"
#include "tools/assetgen/Ui.h"

#include <algorithm>
#include <cmath>

namespace {
using namespace layout;
}  // namespace

namespace screens {
namespace {

using pal::Rgb;

ui::TextStyle smallText(double size, ui::Align a = ui::Align::Centre) {
  ui::TextStyle st;
  st.size = size;
  st.bold = 0.45;
  st.align = a;
  return st;
}

// The next-wave button's face, `size` across, centred at (cx, cy): a gold ring round a red disc with the
// fast-forward mark (call the next wave now).
void nextWaveMark(cairo_t* cr, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx - size / 2, cy - size / 2);
  cairo_scale(cr, size / 32, size / 32);
  cairo_arc(cr, 16, 16, 15.2, 0, 2 * M_PI);
  ui::fillRgb(cr, pal::ink);
  cairo_arc(cr, 16, 16, 13.8, 0, 2 * M_PI);
  ui::vgrad(cr, 2, 30, ui::shade(pal::gold, 1.25), pal::goldDark);
  cairo_fill(cr);
  cairo_arc(cr, 16, 16, 11, 0, 2 * M_PI);
  ui::vgrad(cr, 5, 27, ui::shade(pal::uiRed, 1.2), ui::shade(pal::uiRed, 0.8));
  cairo_fill(cr);
  for (double x0 : {9.0, 16.0}) {
    cairo_move_to(cr, x0, 10);
    cairo_line_to(cr, x0 + 7.5, 16);
    cairo_line_to(cr, x0, 22);
    cairo_close_path(cr);
    ui::fillRgb(cr, pal::parchment);
  }
  cairo_arc(cr, 16, 16, 11, M_PI * 1.1, M_PI * 1.7);
  ui::strokeRgb(cr, pal::white, 1.5, 0.5);
  cairo_restore(cr);
}

// Panel-local x = screen x - 608.
void panelFrame() {
  ui::Canvas c = ui::canvas(192, 600);
  cairo_t* cr = c.cr;
  sidePanelFrameOnly(cr);

  // Heading.
  ui::plate(cr, 34, 4, 124, 22, 7, ui::Tone::Red, 1.5);
  ui::text(cr, {"村の状況", "Village"}, 34, 4, 124, 21, ui::labelStyle(ui::Tone::Red, 13));

  // Life, gold and materials: digits are painted right-aligned at x 165 on rows 30, 58 and 86.
  ui::inset(cr, 8, 28, 176, 92, 6, pal::parchment);
  const ui::Words names[3] = {{"ライフ", "Life"}, {"資金", "Gold"}, {"資材", "Materials"}};
  for (int i = 0; i < 3; ++i) {
    double y = 30 + 28 * i, cy = y + 14;
    if (i > 0) {
      cairo_rectangle(cr, 12, y, 168, 1);
      ui::fillRgb(cr, pal::parchmentDark);
    }
    if (i == 0) ui::heartIcon(cr, 20, cy, 16);
    if (i == 1) ui::coinIcon(cr, 20, cy, 16);
    if (i == 2) ui::lumberIcon(cr, 20, cy, 18);
    // The longest name ends well before a five-digit count of materials, which begins at x 95.
    ui::text(cr, names[i], 29, y + 1, 62, 26, smallText(i == 0 ? 11 : 13, ui::Align::Left));
  }

  // The Menu and "?" buttons are pictures of their own, drawn by the game in the row below the numbers; under
  // them, the two inputs a new player would not guess.
  const ui::TextStyle hint = ui::hintStyle();
  ui::text(cr, {"右クリック：メニュー・取り消し", "Right click: menu, cancel"}, 14, 155, 170, 16, hint);
  ui::text(cr, {"P・スペース：一時停止", "P, Space: pause    F1: help"}, 14, 171, 170, 16, hint);

  // Placement: picture at (50, 195), bar, level, and the price lines at y 268 and 287.
  ui::inset(cr, 8, 188, 176, 122, 6);
  ui::TextStyle tag = smallText(13);
  ui::verticalText(cr, {"配置", "Place"}, 10, 200, 30, 22, tag);
  cairo_rectangle(cr, 12, 264, 168, 1);
  ui::fillRgb(cr, ui::shade(pal::parchmentDark, 0.85));
  // The English word for materials is long: both lines start further left, so that it ends before the dashes a
  // fighter shows in its line (x 120).
  const double iconX = gen::english() ? 51 : 58;
  ui::coinIcon(cr, iconX, 277, 14);
  ui::text(cr, {"資金", "Gold"}, iconX + 10, 268, 58, 18, smallText(12, ui::Align::Left));
  ui::lumberIcon(cr, iconX, 296, 15);
  ui::text(cr, {"資材", "Materials"}, iconX + 10, 287, 58, 18, smallText(12, ui::Align::Left));

  // Waves: the counter at y 345 and the seconds at y 383 (the unit after them is the game's, drawn only with
  // them), their words to their left; the speed button (the game's) at the bottom left, ▶▶ at (146, 399).
  ui::inset(cr, 8, 314, 176, 120, 6);
  ui::text(cr, {"ウェーブ", "Wave"}, 12, 345, 76, 20, smallText(12, ui::Align::Left));
  ui::text(cr, {"次の波まで", "Next wave"}, 12, 383, 80, 18, smallText(11, ui::Align::Left));
  cairo_rectangle(cr, 14, 369, 164, 1);
  ui::fillRgb(cr, ui::shade(pal::parchmentDark, 0.85));
  cairo_arc(cr, 162, 415, 18, 0, 2 * M_PI);
  ui::fillRgb(cr, ui::shade(pal::parchmentDark, 0.8));

  // Grid switch at (72, 440). The time-attack clock is written at (60..150, 470) in light green, so its place is a
  // dark plate; in the other modes it stays empty, so the plate is a finished piece of its own: bevelled, riveted,
  // with a faint gold rule through it that the clock's bright figures read over, its diamonds at the ends.
  ui::text(cr, {"表示", "View"}, 12, 440, 56, 24, smallText(12));
  ui::roundRect(cr, 8, 467, 176, 24, 6);
  ui::vgrad(cr, 467, 491, pal::rgb(0x3A2A1E), pal::rgb(0x22170F));
  cairo_fill(cr);
  cairo_move_to(cr, 14, 468.5);
  cairo_line_to(cr, 178, 468.5);
  ui::strokeRgb(cr, pal::ink, 1, 0.6);
  cairo_move_to(cr, 14, 489.5);
  cairo_line_to(cr, 178, 489.5);
  ui::strokeRgb(cr, ui::shade(pal::woodDark, 1.6), 1, 0.6);
  ui::roundRect(cr, 8, 467, 176, 24, 6);
  ui::strokeRgb(cr, pal::goldDark, 1.4);
  for (double x : {17.0, 175.0}) {
    cairo_arc(cr, x, 479, 3, 0, 2 * M_PI);
    ui::vgrad(cr, 476, 482, ui::shade(pal::gold, 1.2), pal::goldDark);
    cairo_fill_preserve(cr);
    ui::strokeRgb(cr, pal::ink, 0.8);
  }
  cairo_move_to(cr, 32, 479);
  cairo_line_to(cr, 160, 479);
  ui::strokeRgb(cr, pal::goldDark, 1.2, 0.5);
  for (double x : {28.0, 164.0}) {
    cairo_move_to(cr, x, 475);
    cairo_line_to(cr, x + 4, 479);
    cairo_line_to(cr, x, 483);
    cairo_line_to(cr, x - 4, 479);
    cairo_close_path(cr);
    ui::fillRgb(cr, pal::goldDark, 0.8);
  }

  // Next foes: six tags from (28, 495) on a 14-px pitch, the heading down their left side.
  ui::inset(cr, 8, 493, 176, 86, 6);
  ui::TextStyle foes = smallText(12);
  ui::verticalText(cr, {"次の敵", "Next foes"}, 9, 503, 18, 22, foes);
  ui::finish(c, "life_botan_dodai.png");
}

void selectionBase() {
  ui::Canvas c = ui::canvas(layout::kSelectionPanel.w, layout::kSelectionPanel.h);
  cairo_t* cr = c.cr;
  ui::window(cr, 0, 0, 93, 113, 4, 7);
  // Level digits and their word go at +23..+78, y +7..+25.
  cairo_move_to(cr, 13, 9);
  for (int i = 1; i <= 10; ++i) {
    double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 3.2 : 7;
    cairo_line_to(cr, 13 + std::cos(a) * r, 16 + std::sin(a) * r);
  }
  cairo_close_path(cr);
  ui::fillRgb(cr, pal::gold);
  cairo_move_to(cr, 13, 9);
  for (int i = 1; i <= 10; ++i) {
    double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 3.2 : 7;
    cairo_line_to(cr, 13 + std::cos(a) * r, 16 + std::sin(a) * r);
  }
  cairo_close_path(cr);
  ui::strokeRgb(cr, pal::ink, 1.2);
  ui::finish(c, "char_botan_dodai.png");
}

void levelUpButton() {
  ui::Canvas c = ui::canvas(layout::kLevelUpButton.w, layout::kLevelUpButton.h);
  cairo_t* cr = c.cr;
  ui::plate(cr, 0, 0, 77, 50, 8, ui::Tone::Green, 1.8);
  ui::text(cr, {"レベルアップ", "Level Up"}, 0, 3, 77, 20, ui::labelStyle(ui::Tone::Green, 12));
  // The price is painted over this strip (y 27..45).
  ui::roundRect(cr, 6, 25, 65, 21, 4);
  ui::fillRgb(cr, pal::parchment);
  ui::roundRect(cr, 6, 25, 65, 21, 4);
  ui::strokeRgb(cr, ui::shade(pal::uiGreen, 0.6), 1.2);
  ui::finish(c, "char_botan_lv.png");
}

void withdrawButton() {
  ui::Canvas c = ui::canvas(layout::kWithdrawButton.w, layout::kWithdrawButton.h);
  ui::button(c.cr, 0, 0, 77, 25, {"撤去", "Remove"}, ui::Tone::Red, 14, 6);
  ui::finish(c, "char_botan_sell.png");
}

void nextWaveButton() {
  ui::Canvas c = ui::canvas(32, 32);
  nextWaveMark(c.cr, 16, 16, 32);
  ui::finish(c, "next.png");
}

struct WaveTag {
  ui::Words name;
  Rgb color;
};

void waveTags() {
  // The colour in words in both editions, as the story teaches the monsters by their colours.
  const WaveTag tags[18] = {
      {{"青スライム", "Blue Slime"}, pal::slimeBlue},     {{"橙スライム", "Orange Slime"}, pal::slimeOrange},
      {{"緑スライム", "Green Slime"}, pal::slimeGreen},   {{"黄スライム", "Yellow Slime"}, pal::slimeYellow},
      {{"白スライム", "White Slime"}, pal::slimeWhite},   {{"黄ゴーレム", "Yellow Golem"}, pal::golemYellow},
      {{"赤ゴーレム", "Red Golem"}, pal::golemRed},       {{"青ゴーレム", "Blue Golem"}, pal::golemBlue},
      {{"大ゴーレム", "Big Golem"}, pal::golemBig},       {{"黒い鳥", "Black Bird"}, pal::birdBlack},
      {{"紫の鳥", "Purple Bird"}, pal::birdPurple},       {{"赤い鳥", "Red Bird"}, pal::birdRed},
      {{"黄ウィスプ", "Yellow Wisp"}, pal::wispYellow},   {{"緑ウィスプ", "Green Wisp"}, pal::wispGreen},
      {{"青ウィスプ", "Blue Wisp"}, pal::wispBlue},       {{"キョウカ", "Kyouka"}, pal::hairKyouka},
      {{"？ 魔物", "? Monster"}, pal::rock},              {{"？ 強敵", "? Strong foe"}, pal::uiRed},
  };
  const int w = kWaveTagSize.w, h = kWaveTagSize.h;
  ui::Canvas c = ui::canvas(w, h * 18);
  cairo_t* cr = c.cr;
  for (int i = 0; i < 18; ++i) {
    // The last row stays clear: a gap to the next tag.
    double y = h * i;
    ui::roundRect(cr, 0.5, y + 0.5, w - 1, h - 2, 3.5);
    ui::fillRgb(cr, pal::parchment);
    ui::roundRect(cr, 0.5, y + 0.5, w - 1, h - 2, 3.5);
    ui::strokeRgb(cr, pal::woodDark, 1);
    ui::roundRect(cr, 2.5, y + 2.5, 9, h - 6, 2.5);
    ui::fillRgb(cr, tags[i].color);
    ui::roundRect(cr, 2.5, y + 2.5, 9, h - 6, 2.5);
    ui::strokeRgb(cr, pal::ink, 0.8);
    // The count goes in the right end, from kTagCountRight leftwards.
    ui::TextStyle st;
    st.face = "IPAPGothic";
    st.size = 11;
    st.bold = 0.35;
    st.align = ui::Align::Left;
    // Inside the plate: a descender would touch the next tag.
    cairo_save(cr);
    cairo_rectangle(cr, 0, y, w, h - 1);
    cairo_clip(cr);
    ui::text(cr, tags[i].name, 15, y - 0.5, w - 15 - 40, h - 1, st);
    cairo_restore(cr);
  }
  ui::finish(c, "tugi_teki.png");
}

} // namespace

// The panel's frame, opaque everywhere: queued monsters wait behind it.
void sidePanelFrameOnly(cairo_t* cr) {
  cairo_set_source_rgb(cr, pal::woodDark.r, pal::woodDark.g, pal::woodDark.b);
  cairo_paint(cr);
  ui::window(cr, 0, 0, 192, 600, 6, 6);
}

void sidePanelBehind(cairo_t* cr) {
  sidePanelFrameOnly(cr);
  ui::inset(cr, 8, 314, 176, 120, 6);
}

void sidePanel() {
  panelFrame();
  selectionBase();
  levelUpButton();
  withdrawButton();
  nextWaveButton();
  waveTags();
}

} // namespace screens
