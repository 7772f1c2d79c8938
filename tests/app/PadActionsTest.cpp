// Every button of the game pad does in the whole game what its mouse button or key does, with the cursor brought
// there by the pad alone; the cursor is drawn over the frame only while the pad has the pointer.
#include <gtest/gtest.h>

#include "assets/Sounds.h"
#include "battle/Routing.h"
#include "tests/support/HeadlessGame.h"
#include "tests/support/PadSteer.h"

namespace {

struct PadGame : ::testing::Test {
  HeadlessGame run;
  GameState& g = run.game();
  void SetUp() override {
    ASSERT_TRUE(run.running);
    headless::ConnectPad(true);
    run.frames(2);
  }
  bool frame() { return run.frames(1); }
  void steer(int x, int y) { ASSERT_TRUE(padsteer::steer(x, y, [this] { return frame(); })) << x << "," << y; }
  void press(int button) {
    padsteer::press(button, [this] { return frame(); });
  }
  int soundsPlayed(int sound) {
    int n = 0;
    for (const headless::Call& c : headless::Calls())
      n += c.op == headless::Op::PlaySound && c.handle == g.sounds[sound];
    return n;
  }
};

TEST_F(PadGame, OnTheTitleAPressesButtonsAndBClosesTheOptions) {
  steer(400, 470);  // Options
  press(PAD_A);
  ASSERT_EQ(g.optionsOpen, 1);
  press(PAD_B);
  EXPECT_EQ(g.optionsOpen, 0);
  steer(400, 330);  // the story
  press(PAD_A);
  EXPECT_EQ(g.titleActive, 0);
  EXPECT_EQ(g.storyActive, 1);
}

TEST_F(PadGame, InAStorySceneTheTriggerHurriesYTogglesAutoAndTheShouldersWorkTheBacklog) {
  steer(400, 330);
  press(PAD_A);
  ASSERT_EQ(g.storyActive, 1);
  StoryPlayer& p = g.storyPlayer;
  for (int i = 0; i < 3000 && !p.waiting; ++i) frame();
  ASSERT_TRUE(p.waiting) << "no text wait reached";
  // The trigger held is Space: it ends the wait at once.
  headless::SetPadButton(PAD_RT, true);
  frame();
  headless::SetPadButton(PAD_RT, false);
  EXPECT_FALSE(p.waiting);
  press(PAD_Y);
  EXPECT_TRUE(p.autoAdvance.on);
  press(PAD_Y);
  EXPECT_FALSE(p.autoAdvance.on);
  for (int i = 0; i < 3000 && p.backlog.count == 0; ++i) frame();
  press(PAD_LB);
  ASSERT_TRUE(p.backlog.shown);
  press(PAD_RB);  // at the bottom: closes it
  EXPECT_FALSE(p.backlog.shown);
}

TEST_F(PadGame, InABattleRbCyclesTheSpeedBackOpensTheMenuAndXWithdraws) {
  g.titleActive = g.storyActive = g.startBannerActive = 0;
  run.frames(2);
  for (int expected : {2, 3, 1}) {
    press(PAD_RB);
    EXPECT_EQ(g.battleSpeed, expected);
  }
  headless::SetLogging(true);
  headless::ClearCalls();
  press(PAD_BACK);
  headless::SetLogging(false);
  ASSERT_EQ(g.battlePaused, 1);
  EXPECT_EQ(soundsPlayed(kSoundMenuOpen), 1);
  press(PAD_B);  // the menu closes as on a right click
  ASSERT_EQ(g.battlePaused, 0);
  // Back cancels a placement on its way into the menu, like the menu's own button.
  g.placingFighter = 1;
  press(PAD_BACK);
  EXPECT_EQ(g.placingFighter, 0);
  EXPECT_EQ(g.battlePaused, 1);
  press(PAD_B);

  // A swordsman of the party on (8, 5): X over it takes it off, as a middle click does.
  const int slot = 1, col = 8, row = 5;
  g.roster[slot].owned = g.roster[slot].inReserve = g.roster[slot].ready = 1;
  Actor& a = g.fighters[slot];
  a.assignFighterKind(0);
  a.placeActor(32 * col + 16, 32 * row + 34, slot, 0, 1, a.kind, col, row, a.level);
  g.cells[col][row].route = kRouteOccupied;
  g.cells[col][row].occupant = slot;
  g.cells[col][row].occupantType = 1;
  g.roster[slot].inReserve = 0;
  recomputeRoutes(g);
  steer(32 * col + 16, 32 * row + 34);
  press(PAD_X);
  EXPECT_EQ(g.roster[slot].inReserve, 1) << "the fighter went back to the reserve";
  EXPECT_NE(g.cells[col][row].route, kRouteOccupied);
}

// When what the selection panel showed falls, the panel closes and marks the next click, which then only clears
// the mark; a right click, the mouse's way into the menu, spends it too. Back goes into the menu without that
// right click: the first click on the board after the menu must not be the one the mark swallows.
TEST_F(PadGame, AfterTheMenuBackOpenedTheNextClickOnTheBoardIsNotSwallowed) {
  g.titleActive = g.storyActive = g.startBannerActive = 0;
  run.frames(2);
  const int row = 5, y = 32 * row + 34;
  auto place = [&](int slot, int col) {
    g.roster[slot].owned = g.roster[slot].ready = 1;
    Actor& a = g.fighters[slot];
    a.assignFighterKind(0);
    a.placeActor(32 * col + 16, y, slot, 0, 1, a.kind, col, row, a.level);
    g.cells[col][row].route = kRouteOccupied;
    g.cells[col][row].occupant = slot;
    g.cells[col][row].occupantType = 1;
  };
  place(1, 8);
  place(2, 11);
  recomputeRoutes(g);
  steer(32 * 8 + 16, y);
  press(PAD_A);
  ASSERT_EQ(g.selectedIndex, 1);
  g.fighters[1].hp = 0;  // it falls while its panel is open
  frame();
  ASSERT_EQ(g.selectedIndex, -1);
  ASSERT_EQ(g.clickConsumed, 1);
  press(PAD_BACK);
  ASSERT_EQ(g.battlePaused, 1);
  press(PAD_B);
  ASSERT_EQ(g.battlePaused, 0);
  steer(32 * 11 + 16, y);
  press(PAD_A);
  EXPECT_EQ(g.selectedIndex, 2) << "the first click on a fighter after the menu selects it";
}

TEST_F(PadGame, InABattleYAndTheTriggerPauseAndStartShowsThePadsHelpWhichAnyPadButtonCloses) {
  g.titleActive = g.storyActive = g.startBannerActive = 0;
  run.frames(2);
  press(PAD_Y);
  EXPECT_EQ(g.battleHeld, 1);
  press(PAD_Y);
  EXPECT_EQ(g.battleHeld, 0);
  press(PAD_RT);
  EXPECT_EQ(g.battleHeld, 1) << "the trigger is Space, which pauses a battle";
  press(PAD_RT);
  ASSERT_EQ(g.battleHeld, 0);

  headless::SetLogging(true);
  headless::SetPadButton(PAD_START, true);
  run.frames(3);  // held: the card stays
  ASSERT_EQ(g.helpOpen, 1);
  EXPECT_EQ(g.helpPadPage, 1);
  int pageBlits = 0;
  for (const headless::Call& c : headless::Calls())
    pageBlits += c.op == headless::Op::Blit && headless::HandleSource(c.handle) == "date/hud/help_card_pad.png";
  EXPECT_GT(pageBlits, 0) << "the pad's page is not shown";
  headless::SetLogging(false);
  headless::SetPadButton(PAD_START, false);
  run.frames(2);
  EXPECT_EQ(g.helpOpen, 1);
  // Any pad button closes it, even one that stands for no key or click.
  for (int button : {PAD_DOWN, PAD_BACK, PAD_LB}) {
    SCOPED_TRACE(button);
    ASSERT_EQ(g.helpOpen, 1);
    press(button);
    EXPECT_EQ(g.helpOpen, 0);
    EXPECT_EQ(g.battlePaused, 0) << "the press that closes the card does nothing else";
    press(PAD_START);
  }
  press(PAD_A);
  ASSERT_EQ(g.helpOpen, 0);
  // F1 on the keyboard, the mouse having the pointer, shows the keys' page.
  headless::SetMouse(300, 300);
  headless::SetKey(KEY_F1, true);
  run.frames(1);
  headless::SetKey(KEY_F1, false);
  run.frames(1);
  ASSERT_EQ(g.helpOpen, 1);
  EXPECT_EQ(g.helpPadPage, 0);
}

TEST_F(PadGame, TheCursorIsDrawnLastWhileThePadHasThePointer) {
  steer(250, 200);
  headless::SetLogging(true);
  headless::ClearCalls();
  frame();
  const auto& calls = headless::Calls();
  ASSERT_FALSE(calls.empty());
  const headless::Call& last = calls.back();
  EXPECT_EQ(last.op, headless::Op::Blit);
  EXPECT_EQ(headless::HandleSource(last.handle), "date/pad_cursor.png");
  EXPECT_EQ(last.x, 248);
  EXPECT_EQ(last.y, 198);
  EXPECT_EQ(g.padPointer, 1);
  EXPECT_EQ(g.mouseX, 250);
  EXPECT_EQ(g.mouseY, 200);
  auto cursorBlits = [&] {
    int n = 0;
    for (const headless::Call& c : headless::Calls()) n += c.op == headless::Op::Blit && c.handle == g.padCursorImage;
    return n;
  };
  // The mouse moves: its own pointer shows, the pad's is gone.
  headless::SetMouse(500, 400);
  headless::ClearCalls();
  frame();
  EXPECT_EQ(cursorBlits(), 0);
  EXPECT_EQ(g.padPointer, 0);
  EXPECT_EQ(g.mouseX, 500);
  headless::SetLogging(false);
}

TEST(PadNone, WithoutAPadNothingOfItShows) {
  HeadlessGame run;
  ASSERT_TRUE(run.running);
  run.move(10, 10);
  run.frames(30);
  run.click(buttons::kStoryButton);
  EXPECT_EQ(run.game().storyActive, 1);
  EXPECT_EQ(run.game().padConnected, 0);
  EXPECT_EQ(run.game().padPointer, 0);
  EXPECT_EQ(run.game().padCursorImage, 0) << "with no pad the cursor's picture is not even loaded";
}

}  // namespace
