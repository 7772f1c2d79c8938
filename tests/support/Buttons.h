#pragma once
// Where the tests and their bots click: a point inside each button or area, from the game's own layout
// (assets/Layout.h), so a button that moves there moves here too.
#include "assets/Layout.h"

namespace buttons {

using Spot = layout::Place;
using layout::centreOf;

// The title.
constexpr Spot kStoryButton = centreOf(layout::kStoryButton, layout::kTitleButton);
constexpr Spot kLoadButton = centreOf(layout::kLoadButton, layout::kLoadTitleButton);
constexpr Spot kOptionsButton = centreOf(layout::kOptionsButton, layout::kTitleButton);
constexpr Spot kTimeAttackButton = centreOf(layout::kTimeAttackButton, layout::kExtraButton);
constexpr Spot kEnduranceButton = centreOf(layout::kEnduranceButton, layout::kExtraButton);

// Slot k (0 the first) of the three slot windows.
constexpr Spot slotIn(layout::Place window, int k) { return centreOf(layout::slotButton(window, k), layout::kSlotButton); }
constexpr Spot titleLoadSlot(int k) { return slotIn(layout::kTitleLoadWindow, k); }
constexpr Spot saveSlot(int k) { return slotIn(layout::kSaveSlotWindow, k); }
constexpr Spot battleLoadSlot(int k) { return slotIn(layout::kBattleLoadWindow, k); }
constexpr Spot kSaveNext = centreOf(layout::kSaveNextButton, layout::kSaveNextSize);

// The options window.
constexpr Spot musicStep(int step) { return layout::meterStep(layout::kMusicRow, step).centre(); }
constexpr Spot soundStep(int step) { return layout::meterStep(layout::kSoundRow, step).centre(); }
constexpr Spot difficulty(int d) { return layout::difficultyChoice(d).centre(); }
constexpr Spot switchOn(layout::Row row) { return layout::switchOn(row).centre(); }
constexpr Spot switchOff(layout::Row row) { return layout::switchOff(row).centre(); }
constexpr Spot kOptionsClose = layout::kOptionsClose.centre();

// The battle: the board, the side panel, the panel of a selected fighter or building.
constexpr Spot cellCentre(int c, int r) { return layout::cellCentre(c, r); }
constexpr Spot kNextWaveButton = layout::kNextWaveCentre;
constexpr Spot kGridToggle = centreOf(layout::kGridToggle, layout::kGridToggleSize);
constexpr Spot levelUp(Spot panel) { return centreOf(panel + layout::kLevelUpInPanel, layout::kLevelUpButton); }
constexpr Spot withdraw(Spot panel) { return centreOf(panel + layout::kWithdrawInPanel, layout::kWithdrawButton); }

// The battle menu.
constexpr Spot rosterPlace(int slot) { return layout::rosterPlaceCentre(slot); }
constexpr Spot recruitButton(int b) { return layout::recruitArea(b).centre(); }
constexpr Spot purchaseButton(int p) { return layout::purchaseArea(p).centre(); }
constexpr Spot menuButton(int b) { return centreOf(layout::menuButton(b), layout::kMenuButton); }
constexpr Spot kMenuTitle = menuButton(0), kMenuRestart = menuButton(1), kMenuLoad = menuButton(2);
constexpr Spot kDismissYes = centreOf(layout::kDismissYes, layout::kDismissButton);
constexpr Spot kDismissNo = centreOf(layout::kDismissNo, layout::kDismissButton);

// The game-over screen.
constexpr Spot kRetryArea = layout::kRetryArea.centre();
constexpr Spot kGameOverTitle = layout::kGameOverTitleArea.centre();

}  // namespace buttons
