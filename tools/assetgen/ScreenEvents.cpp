// Stage banners, the game-over screen, the save/load frame with its slot buttons, and the black sheet.
#include "assets/Layout.h"
#include "tools/assetgen/ScreenArt.h"
#include "tools/assetgen/Screens.h"
#include "tools/assetgen/Ui.h"

#include <cmath>
#include <string>

namespace screens {
namespace {

using namespace layout;

using pal::Rgb;

// A wide ribbon with folded tails across the banner picture.
void ribbon(cairo_t* cr, double x, double y, double w, double h, Rgb color) {
  // With the banner's numbers (x 20, y 200, w 640, h 130) the left tail spans x 20 to 100 and the
  // right one 660 back to 580. Both hang 16 lower than the band.
  double fold = 16, tw = 80;
  // Traces one swallowtail end without painting it. o is the outer edge and d the direction
  // inwards, so one set of points serves both sides; the notch is cut 26 in from o at half height.
  auto tail = [&](bool right) {
    double o = right ? x + w : x, d = right ? -1 : 1;
    cairo_move_to(cr, o + d * tw, y + fold);
    cairo_line_to(cr, o, y + fold);
    cairo_line_to(cr, o + d * 26, y + fold + h / 2);
    cairo_line_to(cr, o, y + fold + h);
    cairo_line_to(cr, o + d * tw, y + fold + h);
    cairo_close_path(cr);
  };
  for (bool right : {false, true}) {
    tail(right);
    ui::fillRgb(cr, ui::shade(color, 0.7));
    // The path is built a second time for the outline. Shapes that reuse a single path instead
    // fill it with cairo_fill_preserve.
    tail(right);
    ui::strokeRgb(cr, pal::ink, 3);
    // The fold where the tail tucks under the band.
    double fx = right ? x + w - tw : x + tw, d = right ? 1 : -1;
    // On the banner's left side the corners are (100, 330), (100, 346) and (130, 330), which
    // closes the step between the band's lower edge and the tail's, 16 below it.
    cairo_move_to(cr, fx, y + h);
    cairo_line_to(cr, fx, y + h + fold);
    cairo_line_to(cr, fx - d * 30, y + h);
    cairo_close_path(cr);
    ui::fillRgb(cr, ui::shade(color, 0.45));
  }
  // The band overlaps each tail by 30: for x 20 and w 640 it covers 70 to 610. It must be painted
  // after the tails, because it hides their inner edges at 100 and 580.
  double bx = x + tw - 30, bw = w - 2 * (tw - 30);
  cairo_rectangle(cr, bx, y, bw, h);
  ui::vgrad(cr, y, y + h, ui::shade(color, 1.2), ui::shade(color, 0.85));
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 3);
  for (double ly : {y + 8, y + h - 8}) {
    cairo_move_to(cr, bx + 6, ly);
    cairo_line_to(cr, bx + bw - 6, ly);
  }
  ui::strokeRgb(cr, pal::gold, 3);
}

// Paints from back to front: laurel or swords, then the shield, then the house. Sizes scale with
// s. top is a reference line and not the highest painted point: with top 40 and s 92 the sword
// tips reach up to about y 20.
void shieldEmblem(cairo_t* cr, double cx, double top, double s, bool laurel) {
  if (laurel) {
    for (int side = -1; side <= 1; side += 2)
      for (int i = 0; i < 6; ++i) {
        // Angles grow clockwise on screen, so pi/2 is straight down. Each side climbs from 0.35 to
        // 2.15 radians away from there, which leaves the wreath open at the top.
        double a = M_PI / 2 + side * (0.35 + i * 0.36);
        double lx = cx + std::cos(a) * s * 1.05, ly = top + s * 0.75 + std::sin(a) * s * 0.95;
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, a + side * M_PI / 2);
        cairo_scale(cr, 1, 0.45);
        cairo_arc(cr, 0, 0, s * 0.22, 0, 2 * M_PI);
        // Restoring before painting keeps the flattened ellipse in the path but drops the scale,
        // so the outline stays equally thick all round. cairo_restore does not discard the path.
        cairo_restore(cr);
        ui::fillRgb(cr, pal::uiGreen);
        cairo_save(cr);
        cairo_translate(cr, lx, ly);
        cairo_rotate(cr, a + side * M_PI / 2);
        cairo_scale(cr, 1, 0.45);
        cairo_arc(cr, 0, 0, s * 0.22, 0, 2 * M_PI);
        cairo_restore(cr);
        ui::strokeRgb(cr, pal::ink, 2);
      }
  } else {
    // Two crossed swords behind the shield.
    for (int side = -1; side <= 1; side += 2) {
      cairo_save(cr);
      // The origin moves to the crossing point, so both swords are the same upright drawing turned
      // 0.75 radian either way. The blade reaches 1.25 s above that point, and guard and grip lie
      // below it.
      cairo_translate(cr, cx, top + s * 0.7);
      cairo_rotate(cr, side * 0.75);
      cairo_rectangle(cr, -5, -s * 1.25, 10, s * 2.0);
      ui::vgrad(cr, -s, s, pal::white, pal::rock);
      cairo_fill_preserve(cr);
      ui::strokeRgb(cr, pal::ink, 2.5);
      ui::roundRect(cr, -18, s * 0.72, 36, 9, 4);
      ui::fillRgb(cr, pal::gold);
      ui::roundRect(cr, -18, s * 0.72, 36, 9, 4);
      ui::strokeRgb(cr, pal::ink, 2.5);
      ui::roundRect(cr, -5, s * 0.8, 10, 26, 4);
      ui::fillRgb(cr, pal::woodDark);
      cairo_restore(cr);
    }
  }
  // Traces the shield at scale k. The (1 - k) term lowers the smaller copy so that a gold rim
  // shows above it too: at k 0.78 it starts 0.132 s lower and ends 0.154 s higher than the full
  // shield.
  auto shieldPath = [&](double k) {
    double w = s * 0.8 * k, h = s * 1.3 * k, t = top + s * 0.12 + (1 - k) * s * 0.6;
    cairo_move_to(cr, cx - w, t);
    cairo_curve_to(cr, cx - w * 0.4, t + 8 * k, cx + w * 0.4, t + 8 * k, cx + w, t);
    cairo_curve_to(cr, cx + w, t + h * 0.55, cx + w * 0.5, t + h * 0.85, cx, t + h);
    cairo_curve_to(cr, cx - w * 0.5, t + h * 0.85, cx - w, t + h * 0.55, cx - w, t);
    cairo_close_path(cr);
  };
  shieldPath(1);
  ui::vgrad(cr, top, top + s * 1.4, ui::shade(pal::gold, 1.2), pal::goldDark);
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 3);
  shieldPath(0.78);
  ui::vgrad(cr, top, top + s * 1.4, ui::shade(pal::uiBlue, 1.15), ui::shade(pal::uiBlue, 0.75));
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 2);
  // A small house: what the shield protects.
  double hx = cx, hy = top + s * 0.95;
  cairo_move_to(cr, hx - s * 0.3, hy);
  cairo_line_to(cr, hx - s * 0.3, hy - s * 0.28);
  cairo_line_to(cr, hx, hy - s * 0.52);
  cairo_line_to(cr, hx + s * 0.3, hy - s * 0.28);
  cairo_line_to(cr, hx + s * 0.3, hy);
  cairo_close_path(cr);
  ui::fillRgb(cr, pal::parchment);
  cairo_rectangle(cr, hx - s * 0.07, hy - s * 0.17, s * 0.14, s * 0.17);
  ui::fillRgb(cr, pal::woodDark);
}

// clear picks the whole look: laurel, gold glow and blue ribbon when true; crossed swords, white
// glow and red ribbon when false.
void banner(const ui::Words& word, const ui::Words& sub, bool clear, const char* path) {
  ui::Canvas c = ui::canvas(680, 500);
  cairo_t* cr = c.cr;
  // Soft light behind everything so the banner reads over any part of the battle.
  // Elliptical, and faded out before the picture's edges so no seam shows while it slides.
  cairo_save(cr);
  cairo_translate(cr, 340, 250);
  // The stretch turns the glow's radius of 244 into about 337 across, just inside the half width
  // of 340, while 244 down stays inside 250. The arc of 246 cuts where the gradient is already
  // fully transparent.
  cairo_scale(cr, 1.38, 1.0);
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 30, 0, 0, 244);
  Rgb gl = clear ? pal::gold : pal::white;
  cairo_pattern_add_color_stop_rgba(glow, 0, gl.r, gl.g, gl.b, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 1, gl.r, gl.g, gl.b, 0.0);
  cairo_set_source(cr, glow);
  cairo_arc(cr, 0, 0, 246, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_restore(cr);
  shieldEmblem(cr, 340, 40, 92, clear);
  ribbon(cr, 20, 200, 640, 130, clear ? pal::uiBlue : pal::uiRed);
  ui::TextStyle st;
  st.size = 96;
  st.color = clear ? ui::shade(pal::gold, 1.15) : pal::parchment;
  st.outline = 5;
  st.bold = 2;
  ui::text(cr, word, 60, 203, 560, 124, st);
  // The line below on a parchment plaque.
  ui::plate(cr, 150, 372, 380, 54, 14, ui::Tone::Parchment, 2.5);
  ui::TextStyle ss;
  ss.size = 26;
  ss.bold = 1;
  ui::text(cr, sub, 150, 372, 380, 53, ss);
  ui::finish(c, path);
}

// x and y are the upper-left corner of a card whose size is fixed at 320 by 320. The click areas
// in Layout.h have to keep that size, since just their first corner is passed in.
void bigChoice(cairo_t* cr, double x, double y, const ui::Words& label, const ui::Words& hint, bool retry) {
  ui::window(cr, x, y, 320, 320, 12, 18);
  double cx = x + 160, cy = y + 130;
  cairo_arc(cr, cx, cy, 86, 0, 2 * M_PI);
  ui::vgrad(cr, cy - 86, cy + 86, ui::shade(pal::parchmentDark, 1.05), ui::shade(pal::parchmentDark, 0.85));
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::goldDark, 3);
  if (retry) {
    // A circular arrow: try the stage again.
    cairo_arc(cr, cx, cy, 52, -M_PI * 0.35, M_PI * 1.45);
    // The ink stroke of 22 under the green one of 14 leaves a dark rim 4 wide on both sides of the
    // ring.
    ui::strokeRgb(cr, pal::ink, 22);
    cairo_arc(cr, cx, cy, 52, -M_PI * 0.35, M_PI * 1.45);
    ui::strokeRgb(cr, pal::uiGreen, 14);
    // The head sits at the arc's starting angle and points left, against the direction in which
    // the arc is traced, so the arrow turns anticlockwise. The arc covers 1.8 pi and leaves a gap
    // in front of the tip.
    double a = -M_PI * 0.35, ax = cx + std::cos(a) * 52, ay = cy + std::sin(a) * 52;
    cairo_move_to(cr, ax - 26, ay - 12);
    cairo_line_to(cr, ax + 18, ay - 22);
    cairo_line_to(cr, ax + 6, ay + 24);
    cairo_close_path(cr);
    ui::fillRgb(cr, pal::uiGreen);
    cairo_move_to(cr, ax - 26, ay - 12);
    cairo_line_to(cr, ax + 18, ay - 22);
    cairo_line_to(cr, ax + 6, ay + 24);
    cairo_close_path(cr);
    ui::strokeRgb(cr, pal::ink, 3);
  } else {
    // A castle gate: back to the title.
    cairo_rectangle(cr, cx - 54, cy - 30, 108, 78);
    ui::vgrad(cr, cy - 30, cy + 48, pal::parchment, pal::parchmentDark);
    cairo_fill_preserve(cr);
    ui::strokeRgb(cr, pal::ink, 3);
    for (int i = 0; i < 5; ++i) {
      // Five merlons of 12 at a pitch of 24 fill the wall exactly: 4 * 24 + 12 = 108.
      cairo_rectangle(cr, cx - 54 + i * 24, cy - 44, 12, 14);
      ui::fillRgb(cr, pal::parchment);
      cairo_rectangle(cr, cx - 54 + i * 24, cy - 44, 12, 14);
      ui::strokeRgb(cr, pal::ink, 2.5);
    }
    cairo_move_to(cr, cx - 22, cy + 48);
    cairo_line_to(cr, cx - 22, cy + 10);
    // cairo_arc raises an end angle that is below the start by full turns, so pi to 0 sweeps over
    // the top and forms the arch. It also adds the line from the current point to the arc's start.
    cairo_arc(cr, cx, cy + 10, 22, M_PI, 0);
    cairo_line_to(cr, cx + 22, cy + 48);
    cairo_close_path(cr);
    ui::fillRgb(cr, pal::woodDark);
    cairo_move_to(cr, cx - 12, cy - 44);
    cairo_line_to(cr, cx - 12, cy - 74);
    ui::strokeRgb(cr, pal::ink, 2.5);
    cairo_move_to(cr, cx - 12, cy - 74);
    cairo_line_to(cr, cx + 16, cy - 66);
    cairo_line_to(cr, cx - 12, cy - 58);
    cairo_close_path(cr);
    ui::fillRgb(cr, pal::uiBlue);
  }
  ui::button(cr, x + 40, y + 236, 240, 56, label, retry ? ui::Tone::Green : ui::Tone::Wood, 28, 12);
  // The hint fills the strip from y + 218 to y + 236, between the disc's lower edge at y + 216 and
  // the button.
  ui::text(cr, hint, x + 20, y + 218, 280, 18, ui::hintStyle(ui::Align::Centre, 14));
}

void gameOver() {
  ui::Canvas c = ui::canvas(800, 600);
  cairo_t* cr = c.cr;
  // Dusk over a burning sky: the village has fallen.
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 600);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.16, 0.08, 0.14);
  cairo_pattern_add_color_stop_rgb(sky, 0.45, 0.45, 0.14, 0.12);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.12, 0.06, 0.06);
  cairo_set_source(cr, sky);
  cairo_paint(cr);
  cairo_pattern_destroy(sky);
  // One generator feeds first the skyline and then the sparks, so an extra draw in the skyline
  // also moves the sparks.
  ui::Rng rng(9);
  cairo_move_to(cr, 0, 260);
  // Points come every 20 pixels, and the first two of each 160 (x 0 and 20, 160 and 180, and so
  // on) stand 24 higher, which gives the jagged edge its regular raised blocks.
  for (int x = 0; x <= 800; x += 20) cairo_line_to(cr, x, 236 + rng.range(-10, 10) + (x % 160 < 40 ? -24 : 0));
  cairo_line_to(cr, 800, 600);
  cairo_line_to(cr, 0, 600);
  cairo_close_path(cr);
  ui::fillRgb(cr, pal::rgb(0x1E1216));
  for (int i = 0; i < 40; ++i) {
    cairo_arc(cr, rng.range(0, 800), rng.range(0, 240), rng.range(0.8, 2.2), 0, 2 * M_PI);
    ui::fillRgb(cr, pal::gold, rng.range(0.3, 0.8));
  }
  ui::TextStyle st;
  st.face = "IPAPGothic";
  st.size = 92;
  // Lighter than the buttons' red, to stand 4.5:1 off its dark rim.
  st.color = ui::shade(pal::uiRed, 1.15);
  st.outline = 5;
  st.bold = 2;
  ui::text(cr, "GAME OVER", 0, 38, 800, 120, st);
  ui::TextStyle sub;
  sub.size = 28;
  sub.color = pal::parchment;
  sub.outline = 2.5;
  sub.bold = 1;
  ui::text(cr, {"村は魔物の手に落ちた……", "The village has fallen to the monsters…"}, 0, 168, 800, 50, sub);
  // Each square is its click area.
  bigChoice(cr, layout::kRetryArea.x1, layout::kRetryArea.y1, {"リトライ", "Retry"},
            {"このステージを最初から", "Play this stage again from the start"}, true);
  bigChoice(cr, layout::kGameOverTitleArea.x1, layout::kGameOverTitleArea.y1, {"タイトルへ", "To the Title"},
            {"タイトル画面にもどる", "Back to the title screen"}, false);
  ui::finish(c, "event/gameover.png");
}

void slotFrame() {
  const layout::Size w = layout::kSlotWindow;
  ui::Canvas c = ui::canvas(w.w, w.h);
  ui::window(c.cr, 0, 0, w.w, w.h, 11, 16);
  // Small rules between the slots keep the list tidy: halfway between one button's bottom and the next one's top.
  for (int k = 1; k < layout::kSaveSlots; ++k) {
    // The k-th button, counted from 0, starts at the first one's y plus kSlotStep * k, and half a
    // gap above that is the middle. With a step of 75 and a height of 60, say, the rule goes 7.5
    // above the next button. Dividing by 2.0 keeps that half.
    const int gap = layout::kSlotStep - layout::kSlotButton.h;
    const double y = layout::kFirstSlotButton.y + layout::kSlotStep * k - gap / 2.0;
    ui::diamondRule(c.cr, 40, w.w - 40, y - 5);
  }
  ui::finish(c, "savedata_mado.png");
}

// The slot's number on a gold medallion, and at its right a dark inset where the game writes what the slot holds.
void slotButton(int n) {
  const layout::Size b = layout::kSlotButton;
  ui::Canvas c = ui::canvas(b.w, b.h);
  cairo_t* cr = c.cr;
  ui::plate(cr, 0, 0, b.w, b.h, 12, ui::Tone::Wood, 2.5);
  // Centre 30 and radius 19 give a disc from 11 to 49; the gradient's ends and the number's 38 by
  // 38 box repeat those bounds and must move with it.
  cairo_arc(cr, 30, 30, 19, 0, 2 * M_PI);
  ui::vgrad(cr, 11, 49, ui::shade(pal::gold, 1.2), pal::goldDark);
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 2);
  ui::TextStyle num;
  num.size = 24;
  num.bold = 1.2;
  num.color = pal::uiText;
  ui::text(cr, std::to_string(n), 11, 11, 38, 38, num);
  // Pulled in by half a pixel on each side, so the outline of width 1 ends exactly at the inset's
  // edge.
  ui::roundRect(cr, kSlotInsetX + 0.5, kSlotInsetY + 0.5, kSlotInsetW - 1, kSlotInsetH - 1, 7);
  ui::vgrad(cr, kSlotInsetY, kSlotInsetY + kSlotInsetH, ui::shade(pal::ink, 0.8), ui::shade(pal::woodDark, 0.7),
            0.92);
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, ui::shade(pal::gold, 0.8), 1, 0.7);
  ui::finish(c, "savedata" + std::to_string(n) + "botan.png");
}

// Laid over a slot button whose file the game cannot load: a veil over the inset and a red tag saying so at its
// top; the game writes why under the tag.
void damagedSlotMark() {
  // Same size as the slot button, so both pictures line up when drawn at the same position.
  ui::Canvas c = ui::canvas(layout::kSlotButton.w, layout::kSlotButton.h);
  cairo_t* cr = c.cr;
  ui::roundRect(cr, kSlotInsetX, kSlotInsetY, kSlotInsetW, kSlotInsetH, 7);
  ui::fillRgb(cr, pal::ink, 0.5);
  cairo_save(cr);
  // The origin becomes the tag's centre, so plate and text turn together about it. The tilt lifts
  // or lowers the ends by about 3, so the tag's top stays about 3 below the picture's edge.
  cairo_translate(cr, kSlotInsetX + kSlotInsetW / 2.0, 17);
  cairo_rotate(cr, -0.05);
  ui::plate(cr, -60, -11, 120, 22, 5, ui::Tone::Red, 1.5);
  ui::text(cr, {"読み込めません", "Cannot load"}, -60, -11, 120, 21, ui::labelStyle(ui::Tone::Red, 14));
  cairo_restore(cr);
  ui::finish(c, "savedata_damaged.png");
}

void black() {
  ui::Canvas c = ui::canvas(800, 600);
  cairo_set_source_rgb(c.cr, 0, 0, 0);
  cairo_paint(c.cr);
  ui::finish(c, "kuro.png");
}

} // namespace

// Each call opens its own canvas and names its own output, so the order here is free. Slot numbers
// start at 1 because they go into both the file name and the medallion.
void events() {
  banner({"防衛開始", "DEFEND!"}, {"魔物の群れから村を守れ！", "Keep the monsters out!"}, false, "event/boueikaisi.png");
  banner({"防衛成功", "VICTORY!"}, {"村は守られた！", "The village is safe!"}, true, "event/boueiseikou.png");
  gameOver();
  slotFrame();
  for (int n = 1; n <= layout::kSaveSlots; ++n) slotButton(n);
  damagedSlotMark();
  black();
}

} // namespace screens
