#pragma once
// Where the windows and buttons sit on the 800 × 600 screen, in window pixels, for every part that draws them,
// clicks them or paints their pictures: the game, the asset generator, the tests and their bots.

// The battle menu's load window: its frame's top-left corner. The menu keeps clicks on it from what lies under it.
constexpr int kBattleLoadX = 150;
constexpr int kBattleLoadY = 170;

// What a slot holds is written on its button, in the dark inset right of the slot's medallion: up to three rows of
// the game's font, their tops this far below the button's top.
constexpr int kSlotInsetX = 54, kSlotInsetY = 4, kSlotInsetW = 146, kSlotInsetH = 52;  // on the button
constexpr int kSlotTextX = 58;                     // the rows' left edge on the button
constexpr int kSlotTextWidth = 138;                // the widest a row may be
constexpr int kSlotTextRows[3] = {7, 22, 37};
constexpr int kSlotTextOnlyRow = 21;               // a one-row text ("Empty"), centred in the inset
constexpr int kSlotTextSize = 12;

// The reading and display window: option/reading.png at (0, 0) over the options window, opened by
// option/reading_button.png in the options window's free bottom-left corner. Seven rows of choices; a choice's click
// area is its box, its plate lies 3 px inside at the top and 9 px at the bottom, and the chosen one's bar
// (option/yokobou.png) is drawn 5 px above the box's bottom, centred.
constexpr int kReadingButtonX = 40, kReadingButtonY = 530, kReadingButtonW = 236, kReadingButtonH = 50;
constexpr int kReadingRows = 7;
constexpr int kReadingRowY = 92, kReadingRowPitch = 61, kReadingRowH = 50;
constexpr int kReadingChoicesX = 403, kReadingChoicesW = 387, kReadingChoiceGap = 6;
// The rows, top to bottom, and how many choices each has.
enum ReadingRow { kRowTextSpeed, kRowAutoPause, kRowCtrl, kRowBadges, kRowMeter, kRowGuide, kRowLanguage };
constexpr int kReadingChoices[kReadingRows] = {4, 3, 2, 2, 2, 3, 3};
struct ScreenBox {
  int x, y, w, h;
};
constexpr ScreenBox readingChoiceBox(int row, int choice) {
  const int n = kReadingChoices[row];
  const int w = (kReadingChoicesW - kReadingChoiceGap * (n - 1)) / n;
  return {kReadingChoicesX + choice * (w + kReadingChoiceGap), kReadingRowY + row * kReadingRowPitch, w,
          kReadingRowH};
}
// The close area and its outline, as in the options window.
constexpr ScreenBox kReadingClose = {295, 523, 211, 62};
