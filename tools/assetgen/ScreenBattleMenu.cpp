// The battle menu: roster window with its 6 x 6 places, the recruit and purchase buttons,
// sortie tags, the three bottom buttons and the dismissal dialog.
#include "assets/Layout.h"
#include "tools/assetgen/Edition.h"
#include "tools/assetgen/Screens.h"
#include "tools/assetgen/Ui.h"

#include <cmath>
#include <string>

namespace {
using namespace layout;
}  // namespace

namespace screens {
namespace {

using pal::Rgb;

// Base style for the captions on window backgrounds. It is returned by value, so callers can
// change colour or wrapping on their own copy.
ui::TextStyle plain(double size, ui::Align a = ui::Align::Centre) {
  ui::TextStyle st;
  st.size = size;
  st.bold = 0.5;
  st.align = a;
  return st;
}

// What lies under the recruit price's "G": the window and the recruit panel.
void menuBehind(cairo_t* cr) {
  ui::window(cr, 10, 6, 780, 592, 12, 16);
  ui::inset(cr, 470, 30, 300, 392, 8);
}

void menuWindow() {
  ui::Canvas c = ui::canvas(800, 600);
  cairo_t* cr = c.cr;
  ui::window(cr, 10, 6, 780, 592, 12, 16);

  // Roster: place (i, j) spans 73 + 60i .. 133 + 60i, 80 + 75j .. 155 + 75j.
  ui::plate(cr, 140, 26, 206, 40, 10, ui::Tone::Red, 2);
  ui::text(cr, {"部隊", "Troops"}, 140, 26, 206, 39, ui::labelStyle(ui::Tone::Red, 22));
  ui::inset(cr, 66, 74, 374, 462, 8);
  for (int j = 0; j < layout::kRosterRows; ++j)
    for (int i = 0; i < layout::kRosterColumns; ++i) {
      const layout::Box place = layout::rosterPlace(i, j);
      double x = place.x1, y = place.y1;
      bool unused = j == 0 && i >= 3;
      ui::roundRect(cr, x + 2, y + 2, 56, 71, 6);
      if (unused) {
        ui::fillRgb(cr, ui::shade(pal::parchmentDark, 0.85), 0.55);
        continue;
      }
      ui::vgrad(cr, y, y + 75, pal::parchment, ui::shade(pal::parchment, 0.93));
      cairo_fill_preserve(cr);
      ui::strokeRgb(cr, j == 0 ? pal::gold : ui::shade(pal::parchmentDark, 0.8), j == 0 ? 2 : 1.2);
      // A ground shadow where the fighter stands.
      cairo_save(cr);
      cairo_translate(cr, x + 30, y + 63);
      cairo_scale(cr, 1, 0.3);
      cairo_arc(cr, 0, 0, 15, 0, 2 * M_PI);
      cairo_restore(cr);
      ui::fillRgb(cr, pal::woodDark, 0.18);
    }
  ui::TextStyle side = plain(15);
  side.color = pal::woodDark;
  ui::verticalText(cr, {"仲間", "Allies"}, 24, 92, 40, 22, side);
  ui::verticalText(cr, {"雇用兵", "Hired"}, 24, 270, 40, 22, side);

  // Shop: recruit buttons at x 561/596, y 111 + 40b; price at (693..735, 399); purchases at y 476.
  ui::inset(cr, 470, 30, 300, 392, 8);
  ui::plate(cr, 540, 38, 160, 32, 9, ui::Tone::Wood, 2);
  ui::text(cr, {"兵士を雇う", "Recruit"}, 540, 38, 160, 31, ui::labelStyle(ui::Tone::Wood, 17));
  // What the player has, under the heading: the game writes the gold (with its "G") ending at x 644 and the wood
  // ending at x 730, in the small figures of the prices, on the row from y 73.
  ui::roundRect(cr, 478, 72, 284, 21, 5);
  ui::fillRgb(cr, ui::shade(pal::parchment, 1.04));
  ui::roundRect(cr, 478, 72, 284, 21, 5);
  ui::strokeRgb(cr, ui::shade(pal::parchmentDark, 0.8), 1);
  ui::text(cr, {"所持", "In hand"}, 482, 72, 54, 21, ui::hintStyle(ui::Align::Left));
  ui::coinIcon(cr, 545, 82.5, 14);
  ui::lumberIcon(cr, 664, 82.5, 15);
  ui::text(cr, {"左クリック：雇う　右クリック：説明", "Left click: recruit   Right click: details"}, 470, 94, 300, 17,
           ui::hintStyle(ui::Align::Centre));
  ui::coinIcon(cr, 608, 414, 16);
  ui::text(cr, {"雇用費", "Cost"}, 618, 400, 72, 28, plain(13, ui::Align::Left));
  // The price's "G" is the game's (hud/price_unit.png), drawn only with a price.

  ui::inset(cr, 470, 430, 300, 120, 8);
  ui::plate(cr, 540, 438, 160, 30, 9, ui::Tone::Wood, 2);
  ui::text(cr, {"建物を買う", "Buildings"}, 540, 438, 160, 29, ui::labelStyle(ui::Tone::Wood, 17));
  // The price digit ends at x 602; the longer English word starts further left to end before it.
  const double lumberX = gen::english() ? 516 : 540;
  ui::lumberIcon(cr, lumberX, 539, 16);
  ui::text(cr, {"資材", "Materials"}, lumberX + 10, 530, 64, 18, plain(12, ui::Align::Left));
  ui::coinIcon(cr, 650, 539, 15);
  ui::text(cr, {"資金", "Gold"}, 660, 530, 44, 18, plain(12, ui::Align::Left));

  // The first English line is long: at 12 px its letters still stand 11 px from the tallest to the lowest.
  const ui::TextStyle foot = ui::hintStyle(ui::Align::Left, gen::english() ? 12 : 12.5);
  ui::text(cr, {"部隊：左クリックで出撃　右クリックで解雇（仲間は説明）", "Troops: left click deploys, right click dismisses (allies: details)"}, 404, 552, 370, 16, foot);
  ui::text(cr, {"空いた所を左クリック、または右クリックで閉じる", "Left click an empty spot or right click to close"}, 404, 568, 370, 16, foot);
  ui::finish(c, "hoyu_mado.png");
}

struct Recruit {
  ui::Words name;
  int price;
  Rgb color;
};

// The order is shared: the index is the row in the recruit strip and the kind passed to
// classBadge, and the first seven colours in sortieTags follow it as well. Reordering one means
// reordering all of them.
const Recruit kRecruits[7] = {
    {{"剣士", "Swordsman"}, 150, pal::rgb(0x7C8FB0)}, {{"盾兵", "Guard"}, 100, pal::rgb(0x9A7A52)},
    {{"弓兵", "Archer"}, 200, pal::uiGreen},          {{"魔法使い", "Mage"}, 350, pal::birdPurple},
    {{"盗賊", "Thief"}, 300, pal::rgb(0x5A5A66)},       {{"道化師", "Jester"}, 200, pal::rgb(0xF29AC2)},
    {{"獣人", "Beastman"}, 500, pal::slimeOrange},
};

// Draws the glyph in white around the disc's centre, in coordinates that stay within the 11 pixel
// radius. Kinds 0 to 5 have their own glyph, and any other number gets the claw marks.
void classBadge(cairo_t* cr, double cx, double cy, int kind, Rgb color) {
  cairo_arc(cr, cx, cy, 11, 0, 2 * M_PI);
  ui::vgrad(cr, cy - 11, cy + 11, ui::shade(color, 1.25), ui::shade(color, 0.8));
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 1.4);
  // The save and restore pair keeps the shifted origin, the white source and the changed line
  // widths from reaching the next button.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  pal::set(cr, pal::white);
  cairo_set_line_width(cr, 2);
  switch (kind) {
  case 0:  // sword
    cairo_move_to(cr, -5, 5); cairo_line_to(cr, 5, -5); cairo_stroke(cr);
    cairo_move_to(cr, -6, 1); cairo_line_to(cr, -1, 6); cairo_stroke(cr);
    break;
  case 1:  // shield
    cairo_move_to(cr, -5, -5); cairo_line_to(cr, 5, -5); cairo_line_to(cr, 5, 0);
    cairo_curve_to(cr, 5, 4, 0, 6, 0, 6); cairo_curve_to(cr, 0, 6, -5, 4, -5, 0); cairo_close_path(cr); cairo_fill(cr);
    break;
  case 2:  // bow
    // The arc ends at about x 0.2, y 6.2 above and below the centre, so the string drawn at x 0
    // from -6 to 6 meets both tips. Changing the radius or the angles means moving the string.
    cairo_arc(cr, -3, 0, 7, -1.1, 1.1); cairo_stroke(cr);
    cairo_move_to(cr, 0, -6); cairo_line_to(cr, 0, 6); cairo_set_line_width(cr, 1); cairo_stroke(cr);
    break;
  case 3:  // staff with a star
    cairo_move_to(cr, -4, 6); cairo_line_to(cr, 2, -2); cairo_stroke(cr);
    cairo_arc(cr, 3, -3, 3, 0, 2 * M_PI); cairo_fill(cr);
    break;
  case 4:  // dagger
    cairo_move_to(cr, -2, 6); cairo_line_to(cr, 4, -6); cairo_set_line_width(cr, 2.6); cairo_stroke(cr);
    break;
  case 5:  // jester hat bells
    cairo_arc(cr, -4, -2, 2.4, 0, 2 * M_PI); cairo_fill(cr);
    cairo_arc(cr, 4, -2, 2.4, 0, 2 * M_PI); cairo_fill(cr);
    cairo_arc(cr, 0, 4, 2.4, 0, 2 * M_PI); cairo_fill(cr);
    break;
  default:  // claw marks
    for (double o : {-4.0, 0.0, 4.0}) { cairo_move_to(cr, o - 2, -5); cairo_line_to(cr, o + 2, 5); cairo_stroke(cr); }
    break;
  }
  cairo_restore(cr);
}

void recruitButtons() {
  ui::Canvas c = ui::canvas(114, 245);
  cairo_t* cr = c.cr;
  for (int b = 0; b < 7; ++b) {
    double y = 35 * b;
    ui::plate(cr, 0, y, 114, 35, 8, ui::Tone::Wood, 1.8);
    classBadge(cr, 17, y + 17, b, kRecruits[b].color);
    ui::TextStyle st = ui::labelStyle(ui::Tone::Wood, 13);
    st.align = ui::Align::Left;
    // The name may run over the price's row, which is right-aligned below it.
    double w = ui::textWidth(kRecruits[b].name, st);
    if (w > 74) st.size *= 74 / w;
    ui::text(cr, kRecruits[b].name, 31, y + 2, 76, 17, st);
    // Digits 11 px tall, in the lower half of the face.
    ui::TextStyle pr = ui::labelStyle(ui::Tone::Wood, 15);
    pr.color = ui::shade(pal::gold, 1.15);
    pr.align = ui::Align::Right;
    ui::text(cr, std::to_string(kRecruits[b].price) + "G", 30, y + 16.5, 76, 17, pr);
  }
  ui::finish(c, "kanyu_botan.png");
}

void purchaseButtons() {
  // Cells are 114 wide but sit 75 apart, so each button lives in the left 70 pixels: the name above, the price
  // below in digits as tall as the name's kana, with the coin and lumber pictograms of the legend under the shop
  // (words would not fit at a readable size).
  const ui::Words names[3] = {{"木の柵", "Fence"}, {"鉄の柵", "Iron Fence"}, {"城壁", "Wall"}};
  // Costs are kept as text because they are only measured and drawn. The three arrays are matched
  // by index, so an entry has to be added to each of them.
  const char* gold[3] = {"10", "100", "550"};
  const char* materials[3] = {"1", "2", "7"};
  ui::Canvas c = ui::canvas(114, 105);
  cairo_t* cr = c.cr;
  for (int p = 0; p < 3; ++p) {
    double y = 35 * p;
    ui::plate(cr, 0, y, 70, 35, 7, ui::Tone::Blue, 1.6);
    ui::text(cr, names[p], 0, y + 1, 70, 16, ui::labelStyle(ui::Tone::Blue, 12.5));
    ui::TextStyle pr = ui::labelStyle(ui::Tone::Blue, 16);
    pr.align = ui::Align::Left;
    const double icon = 11, gap = 1, between = 3;
    const double wg = ui::textWidth(gold[p], pr), wm = ui::textWidth(materials[p], pr);
    // Centres icon, gold, icon, wood as one group in the 70 pixel button. With digits 18 and 9
    // wide the group takes 54, so x starts at 8 and the last digit ends at 62, again 8 from the
    // edge.
    double x = std::round((70 - (icon + gap + wg + between + icon + gap + wm)) / 2);
    const double row = y + 17, mid = row + 8.5;
    ui::coinIcon(cr, x + icon / 2, mid, icon);
    x += icon + gap;
    // The box is 2 pixels wider than the measured digits, but x moves on by the measured width
    // alone, so the spare room does not upset the centring.
    ui::text(cr, gold[p], x, row, wg + 2, 17, pr);
    x += wg + between;
    ui::lumberIcon(cr, x + icon / 2, mid, icon + 1);
    x += icon + gap;
    ui::text(cr, materials[p], x, row, wm + 2, 17, pr);
  }
  ui::finish(c, "kounyu_botan.png");
}

void sortieTags() {
  const Rgb colors[10] = {pal::rgb(0x7C8FB0), pal::rgb(0x9A7A52), pal::uiGreen, pal::birdPurple, pal::rgb(0x5A5A66),
                          pal::rgb(0xF29AC2), pal::slimeOrange, pal::hairKyouka, pal::hairSikenhani, pal::hairTeto};
  ui::Canvas c = ui::canvas(320, 64);
  cairo_t* cr = c.cr;
  for (int k = 0; k < 10; ++k) {
    double x = 32 * k;
    // Hit-point bar sits at y 7..10 and the level's small glyphs at y 12..21 above the tag, as above a
    // fighter's head in the other places; a banner on a pole with its word stacked below them.
    cairo_move_to(cr, x + 5, 23);
    cairo_line_to(cr, x + 5, 63);
    ui::strokeRgb(cr, pal::woodDark, 2.4);
    cairo_move_to(cr, x + 6, 24);
    cairo_line_to(cr, x + 29, 24);
    cairo_line_to(cr, x + 29, 62);
    cairo_line_to(cr, x + 17.5, 56);
    cairo_line_to(cr, x + 6, 62);
    cairo_close_path(cr);
    ui::vgrad(cr, 24, 62, ui::shade(colors[k], 1.2), ui::shade(colors[k], 0.8));
    cairo_fill_preserve(cr);
    ui::strokeRgb(cr, pal::ink, 1.4);
    cairo_move_to(cr, x + 8, 27);
    cairo_line_to(cr, x + 27, 27);
    ui::strokeRgb(cr, pal::gold, 1.5);
    ui::TextStyle st = ui::labelStyle(ui::Tone::Red, 11);
    st.outline = 1.1;
    ui::text(cr, {"出撃", "Out"}, x + 5, 28, 25, 11, st);
    ui::text(cr, {"中", ""}, x + 5, 39, 25, 11, st);
  }
  ui::finish(c, "syutugekityu.png");
}

// The "G" after the recruit price, drawn at (738, 400) beside the price's figures.
// It carries the menu's colours under it, so that it joins the window seamlessly.
void priceUnit() {
  ui::Canvas c = ui::canvas(hud::kPriceUnit.w, hud::kPriceUnit.h);
  cairo_t* cr = c.cr;
  cairo_save(cr);
  cairo_translate(cr, -hud::kPriceUnit.x, -hud::kPriceUnit.y);
  menuBehind(cr);
  cairo_restore(cr);
  ui::text(cr, "G", 0, 0, hud::kPriceUnit.w, hud::kPriceUnit.h, plain(15, ui::Align::Left));
  ui::finish(c, "hud/price_unit.png");
}

void smallButton(const ui::Words& label, ui::Tone tone, const char* path) {
  const layout::Size b = layout::kMenuButton;
  ui::Canvas c = ui::canvas(b.w, b.h);
  ui::TextStyle st = ui::labelStyle(tone, 16);
  double size = ui::textWidth(label, st) > 74 ? 16 * 74 / ui::textWidth(label, st) : 16;
  ui::button(c.cr, 0, 0, b.w, b.h, label, tone, size, 9);
  ui::finish(c, path);
}

void dismissDialog() {
  ui::Canvas c = ui::canvas(240, 240);
  cairo_t* cr = c.cr;
  ui::window(cr, 0, 0, 240, 240, 9, 14);
  ui::text(cr, {"ユニットの解雇", "Dismiss a Unit"}, 12, 8, 216, 22, plain(15));
  // Fighter picture at (50, 30) with its level at y 88..106; refund centred near x 164, y 72..90.
  ui::inset(cr, 30, 28, 76, 82, 6, pal::parchment);
  ui::inset(cr, 116, 38, 106, 60, 6, pal::parchment);
  ui::coinIcon(cr, 132, 55, 15);
  ui::text(cr, {"返金", "Refund"}, 142, 44, 60, 22, plain(14));
  ui::TextStyle msg = plain(13);
  msg.wrap = true;
  ui::text(cr, {"このユニットを解雇して\nゴールドを受け取りますか？", "Dismiss this unit and\ntake the gold back?"}, 14, 116, 212, 44, msg);
  ui::finish(c, "mado/abayo_dodai.png");
}

} // namespace

void battleMenu() {
  menuWindow();
  recruitButtons();
  priceUnit();
  purchaseButtons();
  sortieTags();
  smallButton({"タイトルへ", "Title"}, ui::Tone::Wood, "return_title_mado.png");
  smallButton({"やり直す", "Retry"}, ui::Tone::Wood, "retry_mado.png");
  smallButton({"ロード", "Load"}, ui::Tone::Wood, "load_mado.png");
  dismissDialog();
  {
    const layout::Size b = layout::kDismissButton;
    ui::Canvas c = ui::canvas(b.w, b.h);
    ui::button(c.cr, 0, 0, b.w, b.h, {"はい", "Yes"}, ui::Tone::Green, 20, 10);
    ui::finish(c, "mado/abayo_yes.png");
  }
  {
    const layout::Size b = layout::kDismissButton;
    ui::Canvas c = ui::canvas(b.w, b.h);
    ui::button(c.cr, 0, 0, b.w, b.h, {"いいえ", "No"}, ui::Tone::Red, 20, 10);
    ui::finish(c, "mado/abayo_no.png");
  }
}

} // namespace screens
