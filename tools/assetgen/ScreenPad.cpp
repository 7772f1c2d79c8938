// The game pad's pictures: its cursor, a gold arrow with the game's dark-brown ink and a soft shadow, its tip at
// (2, 2), so it reads over the bright title and board as over the dark text window; and the help card's page for
// the pad, a pad drawn in the middle with what each of its buttons does around it.
#include <cmath>
#include <utility>

#include "assets/Layout.h"
#include "tools/assetgen/Screens.h"
#include "tools/assetgen/Ui.h"

namespace {

void arrowPath(cairo_t* cr, double dx, double dy) {
  const double points[][2] = {{2, 2}, {2, 24.5}, {7.8, 19.6}, {11.6, 28.2}, {16.2, 26.2}, {12.4, 17.8}, {20, 17.2}};
  cairo_move_to(cr, points[0][0] + dx, points[0][1] + dy);
  for (const auto& p : points) cairo_line_to(cr, p[0] + dx, p[1] + dy);
  cairo_close_path(cr);
}

void cursor() {
  ui::Canvas c = ui::canvas(28, 38);
  cairo_t* cr = c.cr;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Drawn at 1.2 times about the tip: as large as a desktop's pointer, to be seen from the couch.
  cairo_translate(cr, 2, 2);
  cairo_scale(cr, 1.2, 1.2);
  cairo_translate(cr, -2, -2);
  arrowPath(cr, 1.6, 1.8);
  ui::fillRgb(cr, pal::ink, 0.35);
  arrowPath(cr, 0, 0);
  ui::vgrad(cr, 2, 28, ui::shade(pal::gold, 1.25), pal::goldDark);
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 2);
  // A pale glint along the arrow's left edge.
  cairo_move_to(cr, 4.4, 6.5);
  cairo_line_to(cr, 4.4, 18.5);
  ui::strokeRgb(cr, pal::parchment, 1.4, 0.85);
  ui::finish(c, "pad_cursor.png");
}

constexpr pal::Rgb kBody = pal::rgb(0x4A3A6E), kBodyDark = pal::rgb(0x2A2046);

// The pad, centred on (cx, cy): body and grips, shoulders and triggers, sticks, d-pad, the four face buttons in
// their places (south, east, west, north) and the two small middle buttons.
struct PadPicture {
  double cx, cy;
  double scale = 1;
  double x(double ox) const { return cx + ox * scale; }
  double y(double oy) const { return cy + oy * scale; }
  // Where the leader lines end.
  double ltX() const { return x(-100); }
  double ltY() const { return y(-104); }
  double lbX() const { return x(-96); }
  double lbY() const { return y(-80); }
  double stickX() const { return x(-82); }
  double stickY() const { return y(-30); }
  double dpadX() const { return x(-42); }
  double dpadY() const { return y(18); }
  double backX() const { return x(-24); }
  double startX() const { return x(24); }
  double middleY() const { return y(-34); }
  double faceX() const { return x(82); }
  double faceY() const { return y(-30); }
  double faceStep() const { return 21 * scale; }
};

// The face buttons: south, east, west, north, each in its colour.
constexpr struct {
  double ox, oy;
  pal::Rgb colour;
} kFace[] = {{0, 1, pal::uiGreen}, {1, 0, pal::uiRed}, {-1, 0, pal::uiBlue}, {0, -1, pal::gold}};

void drawPad(cairo_t* cr, const PadPicture& scaled) {
  const double cx = scaled.cx, cy = scaled.cy;
  const PadPicture p{cx, cy};  // drawn at its own size under the scale
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scaled.scale, scaled.scale);
  cairo_translate(cr, -cx, -cy);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Triggers and shoulders behind the body.
  for (double side : {-1.0, 1.0}) {
    ui::roundRect(cr, cx + side * 100 - 24, cy - 116, 48, 30, 10);
    ui::vgrad(cr, cy - 116, cy - 86, ui::shade(kBody, 1.2), kBodyDark);
    cairo_fill_preserve(cr);
    ui::strokeRgb(cr, pal::ink, 2.2);
    ui::roundRect(cr, cx + side * 96 - 34, cy - 90, 68, 20, 8);
    ui::vgrad(cr, cy - 90, cy - 70, ui::shade(kBody, 1.35), kBody);
    cairo_fill_preserve(cr);
    ui::strokeRgb(cr, pal::ink, 2.2);
  }
  // The body: a wide rounded top and two grips.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 96, cy - 76);
  cairo_line_to(cr, cx + 96, cy - 76);
  cairo_curve_to(cr, cx + 140, cy - 76, cx + 156, cy - 40, cx + 158, cy + 10);
  cairo_curve_to(cr, cx + 162, cy + 60, cx + 150, cy + 96, cx + 122, cy + 98);
  cairo_curve_to(cr, cx + 96, cy + 100, cx + 82, cy + 70, cx + 64, cy + 44);
  cairo_line_to(cr, cx - 64, cy + 44);
  cairo_curve_to(cr, cx - 82, cy + 70, cx - 96, cy + 100, cx - 122, cy + 98);
  cairo_curve_to(cr, cx - 150, cy + 96, cx - 162, cy + 60, cx - 158, cy + 10);
  cairo_curve_to(cr, cx - 156, cy - 40, cx - 140, cy - 76, cx - 96, cy - 76);
  cairo_close_path(cr);
  ui::vgrad(cr, cy - 76, cy + 100, ui::shade(kBody, 1.25), kBodyDark);
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 3);
  // Gold trim along the top.
  cairo_move_to(cr, cx - 90, cy - 68);
  cairo_line_to(cr, cx + 90, cy - 68);
  ui::strokeRgb(cr, pal::gold, 1.6, 0.8);

  auto well = [&](double x, double y, double r) {
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    ui::fillRgb(cr, kBodyDark);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    ui::strokeRgb(cr, pal::ink, 1.6);
  };
  auto stick = [&](double x, double y) {
    well(x, y, 22);
    cairo_arc(cr, x, y, 15, 0, 2 * M_PI);
    ui::vgrad(cr, y - 15, y + 15, pal::rgb(0x8A8A96), pal::rgb(0x4A4A56));
    cairo_fill_preserve(cr);
    ui::strokeRgb(cr, pal::ink, 1.6);
  };
  stick(p.stickX(), p.stickY());
  stick(cx + 42, cy + 18);
  // The d-pad.
  well(p.dpadX(), p.dpadY(), 24);
  cairo_new_path(cr);
  const double dx = p.dpadX(), dy = p.dpadY(), a = 6.5, b = 18;
  const double cross[][2] = {{-a, -b}, {a, -b}, {a, -a}, {b, -a}, {b, a}, {a, a},
                             {a, b},   {-a, b}, {-a, a}, {-b, a}, {-b, -a}, {-a, -a}};
  for (const auto& q : cross) cairo_line_to(cr, dx + q[0], dy + q[1]);
  cairo_close_path(cr);
  ui::vgrad(cr, dy - b, dy + b, pal::rgb(0x7A7A86), pal::rgb(0x3A3A46));
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::ink, 1.6);
  // The two small buttons in the middle.
  for (double x : {p.backX(), p.startX()}) {
    ui::roundRect(cr, x - 9, p.middleY() - 5, 18, 10, 5);
    ui::fillRgb(cr, pal::rgb(0x8A8A96));
    ui::roundRect(cr, x - 9, p.middleY() - 5, 18, 10, 5);
    ui::strokeRgb(cr, pal::ink, 1.4);
  }
  // South, east, west, north, in their colours.
  for (const auto& f : kFace) {
    const double x = p.faceX() + f.ox * p.faceStep(), y = p.faceY() + f.oy * p.faceStep();
    cairo_arc(cr, x, y, 10.5, 0, 2 * M_PI);
    ui::vgrad(cr, y - 10, y + 10, ui::shade(f.colour, 1.3), ui::shade(f.colour, 0.8));
    cairo_fill_preserve(cr);
    ui::strokeRgb(cr, pal::ink, 1.6);
  }
  cairo_restore(cr);
}

struct Callout {
  ui::Words key{""};   // the button's name, in a keycap
  ui::Words what{""};  // what it does
  // The leader line: to (toX, toY), straight, or (elbow) first along the row to x = elbowX, then up to the point.
  bool line = false;
  double toX = 0, toY = 0;
  double elbowX = -1;
  int face = -1;   // a face button: 0 south, 1 east, 2 west, 3 north, shown by its place among the four
};

// The four face buttons in small, the one meant filled in its colour, the others hollow.
void faceIcon(cairo_t* cr, double cx, double cy, int which) {
  for (int i = 0; i < 4; ++i) {
    const double x = cx + kFace[i].ox * 6.5, y = cy + kFace[i].oy * 6.5;
    cairo_arc(cr, x, y, 3.6, 0, 2 * M_PI);
    if (i == which) ui::fillRgb(cr, kFace[i].colour);
    else ui::fillRgb(cr, pal::parchment);
    cairo_arc(cr, x, y, 3.6, 0, 2 * M_PI);
    ui::strokeRgb(cr, pal::ink, 1);
  }
}

// A callout's keycap and words at (x, y) in a column of width w, with its leader line from the column's inner edge.
void callout(cairo_t* cr, const Callout& c, double x, double y, double w, bool leftColumn) {
  const double keyW = 66, h = 24;
  const double keyX = leftColumn ? x : x + w - keyW;
  ui::roundRect(cr, keyX + 0.5, y + 0.5, keyW, h, 4);
  ui::vgrad(cr, y, y + h, ui::shade(pal::parchment, 1.1), pal::parchmentDark);
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::woodDark, 1.1);
  ui::TextStyle k;
  k.size = 12.5;
  k.bold = 0.55;
  k.align = ui::Align::Centre;
  // A button's own name, in capitals, in the Latin face and as large as the keycap takes.
  if (!c.key.translated) {
    k.face = "DejaVu Sans";
    k.size = 15.5;
  }
  double labelX = keyX + 2, labelW = keyW - 3;
  if (c.face >= 0) {
    faceIcon(cr, keyX + 14, y + h / 2 + 0.5, c.face);
    labelX += 20;
    labelW -= 20;
  }
  ui::text(cr, c.key, labelX, y + 1, labelW, h - 1, k);
  ui::TextStyle t;
  t.face = "IPAPGothic";
  t.size = 13;
  t.bold = 0.35;
  t.align = leftColumn ? ui::Align::Left : ui::Align::Right;
  const double textX = leftColumn ? x + keyW + 7 : x, textW = w - keyW - 7;
  ui::text(cr, c.what, textX, y - 8, textW, h + 16, t);
  if (!c.line) return;
  // The leader: from beside the callout to its button, in gold over ink.
  const double fromX = leftColumn ? x + w + 4 : x - 4, fromY = y + h / 2;
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, fromX, fromY);
    if (c.elbowX >= 0) cairo_line_to(cr, c.elbowX, fromY);
    cairo_line_to(cr, c.toX, c.toY);
    if (pass == 0) ui::strokeRgb(cr, pal::ink, 3, 0.7);
    else ui::strokeRgb(cr, pal::gold, 1.4);
  }
  cairo_arc(cr, c.toX, c.toY, 3, 0, 2 * M_PI);
  ui::fillRgb(cr, pal::gold);
}

void helpCardPage() {
  const layout::ScreenBox b = layout::hud::kHelpCard;
  ui::Canvas c = ui::canvas(b.w, b.h);
  cairo_t* cr = c.cr;
  ui::window(cr, 0, 0, b.w - 4, b.h - 4, 12, 16);
  ui::plate(cr, b.w / 2.0 - 110, 18, 216, 34, 9, ui::Tone::Red, 2);
  ui::text(cr, {"パッドの操作", "Game pad"}, b.w / 2.0 - 110, 18, 216, 33, ui::labelStyle(ui::Tone::Red, 19));

  const PadPicture pad{348, 250, 0.76};
  auto line = [](double x, double y, double elbow = -1) {
    Callout c;
    c.line = true;
    c.toX = x;
    c.toY = y;
    c.elbowX = elbow;
    return c;
  };
  auto with = [](Callout c, ui::Words key, ui::Words what, int face = -1) {
    c.key = std::move(key);
    c.what = std::move(what);
    c.face = face;
    return c;
  };
  const Callout none{};
  const Callout left[] = {
      with(line(pad.x(-112), pad.ltY()), "LT", {"長押しで\n既読を飛ばす（Ctrl）", "held: skip what\nwas read (Ctrl)"}),
      with(line(pad.x(-118), pad.lbY()), "LB", {"会話の履歴、\n前へ（PageUp）", "the backlog,\nback (Page Up)"}),
      with(line(pad.stickX() - 14, pad.stickY()), {"スティック", "Stick"},
           {"カーソル。\n倒すほど速い", "the pointer:\nfaster the further"}),
      with(line(pad.dpadX() - 16, pad.dpadY()), {"十字キー", "D-pad"},
           {"カーソルを\n1ドットずつ", "the pointer,\na pixel a press"}),
      // Up between the d-pad and the right stick.
      with(line(pad.backX(), pad.middleY() + 4, pad.x(-10)), "BACK", {"部隊のメニュー", "the battle menu"}),
  };
  const Callout right[] = {
      with(line(pad.x(112), pad.ltY()), "RT", {"長押しで早送り、\n戦闘では一時停止", "held: hurry lines;\nin battle: pause"}),
      with(line(pad.x(118), pad.lbY()), "RB", {"履歴を次へ、\n戦闘の速度（F）", "backlog forward;\nbattle speed (F)"}),
      with(none, "Y", {"オート（A）、\n戦闘の一時停止（P）", "auto-advance (A);\nbattle: pause (P)"}, 3),
      with(none, "B", {"右クリック", "right click"}, 1),
      with(none, "A", {"左クリック", "left click"}, 0),
      with(none, "X", {"中クリック（撤去）", "middle click:\nremove"}, 2),
      with(line(pad.startX(), pad.middleY() + 4, pad.x(8)), "START", {"この説明（F1）", "this card (F1)"}),
  };
  drawPad(cr, pad);
  const double colW = 200;
  const double leftRows[] = {74, 124, 204, 270, 380};
  for (int i = 0; i < 5; ++i) callout(cr, left[i], 22, leftRows[i], colW, true);
  const double rightRows[] = {74, 124, 190, 230, 270, 310, 390};
  for (int i = 0; i < 7; ++i) callout(cr, right[i], b.w - 26 - colW, rightRows[i], colW, false);

  ui::cardFoot(cr, b.w, b.h,
               {"パッドのボタンを押すか、クリックすると閉じます。この間、ゲームは止まっています。",
                "Press a button of the pad, or click, to close. The game waits meanwhile."});
  ui::finish(c, "hud/help_card_pad.png");
}

}  // namespace

namespace screens {

void pad() {
  cursor();
  helpCardPage();
}

}  // namespace screens
