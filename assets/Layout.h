#pragma once
// Where the windows and buttons of every screen sit in the 800 × 600 window, in window pixels, and the sizes of the
// pictures they are made of. The game draws and hit-tests them from here, the asset generator paints its pictures
// to these sizes and places, and the tests and their bots click them at these places: a button moves, or a slot or
// an option is added, here. Hit tests are strict on all four sides (x1 < x < x2, y1 < y < y2).
// Nothing here includes anything, so the asset generator can include it as it is.

namespace layout {

struct Place {
  int x, y;
};
struct Size {
  int w, h;
};
// Corners of a click area.
struct Box {
  int x1, y1, x2, y2;
  constexpr Place centre() const { return {(x1 + x2) / 2, (y1 + y2) / 2}; }
  constexpr bool holds(int x, int y) const { return x1 < x && x < x2 && y1 < y && y < y2; }
};
constexpr Place operator+(Place a, Place b) { return {a.x + b.x, a.y + b.y}; }
constexpr Box boxAt(Place p, Size s) { return {p.x, p.y, p.x + s.w, p.y + s.h}; }
constexpr Place centreOf(Place p, Size s) { return {p.x + s.w / 2, p.y + s.h / 2}; }

// --- The board ---

constexpr int kCell = 32;
constexpr int kBoardTop = 18;      // cell (c, r) has its top-left corner at (32c, 32r + 18)
constexpr int kPanelLeft = 608;    // the board ends here; the side panel fills the rest of the width
constexpr int kBoardBottom = 562;  // below the last row
constexpr Place cellOrigin(int c, int r) { return {kCell * c, kCell * r + kBoardTop}; }
constexpr Place cellCentre(int c, int r) { return {kCell * c + kCell / 2, kCell * r + kBoardTop + kCell / 2}; }

// --- The title ---

constexpr Size kTitleButton{256, 60};  // story and options; the three are hit-tested with this size
constexpr Size kLoadTitleButton{246, 60};
constexpr Place kStoryButton{272, 300};
constexpr Place kLoadButton{277, 370};
constexpr Place kLoadGlow{272, 370};  // the glow is the others', so it starts 5 px left of the narrower button
constexpr Place kOptionsButton{272, 440};
constexpr Size kExtraButton{128, 40};  // time attack and endurance, hit-tested with this size
constexpr Place kTimeAttackButton{257, 510};
constexpr Place kEnduranceButton{415, 510};
constexpr int kRecordsY = 560;                     // the best time and level, under their buttons
constexpr int kBestTimeX[3] = {267, 302, 337};     // minutes, seconds, hundredths
constexpr int kBestLevelX = 425;

// --- The save slots: in the save window and in the load windows of the title and the battle menu ---

constexpr int kSaveSlots = 3;
constexpr Size kSlotWindow{270, 280};
constexpr Size kSlotButton{204, 60};    // every slot is hit-tested with the first button's size
constexpr Place kFirstSlotButton{33, 30};  // inside its window
constexpr int kSlotStep = 80;           // from one slot button to the next, downwards
constexpr Place kTitleLoadWindow{530, 250};
constexpr Place kSaveSlotWindow{320, 270};
constexpr Place kBattleLoadWindow{150, 170};
// Slot button k (0 the first) of the window at `window`.
constexpr Place slotButton(Place window, int k) { return window + kFirstSlotButton + Place{0, kSlotStep * k}; }
constexpr Size kSlotDigit{13, 19};  // one cell of intermission_suuji.png, the digits 1.. side by side
// What a slot holds is written on its button, in the dark inset right of the slot's medallion: up to three rows of
// the game's font, their tops this far below the button's top.
constexpr int kSlotInsetX = 54, kSlotInsetY = 4, kSlotInsetW = 146, kSlotInsetH = 52;  // on the button
constexpr int kSlotTextX = 58;                     // the rows' left edge on the button
constexpr int kSlotTextWidth = 138;                // the widest a row may be
constexpr int kSlotTextRows[3] = {7, 22, 37};
constexpr int kSlotTextOnlyRow = 21;               // a one-row text ("Empty"), centred in the inset
constexpr int kSlotTextSize = 12;

// --- The save window ---

constexpr Place kSavePicture{-30, 0};
constexpr Place kSavePanel{355, 40};
constexpr Place kSaveMessage{365, 50};      // the clear bonus, the slot saved to, or the failed save
constexpr Place kSavedSlotDigit{427, 83};   // the slot's digit in the message
constexpr int kBonusX = 505;                // life, gold and materials of the clear bonus, right-aligned
constexpr int kBonusY[3] = {82, 110, 138};
constexpr Place kSaveCaption{260, 190};
constexpr Place kSaveTitleButton{30, 550};
constexpr Place kSaveNextButton{610, 385};
constexpr Size kSaveNextSize{170, 50};

// --- The options window ---

// A row of the window: its top and its height.
struct Row {
  int y, h;
  constexpr int bottom() const { return y + h; }
};
constexpr Row kMusicRow{115, 69};
constexpr Row kSoundRow{195, 69};
constexpr Row kDifficultyRow{282, 48};
constexpr Row kMiddleClickRow{362, 50};
constexpr Row kGridRow{437, 50};
// The volume meters: steps 0..10, each 33 wide from x 397; step 0 has no segment.
constexpr int kVolumeSteps = 10;
constexpr int kMeterX = 397;
constexpr Size kMeterSegment{33, 69};
constexpr Box meterStep(Row row, int step) {
  return {kMeterX + kMeterSegment.w * step, row.y, kMeterX + kMeterSegment.w * (step + 1), row.bottom()};
}
// The three difficulties, side by side, and the bar under the chosen one.
constexpr int kDifficulties = 3;
constexpr Box difficultyChoice(int d) { return {403 + 131 * d, kDifficultyRow.y, 528 + 131 * d, kDifficultyRow.bottom()}; }
constexpr Place difficultyBar(int d) { return {412 + 131 * d, kDifficultyRow.bottom() - 5}; }
// The two halves of a switch row, ON and OFF, and the bar under the chosen one.
constexpr Box switchOn(Row row) { return {426, row.y, 557, row.bottom()}; }
constexpr Box switchOff(Row row) { return {574, row.y, 705, row.bottom()}; }
constexpr Place switchBar(Row row, bool on) { return {on ? 435 : 583, row.bottom() - 9}; }
constexpr Size kSelectionBar{107, 5};
constexpr Box kOptionsClose{295, 523, 506, 585};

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
// A box by its corner and size (the reading window's choices, the battle screen's additions).
struct ScreenBox {
  int x, y, w, h;
  // Strict on all four sides, as every button of the game.
  constexpr bool contains(int mx, int my) const { return x < mx && mx < x + w && y < my && my < y + h; }
  constexpr int centreX() const { return x + w / 2; }
  constexpr int centreY() const { return y + h / 2; }
};
constexpr ScreenBox readingChoiceBox(int row, int choice) {
  const int n = kReadingChoices[row];
  const int w = (kReadingChoicesW - kReadingChoiceGap * (n - 1)) / n;
  return {kReadingChoicesX + choice * (w + kReadingChoiceGap), kReadingRowY + row * kReadingRowPitch, w,
          kReadingRowH};
}
// The close area and its outline, as in the options window.
constexpr ScreenBox kReadingClose = {kOptionsClose.x1, kOptionsClose.y1, kOptionsClose.x2 - kOptionsClose.x1,
                                     kOptionsClose.y2 - kOptionsClose.y1};

// --- Battle speed ---

constexpr int kFastestSpeed = 3;  // F steps 1×, 2×, … up to this and back to 1×
constexpr Place kSpeedPlate{540, 22};  // inside the board's top right corner, while above 1×
constexpr Size kSpeedPlateSize{64, 26};

// --- The side panel of the battle ---

constexpr Place kNextWaveButton{754, 399};
constexpr int kNextWaveRadius = 16;  // the button reacts inside this circle around its centre
constexpr Place kNextWaveCentre{kNextWaveButton.x + kNextWaveRadius, kNextWaveButton.y + kNextWaveRadius};
constexpr Place kGridToggle{680, 440};
constexpr Size kGridToggleSize{96, 24};
// The next foes: the coming waves' tags one under the other under the grid switch, each naming its kind, the game
// writing the count ("×6") at its right end.
constexpr Place kFirstWaveTag{636, 495};
constexpr Size kWaveTagSize{146, 14};
constexpr int kWaveTagStep = 14;
constexpr int kWaveTagsShown = 6;
// The panel of a selected fighter or building, placed beside the click: right of it on the left half of the
// screen, left of it on the right half; above it by 50 on the upper half, by 65 on the lower.
constexpr Size kSelectionPanel{93, 113};
constexpr Place kLevelUpInPanel{8, 28};
constexpr Size kLevelUpButton{77, 50};
constexpr Place kWithdrawInPanel{8, 80};
constexpr Size kWithdrawButton{77, 25};
constexpr Place selectionPanel(int mouseX, int mouseY) {
  return {mouseX <= 400 ? mouseX + 30 : mouseX - 123, mouseY <= 300 ? mouseY - 50 : mouseY - 65};
}

// --- The battle menu ---

constexpr int kRosterColumns = 6, kRosterRows = 6;  // place (i, j) shows fighter slot 6j + i
constexpr Size kRosterPlace{60, 75};
constexpr Place kFirstRosterPlace{73, 80};
constexpr Box rosterPlace(int i, int j) {
  return boxAt({kFirstRosterPlace.x + kRosterPlace.w * i, kFirstRosterPlace.y + kRosterPlace.h * j}, kRosterPlace);
}
constexpr Place rosterPlaceCentre(int slot) { return rosterPlace(slot % kRosterColumns, slot / kRosterColumns).centre(); }
// Recruit button b: one under the other, every second one 35 px to the right.
constexpr Size kRecruitButton{114, 35};
constexpr Place recruitButton(int b) { return {561 + (b % 2 == 1 ? 35 : 0), 111 + 40 * b}; }
constexpr Box recruitArea(int b) { return boxAt(recruitButton(b) + Place{-1, -1}, kRecruitButton); }
// Purchase button p, side by side; only the first 70 px of each picture's cell are its button.
constexpr Place purchaseButton(int p) { return {526 + 75 * p, 476}; }
constexpr Box purchaseArea(int p) { return {525 + 75 * p, 475, 595 + 75 * p, 510}; }
// To the title, restart the stage, load: side by side at the bottom, hit-tested with the first one's size.
constexpr Size kMenuButton{90, 40};
constexpr Place menuButton(int b) { return {100 + 100 * b, 550}; }
// The dismissal dialog.
constexpr Place kDismissBase{280, 180};
constexpr Place kDismissYes{300, 350};
constexpr Place kDismissNo{403, 350};
constexpr Size kDismissButton{97, 50};

// --- The game-over screen ---

constexpr Box kRetryArea{55, 260, 375, 580};
constexpr Box kGameOverTitleArea{430, 260, 750, 580};

// --- The battle screen's additions: the side panel's Menu, help and speed buttons, the seconds' and the price's
// units, the boss's life, the level badges, what the player has and what a removal gives back, the pause plate, the
// help card and the guide's hints ---

namespace hud {

// Side panel, under life, gold and wood: the Menu button (the battle menu, as a right click on the board) and
// the "?" of the help card. Each picture has its box's size.
constexpr ScreenBox kMenuButton{622, 124, 120, 28};
constexpr ScreenBox kHelpButton{750, 124, 28, 28};

// The wave box: the speed button in the row of ▶▶, and the unit after the seconds, drawn only with them.
constexpr ScreenBox kSpeedButton{620, 404, 76, 26};
constexpr ScreenBox kWaveUnit{744, 396, 14, 16};

// The count on a next foes' tag ("×6") ends here, its figures' top this far below the tag's top; the figures (of
// figures.png) are this wide and tall, one after the other.
constexpr int kTagCountRight = kFirstWaveTag.x + kWaveTagSize.w - 7;
constexpr int kTagCountY = 1;
constexpr int kFigureW = 10, kFigureH = 11;

// The boss's life at the board's top edge, over the strip above the first row: the plate with its name, and the
// bar the game fills inside it.
constexpr ScreenBox kBossPlate{152, 0, 304, 18};
constexpr ScreenBox kBossBar{kBossPlate.x + 112, 5, 184, 8};

// A placed fighter's level, under the right end of its hit-point bar (y − 41..−38 from its centre), beside its head;
// levels 1..99 on one sheet of 10 × 10 badges.
constexpr int kBadgeW = 16, kBadgeH = 10, kBadgeDX = 4, kBadgeDY = -36;
// The roster's "Lv" label: in the same gap of each place, above the fighter's head (y from the place's top).
constexpr int kRosterLevelDY = 3;

// The battle menu: what the player has, under the recruit heading (gold with its "G", then wood).
constexpr int kWalletY = 73, kWalletGoldRight = 644, kWalletWoodRight = 730;

// What a removal gives back: a tag beside the selection panel's Remove button, a row of gold and one of wood, each
// an icon (of refund_icons.png) and the game's figures.
constexpr int kRefundTagW = 56, kRefundTagH = 32, kRefundIconW = 11, kRefundRowH = 13;

// The "G" after the recruit price, drawn only beside a price.
constexpr ScreenBox kPriceUnit{738, 400, 20, 28};

// Over the board while the battle is held: the PAUSE plate, centred on the board.
constexpr ScreenBox kPausePlate{184, 236, 240, 104};

// The help card over the game.
constexpr ScreenBox kHelpCard{50, 50, 700, 500};

// A hint of the guide: its bubble, the close mark inside it (from the bubble's corner), and the arrow that
// points at what the hint speaks of.
constexpr int kHintW = 300, kHintH = 66;
constexpr ScreenBox kHintClose{kHintW - 25, 3, 22, 20};
constexpr int kArrowSize = 28;

}  // namespace hud

}  // namespace layout
