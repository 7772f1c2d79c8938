// The options window: one parchment sheet over the whole screen with every label at its click area.
#include "assets/Layout.h"
#include "tools/assetgen/Screens.h"
#include "tools/assetgen/Ui.h"

#include <cmath>

namespace screens {
namespace {

using pal::Rgb;
using namespace layout;

// Meter segments are drawn opaque onto this track colour, so both must match.
constexpr Rgb kTrack = pal::rgb(0x5C3A1E);

void rowLabel(cairo_t* cr, double y, double h, const ui::Words& label, const ui::Words& hint) {
  ui::inset(cr, 34, y, 352, h, 8);
  ui::TextStyle st;
  st.size = 22;
  st.bold = 0.8;
  st.align = ui::Align::Left;
  ui::text(cr, label, 56, y + 2, 320, h * 0.62, st);
  ui::text(cr, hint, 58, y + h * 0.58, 320, h * 0.38, ui::hintStyle());
  // A gold bead before the label.
  cairo_arc(cr, 45, y + h * 0.33, 4, 0, 2 * M_PI);
  ui::fillRgb(cr, pal::gold);
  cairo_arc(cr, 45, y + h * 0.33, 4, 0, 2 * M_PI);
  ui::strokeRgb(cr, pal::goldDark, 1);
}

// A choice's plate, 4 px in from the sides of its click area and 3 px down. Lit, it is the chosen one: gold, glowing
// 4 px round, drawn on the window's twin picture (with every plate lit), from which the game cuts the chosen one.
void choice(cairo_t* cr, double x0, double x1, double y0, double y1, const ui::Words& label, double size = 20,
            bool lit = false) {
  const double x = x0 + 4, y = y0 + 3, w = x1 - x0 - 8, h = y1 - y0 - 12;
  if (lit) {
    for (int i = 3; i >= 1; --i) {
      ui::roundRect(cr, x - i, y - i, w + 2 * i, h + 2 * i, 8 + i);
      ui::strokeRgb(cr, ui::shade(pal::gold, 1.3), 1.2, 0.6 - 0.15 * i);
    }
  }
  ui::plate(cr, x, y, w, h, 8, lit ? ui::Tone::Gold : ui::Tone::Parchment, 1.8);
  if (lit) {
    // A bright inner rim: the plate glows from within.
    ui::roundRect(cr, x + 4, y + 4, w - 8, h - 8, 5);
    ui::strokeRgb(cr, pal::white, 1.4, 0.55);
  }
  ui::TextStyle st;
  st.size = size;
  st.bold = 0.8;
  // The words keep clear of the plate's rim; a label too long for it keeps its height and is drawn narrower.
  constexpr double kRimRoom = 7;
  const double room = w - 2 * kRimRoom, wide = ui::textWidth(label, st);
  if (wide > room) st.narrow = room / wide;
  ui::text(cr, label, x + kRimRoom, y, room, y1 - y0 - 13, st);
}

// A choice painted inside its click area.
void choice(cairo_t* cr, Box b, const ui::Words& label, bool lit) {
  choice(cr, b.x1, b.x2, b.y1, b.y2, label, 20, lit);
}

void meterTrack(cairo_t* cr, Row row) {
  // Frame around the area of steps 0..10; step 0 has no segment, so it carries an "OFF" mark.
  const double y = row.y, w = kMeterSegment.w * (kVolumeSteps + 1), h = kMeterSegment.h;
  ui::roundRect(cr, kMeterX - 5, y - 5, w + 10, h + 10, 8);
  ui::fillRgb(cr, pal::ink);
  ui::roundRect(cr, kMeterX - 3, y - 3, w + 6, h + 6, 7);
  ui::fillRgb(cr, pal::goldDark);
  cairo_rectangle(cr, kMeterX, y, w, h);
  ui::fillRgb(cr, kTrack);
  ui::roundRect(cr, kMeterX + 3, y + 4, kMeterSegment.w - 6, h - 8, 5);
  ui::fillRgb(cr, ui::shade(kTrack, 1.25));
  // The same narrow capitals in both editions, 11 px tall.
  ui::TextStyle st = ui::labelStyle(ui::Tone::Wood, 15);
  st.bold = 0.6;
  ui::text(cr, "OFF", kMeterX, y, kMeterSegment.w, h, st);
}

// The options window's choices: the difficulties, then the middle-click and grid switches.
void optionChoices(cairo_t* cr, bool lit) {
  const ui::Words difficulties[kDifficulties] = {{"やさしい", "Easy"}, {"ふつう", "Normal"}, {"むずかしい", "Hard"}};
  for (int d = 0; d < kDifficulties; ++d) choice(cr, difficultyChoice(d), difficulties[d], lit);
  for (Row row : {kMiddleClickRow, kGridRow}) {
    choice(cr, switchOn(row), {"ON", "ON"}, lit);
    choice(cr, switchOff(row), {"OFF", "OFF"}, lit);
  }
}

ui::TextStyle closingHint() { return ui::hintStyle(ui::Align::Right, 13); }

void rowLabel(cairo_t* cr, Row row, const ui::Words& label, const ui::Words& hint) { rowLabel(cr, row.y, row.h, label, hint); }

void optionWindow() {
  ui::Canvas c = ui::canvas(800, 600);
  cairo_t* cr = c.cr;
  cairo_set_source_rgb(cr, pal::woodDark.r * 0.6, pal::woodDark.g * 0.6, pal::woodDark.b * 0.6);
  cairo_paint(cr);
  ui::window(cr, 2, 2, 796, 596, 10, 14);
  // Heading on a ribbon.
  ui::plate(cr, 290, 26, 220, 54, 12, ui::Tone::Red, 2.5);
  ui::TextStyle head = ui::labelStyle(ui::Tone::Red, 30);
  ui::text(cr, {"オプション", "Options"}, 290, 26, 220, 53, head);
  ui::diamondRule(cr, 60, 270, 53);
  ui::diamondRule(cr, 530, 740, 53);

  rowLabel(cr, kMusicRow, {"BGM 音量", "Music volume"}, {"音楽の大きさ（左端で消音）", "How loud the music plays (far left: silent)"});
  meterTrack(cr, kMusicRow);
  rowLabel(cr, kSoundRow, {"効果音 音量", "Sound volume"}, {"効果音の大きさ（左端で消音）", "How loud the sounds play (far left: silent)"});
  meterTrack(cr, kSoundRow);

  rowLabel(cr, kDifficultyRow, {"難易度", "Difficulty"}, {"やさしいほど資金と資材が多い", "Easier games start with more gold and materials"});
  rowLabel(cr, kMiddleClickRow, {"中クリック撤去", "Middle-click removal"}, {"中クリックでユニットや建物を撤去", "A middle click removes a unit or building"});
  rowLabel(cr, kGridRow, {"マス目表示", "Grid lines"}, {"戦場にマス目の線を表示", "Draws the grid lines on the battlefield"});
  optionChoices(cr, false);

  ui::diamondRule(cr, 60, 740, kOptionsClose.y1 - 17);
  const Box close = kOptionsClose;
  ui::button(cr, close.x1 + 3, close.y1 + 3, close.x2 - close.x1 - 6, close.y2 - close.y1 - 6, {"閉じる", "Close"},
             ui::Tone::Wood, 26, 12);
  ui::text(cr, {"右クリックでも閉じます", "A right click closes it too"}, 520, 552, 250, 24, closingHint());
  ui::finish(c, "option/option.png");
}

struct ReadingRow {
  ui::Words label, hint;
  ui::Words choices[4];
  double size;
};

const ReadingRow kRows[kReadingRows] = {
    {{"文字の速さ", "Text speed"},
     {"会話の文字が出る速さ", "How fast the story's words appear"},
     {{"おそい", "Slow"}, {"ふつう", "Normal"}, {"はやい", "Fast"}, {"一瞬", "Instant"}},
     18},
    {{"オートの間", "Auto-advance pause"},
     {"A キーのオートで次へ進むまで", "With A on, how long a line waits"},
     {{"短い", "Short"}, {"ふつう", "Normal"}, {"長い", "Long"}, {"", ""}},
     20},
    {{"Ctrl キー", "Ctrl key"},
     {"押している間の早送り", "Hold it to skip through the story"},
     {{"読んだ文だけ", "Read text only"}, {"すべての文", "All text"}, {"", ""}, {"", ""}},
     20},
    {{"レベル表示", "Level badges"},
     {"配置したユニットのレベル", "The level of each placed fighter"},
     {{"ON", "ON"}, {"OFF", "OFF"}, {"", ""}, {"", ""}},
     20},
    {{"フレームレート", "Frame-rate meter"},
     {"画面右下の毎秒のコマ数", "Frames a second, bottom right"},
     {{"ON", "ON"}, {"OFF", "OFF"}, {"", ""}, {"", ""}},
     20},
    {{"初陣ガイド", "First-stage guide"},
     {"最初のステージの手引き", "The hints through the first stage"},
     {{"ON", "ON"}, {"OFF", "OFF"}, {"もう一度", "Show again"}, {"", ""}},
     18},
    // The two editions' names are written by the game, each in its own script, in both editions.
    {{"言語 Language", "Language"},
     {"選ぶとすぐに切り替わります", "Changes as soon as you choose"},
     {{"システムに従う", "As the system"}, {""}, {""}, {"", ""}},
     16},
};

void readingChoices(cairo_t* cr, bool lit) {
  for (int r = 0; r < kReadingRows; ++r)
    for (int i = 0; i < kReadingChoices[r]; ++i) {
      const ScreenBox b = readingChoiceBox(r, i);
      choice(cr, b.x, b.x + b.w, b.y, b.y + b.h, kRows[r].choices[i], kRows[r].size, lit);
    }
}

// The reading and display window, in the options window's look: a row for each setting with its choices.
void readingWindow() {
  ui::Canvas c = ui::canvas(800, 600);
  cairo_t* cr = c.cr;
  cairo_set_source_rgb(cr, pal::woodDark.r * 0.6, pal::woodDark.g * 0.6, pal::woodDark.b * 0.6);
  cairo_paint(cr);
  ui::window(cr, 2, 2, 796, 596, 10, 14);
  ui::plate(cr, 250, 22, 300, 52, 12, ui::Tone::Red, 2.5);
  ui::text(cr, {"テキストと表示", "Reading and display"}, 250, 22, 300, 51, ui::labelStyle(ui::Tone::Red, 26));
  ui::diamondRule(cr, 60, 235, 48);
  ui::diamondRule(cr, 565, 740, 48);
  for (int r = 0; r < kReadingRows; ++r)
    rowLabel(cr, readingChoiceBox(r, 0).y, kReadingRowH, kRows[r].label, kRows[r].hint);
  readingChoices(cr, false);
  ui::diamondRule(cr, 60, 740, 512);
  ui::button(cr, 298, 526, 205, 56, {"閉じる", "Close"}, ui::Tone::Wood, 26, 12);
  ui::text(cr, {"右クリックでも閉じます", "A right click closes it too"}, 520, 552, 250, 24, closingHint());
  ui::finish(c, "option/reading.png");
}

// The button that opens it, in the options window's free corner.
void readingButton() {
  ui::Canvas c = ui::canvas(kReadingButtonW, kReadingButtonH);
  ui::button(c.cr, 0, 0, kReadingButtonW, kReadingButtonH, {"テキストと表示", "Reading and display"}, ui::Tone::Wood,
             20, 12);
  ui::finish(c, "option/reading_button.png");
}

// The twins of the two windows with choices: every plate lit, nothing else.
void litChoices(void (*choices)(cairo_t*, bool), const char* path) {
  ui::Canvas c = ui::canvas(800, 600);
  choices(c.cr, true);
  ui::finish(c, path);
}

void meterSegment(bool lit, const char* path) {
  ui::Canvas c = ui::canvas(kMeterSegment.w, kMeterSegment.h);
  cairo_t* cr = c.cr;
  cairo_rectangle(cr, 0, 0, 33, 69);
  ui::fillRgb(cr, kTrack);
  ui::roundRect(cr, 3.5, 4.5, 26, 60, 5);
  if (lit) {
    ui::vgrad(cr, 4, 64, ui::shade(pal::gold, 1.3), pal::rgb(0xE08A2A));
    cairo_fill_preserve(cr);
    ui::strokeRgb(cr, pal::ink, 1.5);
    ui::roundRect(cr, 7, 8, 7, 52, 3);
    ui::fillRgb(cr, pal::white, 0.45);
  } else {
    ui::fillRgb(cr, ui::shade(kTrack, 1.25));
    ui::roundRect(cr, 3.5, 4.5, 26, 60, 5);
    ui::strokeRgb(cr, pal::ink, 1.2, 0.6);
  }
  ui::finish(c, path);
}

void selectionBar() {
  ui::Canvas c = ui::canvas(kSelectionBar.w, kSelectionBar.h);
  cairo_t* cr = c.cr;
  ui::roundRect(cr, 0, 0, kSelectionBar.w, kSelectionBar.h, 2.5);
  ui::fillRgb(cr, pal::uiRed);
  ui::roundRect(cr, 2, 1, 103, 1.6, 0.8);
  ui::fillRgb(cr, pal::white, 0.5);
  ui::finish(c, "option/yokobou.png");
}

} // namespace

void options() {
  optionWindow();
  readingWindow();
  readingButton();
  litChoices(optionChoices, "option/sentaku.png");
  litChoices(readingChoices, "option/reading_lit.png");
  meterSegment(true, "option/meter_aru.png");
  meterSegment(false, "option/meter_nai.png");
  selectionBar();
}

} // namespace screens
