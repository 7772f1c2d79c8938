// The first stage's guide and the help card: a speech bubble a hint, with its number and close mark, the arrows
// that point at what a hint speaks of, and the card of every control.
#include <cmath>
#include <string>

#include "assets/Layout.h"
#include "tools/assetgen/Screens.h"
#include "tools/assetgen/Ui.h"

namespace {
using namespace layout;
}  // namespace

namespace {

struct Hint {
  const char* file;
  ui::Words text;
};

// In the order the guide shows them; the game names them by the same words (app/Guide.cpp).
const Hint kHints[] = {
    {"menu", {"盤面を右クリックするか［メニュー］で、\n部隊のメニューを開きましょう。",
              "Right-click the board, or press Menu,\nto open the battle menu."}},
    {"recruit", {"兵士を6人ほど雇いましょう。\n遠くから矢を射る弓兵がおすすめです。",
                 "Hire six or so fighters. Archers shoot\nfrom afar: a sure start against slimes."}},
    {"pick", {"［部隊］に来た兵士を左クリックして、\n出撃させましょう。",
              "Left-click a new fighter under Troops\nto send it out."}},
    {"place", {"空いたマスを左クリックして配置します。\n魔物の通る列に散らして、次々に置けます。",
               "Left-click free cells to place them, one\nafter another, spread over the rows."}},
    {"wave", {"準備ができたら、赤い ▶▶ のボタンで\n最初の波を呼びましょう。",
              "When you are ready, click the red ▶▶\nto call the first wave."}},
    {"levelup", {"配置した兵士を左クリックして、\n［レベルアップ］で強くしましょう。",
                 "Left-click a placed fighter, then\nLevel Up to make it stronger."}},
    {"speed", {"F キーか速度のボタンで、戦いを\n早送りできます（1×→2×→3×）。",
               "Press F or the speed button to\nspeed the battle up (1× → 2× → 3×)."}},
    {"timer", {"次の波は、時間が来るとひとりでに来ます。\n波は強くなるので、兵士を増やしましょう。",
               "Later waves come by themselves and\ngrow stronger: hire and place more."}},
};
constexpr int kHintCount = sizeof kHints / sizeof kHints[0];

ui::TextStyle style(double size, pal::Rgb colour, double bold = 0.45, ui::Align a = ui::Align::Left) {
  return ui::textStyle(size, colour, bold, a);
}

// A close mark: a small dark disc with a pale cross, centred in the box.
void closeMark(cairo_t* cr, const ScreenBox& b) {
  const double cx = b.x + b.w / 2.0, cy = b.y + b.h / 2.0, r = 7.5;
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  ui::fillRgb(cr, pal::woodDark);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  ui::strokeRgb(cr, pal::gold, 1.2);
  for (int s : {-1, 1}) {
    cairo_move_to(cr, cx - 3.2, cy - 3.2 * s);
    cairo_line_to(cr, cx + 3.2, cy + 3.2 * s);
    ui::strokeRgb(cr, pal::parchment, 1.8);
  }
}

void hintBubble(int index) {
  const int w = hud::kHintW, h = hud::kHintH;
  ui::Canvas c = ui::canvas(w, h);
  cairo_t* cr = c.cr;
  // Parchment in a thin wooden rim, like the side panel's insets, with a soft shadow to lift it off the board.
  ui::roundRect(cr, 3, 4, w - 4, h - 4, 9);
  ui::fillRgb(cr, pal::ink, 0.35);
  ui::roundRect(cr, 1, 1, w - 4, h - 4, 9);
  ui::vgrad(cr, 1, h - 3, ui::shade(pal::parchment, 1.08), ui::mix(pal::parchment, pal::parchmentDark, 0.4));
  cairo_fill_preserve(cr);
  ui::strokeRgb(cr, pal::woodDark, 2.2);
  ui::roundRect(cr, 4, 4, w - 10, h - 10, 7);
  ui::strokeRgb(cr, pal::gold, 1, 0.8);
  // The number of the hint, as a small red tab.
  ui::plate(cr, 8, 5, 62, 16, 5, ui::Tone::Red, 1.2);
  ui::TextStyle tab = ui::labelStyle(ui::Tone::Red, 11);
  const std::string n = std::to_string(index + 1) + "/" + std::to_string(kHintCount);
  ui::text(cr, {"ヒント " + n, "Tip " + n}, 8, 5, 62, 15, tab);
  closeMark(cr, hud::kHintClose);
  ui::TextStyle body = style(12.5, pal::uiText);
  body.wrap = true;
  body.spacing = 1;
  body.top = true;
  ui::text(cr, kHints[index].text, 12, 23, w - 24, h - 28, body);
  ui::finish(c, std::string("guide/hint_") + kHints[index].file + ".png");
}

// Four arrows, pointing right, left, down and up: gold with a dark rim.
void arrowSheet() {
  const int s = hud::kArrowSize;
  ui::Canvas c = ui::canvas(s * 4, s);
  cairo_t* cr = c.cr;
  const double angles[4] = {0, M_PI, M_PI / 2, -M_PI / 2};
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, s * i + s / 2.0, s / 2.0);
    cairo_rotate(cr, angles[i]);
    cairo_move_to(cr, 12, 0);
    cairo_line_to(cr, 1, -10);
    cairo_line_to(cr, 1, -4.5);
    cairo_line_to(cr, -11, -4.5);
    cairo_line_to(cr, -11, 4.5);
    cairo_line_to(cr, 1, 4.5);
    cairo_line_to(cr, 1, 10);
    cairo_close_path(cr);
    cairo_restore(cr);
    ui::vgrad(cr, 0, s, ui::shade(pal::gold, 1.3), pal::goldDark);
    cairo_fill_preserve(cr);
    ui::strokeRgb(cr, pal::ink, 1.8);
  }
  ui::finish(c, "guide/arrows.png");
}

struct Row {
  ui::Words key, what;
};

// A section of the card: a heading and rows of a key (in a keycap) and what it does.
double section(cairo_t* cr, const ui::Words& heading, const Row* rows, int count, double x, double y, double w,
               double keyW) {
  ui::plate(cr, x, y, 150, 24, 7, ui::Tone::Wood, 1.6);
  ui::text(cr, heading, x, y, 150, 23, ui::labelStyle(ui::Tone::Wood, 14));
  y += 32;
  for (int i = 0; i < count; ++i) {
    ui::roundRect(cr, x + 0.5, y + 1.5, keyW, 24, 4);
    ui::vgrad(cr, y, y + 26, ui::shade(pal::parchment, 1.1), pal::parchmentDark);
    cairo_fill_preserve(cr);
    ui::strokeRgb(cr, pal::woodDark, 1.1);
    ui::TextStyle k = style(13, pal::uiText, 0.55, ui::Align::Centre);
    // Keys written the same in both editions (F, F1, ▶▶) in the Latin face, whose marks are the larger; a key of
    // capitals alone larger still, so that its letters stand as tall as the others' words.
    if (!rows[i].key.translated) {
      k.face = "DejaVu Sans";
      bool capitals = true;
      for (unsigned char ch : rows[i].key.en) capitals = capitals && !(ch >= 'a' && ch <= 'z') && ch < 0x80;
      if (capitals) k.size = 15.5;
    }
    ui::text(cr, rows[i].key, x + 2, y + 2, keyW - 3, 23, k);
    ui::TextStyle t = style(13, pal::uiText, 0.35);
    ui::text(cr, rows[i].what, x + keyW + 8, y + 1, w - keyW - 8, 27, t);
    y += 30;
  }
  return y;
}

void helpCard() {
  const ScreenBox b = hud::kHelpCard;
  ui::Canvas c = ui::canvas(b.w, b.h);
  cairo_t* cr = c.cr;
  ui::window(cr, 0, 0, b.w - 4, b.h - 4, 12, 16);
  ui::plate(cr, b.w / 2.0 - 110, 18, 216, 34, 9, ui::Tone::Red, 2);
  ui::text(cr, {"操作の説明", "Controls"}, b.w / 2.0 - 110, 18, 216, 33, ui::labelStyle(ui::Tone::Red, 19));

  const Row mouse[] = {
      {{"左クリック", "Left click"}, {"ボタン・兵士を選ぶ、盤面に配置する", "buttons; pick and place fighters"}},
      {{"右クリック", "Right click"}, {"メニュー・取り消し・閉じる", "open the menu; cancel; close"}},
      {{"中クリック", "Middle click"}, {"兵士・建物を撤去（設定で切替）", "remove a fighter (options: on/off)"}},
      {{"ホイール上", "Wheel up"}, {"会話の履歴（ストーリー）", "the story's backlog"}},
  };
  const Row buttons[] = {
      {{"メニュー", "Menu"}, {"部隊のメニュー（右クリックと同じ）", "the battle menu, as a right click"}},
      {"▶▶", {"次の波を今すぐ呼ぶ", "call the next wave now"}},
      {{"速度 ×1", "Speed ×1"}, {"早送り（F と同じ）", "fast-forward, as F"}},
      {"?", {"この説明", "this card"}},
      {{"マス目", "Grid"}, {"盤面のマス目の表示", "grid lines on the board"}},
  };
  const Row keys[] = {
      {{"P・スペース", "P, Space"}, {"戦闘の一時停止・再開", "pause the battle, go on"}},
      {"F", {"早送り 1×→2×→3×→1×", "fast-forward 1× → 2× → 3×"}},
      {{"スペース長押し", "Space, held"}, {"会話を早送り（ストーリー）", "hurry the story's lines"}},
      {{"Ctrl 長押し", "Ctrl, held"}, {"既読を飛ばす（ストーリー）", "skip the lines already read"}},
      {"A", {"会話のオート（ストーリー）", "story: auto-advance on/off"}},
      {"PageUp/Down", {"会話の履歴（ストーリー）", "the story's backlog"}},
      {"F1", {"この説明", "this card"}},
      {"F11, Alt+Enter", {"全画面・ウィンドウ", "fullscreen and back"}},
      {"F12", {"スクリーンショット", "a screenshot"}},
      {{"Esc 長押し", "Esc, held"}, {"ゲームを終わる", "quit the game"}},
  };
  const double left = 26, right = 352, colW = 322;
  double y = section(cr, {"マウス", "Mouse"}, mouse, 4, left, 66, colW, 96);
  section(cr, {"ボタン", "Buttons"}, buttons, 5, left, y + 12, colW, 96);
  section(cr, {"キー", "Keys"}, keys, 10, right, 66, colW, 116);

  ui::cardFoot(cr, b.w, b.h,
               {"クリックするか、キーを押すと閉じます。この間、ゲームは止まっています。",
                "Click or press any key to close. The game waits meanwhile."});
  ui::finish(c, "hud/help_card.png");
}

} // namespace

namespace screens {

void guide() {
  for (int i = 0; i < kHintCount; ++i) hintBubble(i);
  arrowSheet();
  helpCard();
}

} // namespace screens
