// The pictures of the reading and speed additions: the story's backlog panel and its "AUTO" mark, drawn in the text
// window's style, and the battle's "×2"/"×3" plates, drawn in the side panel's.
#include "assets/Layout.h"
#include <cmath>
#include <string>

#include "tools/assetgen/Screens.h"
#include "tools/assetgen/StoryFrame.h"
#include "tools/assetgen/Ui.h"

namespace {

constexpr pal::Rgb kNameColour = pal::rgb(0xDCC8FF);  // the name box's text colour in the game

// 760 × 580 at (20, 10): a title plate as the window's name plate, rows from y 66 of the picture, and a bottom
// strip from y 532 with the keys and, at its right, the game's scroll marks.
void backlogPanel() {
  ui::Canvas c = ui::canvas(760, 580);
  cairo_t* cr = c.cr;
  storyframe::textPanel(cr, 0, 46, 760, 534);
  // The strip under the rows.
  cairo_move_to(cr, 24, 533.5);
  cairo_line_to(cr, 736, 533.5);
  ui::strokeRgb(cr, pal::gold, 1, 0.45);
  ui::TextStyle hint;
  hint.size = 13;
  hint.color = pal::rgb(0xC8C0E0);
  hint.bold = 0.3;
  hint.align = ui::Align::Left;
  ui::text(cr,
           {"ホイール・PageUp / PageDown：さかのぼる・もどる　　右クリック：閉じる",
            "Wheel, Page Up / Page Down: back and forth      Right click: close"},
           30, 538, 660, 24, hint);
  storyframe::namePlate(cr);
  ui::TextStyle title;
  title.face = "IPAPGothic";
  title.size = 21;
  title.color = kNameColour;
  title.bold = 0.4;
  title.align = ui::Align::Left;
  ui::text(cr, {"これまでの会話", "The story so far"}, 22, 2, 270, 48, title);
  ui::finish(c, "event/backlog.png");
}

// 64 × 24, a tab on the text window's top edge at its right, in the name plate's colours.
void autoMark() {
  ui::Canvas c = ui::canvas(64, 24);
  cairo_t* cr = c.cr;
  ui::roundRect(cr, 1.5, 1.5, 61, 21, 6);
  ui::vgrad(cr, 1, 23, pal::rgb(0x4A3A6E), pal::rgb(0x2A2046), 0.95);
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::woodDark, 2);
  ui::roundRect(cr, 4, 4, 56, 16, 4);
  ui::strokeRgb(cr, pal::gold, 1.2);
  // A small play mark before the word.
  cairo_move_to(cr, 11, 7.5);
  cairo_line_to(cr, 17, 12);
  cairo_line_to(cr, 11, 16.5);
  cairo_close_path(cr);
  ui::vgrad(cr, 7, 17, ui::shade(pal::gold, 1.4), pal::gold);
  cairo_fill(cr);
  // Capitals 11 px tall.
  ui::TextStyle word;
  word.size = 15;
  word.color = ui::shade(pal::gold, 1.35);
  word.bold = 0.5;
  ui::text(cr, "AUTO", 18, 2, 42, 20, word);
  ui::finish(c, "event/auto.png");
}

// 64 × 26: the red of the next-wave button, its two pale arrows, and the speed.
void speedPlate(int speed) {
  ui::Canvas c = ui::canvas(layout::kSpeedPlateSize.w, layout::kSpeedPlateSize.h);
  cairo_t* cr = c.cr;
  ui::plate(cr, 0, 0, layout::kSpeedPlateSize.w, layout::kSpeedPlateSize.h, 7, ui::Tone::Red, 1.5);
  for (double x0 : {8.0, 15.0}) {
    cairo_move_to(cr, x0, 7);
    cairo_line_to(cr, x0 + 7, 13);
    cairo_line_to(cr, x0, 19);
    cairo_close_path(cr);
    ui::fillRgb(cr, pal::parchment);
  }
  ui::text(cr, "×" + std::to_string(speed), 24, 1, 36, 24, ui::labelStyle(ui::Tone::Red, 16));
  ui::finish(c, "speed_x" + std::to_string(speed) + ".png");
}

} // namespace

namespace screens {

void reading() {
  backlogPanel();
  autoMark();
  for (int speed = 2; speed <= layout::kFastestSpeed; ++speed) speedPlate(speed);
}

} // namespace screens
