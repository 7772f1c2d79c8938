#pragma once
// A game already in battle (no title, story or banner), with the sprite sheets cut and the call log on, for tests
// of the battle screen driven by injected mouse input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Catalogue.h"
#include "battle/Routing.h"
#include "stage/Hud.h"
#include "stage/Roster.h"
#include "tests/support/HeadlessGame.h"

struct BattleScreen : ::testing::Test {
  HeadlessGame run;
  GameState& g = run.game();

  void SetUp() override {
    ASSERT_TRUE(run.running);
    g.titleActive = g.storyActive = g.startBannerActive = 0;
    loadSheets(g);
    cutSheets(g);
    g.kindImagesLoaded = 1;
    g.gold = 20000;
    g.materials = 50;
    run.move(700, 590);
    run.frames(1);
    headless::SetLogging(true);
    headless::ClearCalls();
  }
  void TearDown() override { headless::SetLogging(false); }

  static int cellX(int c) { return layout::cellCentre(c, 0).x; }
  static int cellY(int r) { return layout::cellCentre(0, r).y; }
  // Centre of the roster place that shows slot s.
  static int rosterX(int s) { return layout::rosterPlaceCentre(s).x; }
  static int rosterY(int s) { return layout::rosterPlaceCentre(s).y; }

  // A fighter of the kind in the slot, in the reserve.
  void own(int slot, int kind, int level = 1, bool ready = true) {
    g.roster[slot].owned = 1;
    g.roster[slot].inReserve = 1;
    g.roster[slot].ready = ready ? 1 : 0;
    Actor& a = g.fighters[slot];
    a.assignFighterKind(kind);
    while (a.level < level) a.levelUp();
    if (!ready) a.hp = 0;
  }
  // Puts a reserve fighter on a cell without the HUD.
  void putOnBoard(int slot, int c, int r) {
    Actor& a = g.fighters[slot];
    a.placeActor(cellX(c), cellY(r), slot, 0, 1, a.kind, c, r, a.level);
    g.cells[c][r].route = kRouteOccupied;
    g.cells[c][r].occupant = slot;
    g.cells[c][r].occupantType = 1;
    g.roster[slot].inReserve = 0;
    recomputeRoutes(g);
  }
  void click(int x, int y, int bit = 0) { run.click(x, y, bit); }
  void click(layout::Place p, int bit = 0) { run.click(p, bit); }
  void rightClick(int x, int y) { run.click(x, y, 1); }
  void openMenu() {
    rightClick(cellX(9), cellY(8));
    ASSERT_EQ(g.battlePaused, 1);
  }
  // Opens the menu and picks the reserve fighter in the slot for deployment.
  void pickForDeployment(int slot) {
    openMenu();
    click(rosterX(slot), rosterY(slot));
    ASSERT_EQ(g.placingFighter, 1);
    ASSERT_EQ(g.placingIndex, slot);
  }
  void clickCell(int c, int r) { click(cellX(c), cellY(r)); }

  // The call log since the last clear.
  static const std::vector<headless::Call>& calls() { return headless::Calls(); }
  static void clearLog() { headless::ClearCalls(); }
  int soundsPlayed(int index) const {
    int n = 0;
    for (const headless::Call& c : calls()) n += c.op == headless::Op::PlaySound && c.handle == g.sounds[index];
    return n;
  }
  static int blitsOf(int handle) {
    int n = 0;
    for (const headless::Call& c : calls()) n += (c.op == headless::Op::Blit || c.op == headless::Op::BlitMirrored) && c.handle == handle;
    return n;
  }
  static bool blittedAt(int handle, int x, int y) {
    for (const headless::Call& c : calls()) {
      if ((c.op == headless::Op::Blit || c.op == headless::Op::BlitMirrored) && c.handle == handle && c.x == x && c.y == y)
        return true;
    }
    return false;
  }
  // Runs one frame with an empty log.
  void loggedFrame() {
    clearLog();
    run.frames(1);
  }
};
