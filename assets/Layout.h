#pragma once
// Where the windows and buttons sit on the 800 × 600 screen, in window pixels, for every part that draws them,
// clicks them or paints their pictures: the game, the asset generator, the tests and their bots.

// The battle menu's load window: its frame's top-left corner. The menu keeps clicks on it from what lies under it.
constexpr int kBattleLoadX = 150;
constexpr int kBattleLoadY = 170;

// The battle screen's additions: the side panel's Menu, help and speed buttons, the next foes, the boss bar, the
// level badges, the pause plate, the help card and the guide's hints.

struct ScreenBox {
  int x, y, w, h;
  // Strict on all four sides, as every button of the game.
  constexpr bool contains(int mx, int my) const { return x < mx && mx < x + w && y < my && my < y + h; }
  constexpr int centreX() const { return x + w / 2; }
  constexpr int centreY() const { return y + h / 2; }
};

namespace hud {

// Side panel, under life, gold and wood: the Menu button (the battle menu, as a right click on the board) and
// the "?" of the help card. Each picture has its box's size.
inline constexpr ScreenBox kMenuButton{622, 124, 120, 28};
inline constexpr ScreenBox kHelpButton{750, 124, 28, 28};

// The wave box: the speed button in the row of ▶▶, and the unit after the seconds, drawn only with them.
inline constexpr ScreenBox kSpeedButton{620, 404, 76, 26};
inline constexpr ScreenBox kWaveUnit{744, 396, 14, 16};

// Next foes: six tags under the grid switch, the first the wave after the current one; each tag names its kind
// and the game writes the count ("×6") at its right end.
inline constexpr int kNextFoesX = 636, kNextFoesY = 495, kNextFoesPitch = 14, kNextFoesShown = 6;
inline constexpr int kTagW = 146, kTagH = 14;
inline constexpr int kTagCountRight = kNextFoesX + kTagW - 4;
inline constexpr int kTagCountY = 1;  // from the tag's top
inline constexpr int kTagDigitW = 7, kTagTimesW = 8, kTagDigitH = 13;

// The boss's life at the board's top edge, over the strip above the first row: the plate with its name, and the
// bar the game fills inside it.
inline constexpr ScreenBox kBossPlate{152, 0, 304, 18};
inline constexpr ScreenBox kBossBar{kBossPlate.x + 112, 5, 184, 8};

// A placed fighter's level, under the right end of its hit-point bar (y − 41..−38 from its centre), beside its head;
// levels 1..99 on one sheet of 10 × 10 badges.
inline constexpr int kBadgeW = 16, kBadgeH = 10, kBadgeDX = 4, kBadgeDY = -36;
// The roster's "Lv" label: in the same gap of each place, above the fighter's head (y from the place's top).
inline constexpr int kRosterLevelDY = 3;

// The battle menu: what the player has, under the recruit heading (gold with its "G", then wood).
inline constexpr int kWalletY = 73, kWalletGoldRight = 644, kWalletWoodRight = 730;

// The "G" after the recruit price, drawn only beside a price.
inline constexpr ScreenBox kPriceUnit{738, 400, 20, 28};

// Over the board while the battle is held: the PAUSE plate, centred on the board.
inline constexpr ScreenBox kPausePlate{184, 236, 240, 104};

// The help card over the game.
inline constexpr ScreenBox kHelpCard{50, 50, 700, 500};

// A hint of the guide: its bubble, the close mark inside it (from the bubble's corner), and the arrow that
// points at what the hint speaks of.
inline constexpr int kHintW = 300, kHintH = 66;
inline constexpr ScreenBox kHintClose{kHintW - 25, 3, 22, 20};
inline constexpr int kArrowSize = 28;

} // namespace hud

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
constexpr ScreenBox readingChoiceBox(int row, int choice) {
  const int n = kReadingChoices[row];
  const int w = (kReadingChoicesW - kReadingChoiceGap * (n - 1)) / n;
  return {kReadingChoicesX + choice * (w + kReadingChoiceGap), kReadingRowY + row * kReadingRowPitch, w,
          kReadingRowH};
}
// The close area and its outline, as in the options window.
constexpr ScreenBox kReadingClose = {295, 523, 211, 62};
