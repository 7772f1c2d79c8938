// Save files: exact format, round trip through the real windows, damaged and impossible files, safe replacement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "battle/Board.h"
#include "battle/Routing.h"
#include "menus/SaveFile.h"
#include "stage/Lifecycle.h"
#include "stage/Snapshot.h"
#include "tests/support/ConfigText.h"
#include "tests/support/FileLimits.h"
#include "tests/support/HeadlessGame.h"

namespace {

// A game in the save window of a cleared stage 2: two fighters and two joined fences on the board.
struct SavedGame : ::testing::Test {
  HeadlessGame run;
  GameState& g = run.game();

  void SetUp() override {
    ASSERT_TRUE(run.running);
    g.titleActive = 0;
    g.storyActive = 0;
    g.startBannerActive = 0;
    g.difficulty = 1;
    g.stage = 2;
    g.gold = 12345;
    g.materials = 67;
    g.villageLife = 9;
    g.monsterLevel = 21;
    place(0, 5, 6);  // Kyouka, in slot 0 from the new game
    g.roster[3] = {1, 0, 1};
    g.fighters[3].assignFighterKind(Archer);
    g.fighters[3].levelUp();
    g.fighters[3].levelUp();
    place(3, 8, 4);
    build(0, WoodenFence, 10, 7);
    build(1, WoodenFence, 11, 7);
    g.obstacles[1].upgradeObstacle();
    ASSERT_TRUE(recomputeRoutes(g));
    takeSnapshot(g);
    g.saveWindowActive = 1;
  }
  void place(int slot, int c, int r) {
    g.fighters[slot].placeActor(32 * c + 16, 32 * r + 34, slot, 0, 1, g.fighters[slot].kind, c, r, 1);
    g.cells[c][r].route = kRouteOccupied;
    g.cells[c][r].occupant = slot;
    g.cells[c][r].occupantType = 1;
    g.roster[slot].inReserve = 0;
  }
  void build(int slot, int kind, int c, int r) {
    g.obstacles[slot].placeObstacle(32 * c + 16, 32 * r + 34, slot, 3, kind, c, r);
    g.cells[c][r].route = kRouteOccupied;
    g.cells[c][r].occupant = slot;
    g.cells[c][r].occupantType = 3;
    addFenceLinks(g, c, r);
  }
  std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
      size_t end = text.find("\r\n", at);
      if (end == std::string::npos) break;
      out.push_back(text.substr(at, end - at));
      at = end + 2;
    }
    return out;
  }
  // Clicks slot button k of the save window.
  void saveWithButton(int k) { run.click(buttons::saveSlot(k - 1)); }
};

TEST_F(SavedGame, FileHasTheExactLinesOfTheSnapshot) {
  saveWithButton(2);
  std::string text = run.readFile("SAVEDATA2.DAT");
  auto l = lines(text);
  ASSERT_EQ(l.size(), 4544u);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 4544);
  EXPECT_EQ(l[6 * (17 * 5 + 6) + 0], "-2");  // route of Kyouka's cell (5, 6)
  EXPECT_EQ(l[6 * (17 * 5 + 6) + 1], "0");
  EXPECT_EQ(l[6 * (17 * 5 + 6) + 2], "1");
  EXPECT_EQ(l[6 * (17 * 11 + 7) + 4], "1");  // the fence at (11, 7) has one to its left
  int fighter3 = 1938 + 7 * 3;
  EXPECT_EQ(l[fighter3 + 0], "2");  // Archer
  EXPECT_EQ(l[fighter3 + 1], "3");
  EXPECT_EQ(l[fighter3 + 4], "1");
  EXPECT_EQ(l[fighter3 + 5], "272");  // x as %g
  EXPECT_EQ(l[fighter3 + 6], "162");
  int obstacle1 = 2190 + 7;
  EXPECT_EQ(l[obstacle1 + 0], "28");
  EXPECT_EQ(l[obstacle1 + 1], "2");
  EXPECT_EQ(l[4430 + 9], "1");  // slot 3 owned
  EXPECT_EQ(l[4430 + 10], "0");
  std::vector<std::string> run_block(l.end() - 6, l.end());
  EXPECT_EQ(run_block, (std::vector<std::string>{"21", "67", "9", "12345", "2", "1"}));
  // The panel shows the slot just saved; a second save to another slot writes the same file.
  EXPECT_EQ(g.clearBonus[1], 2);
  saveWithButton(3);
  EXPECT_EQ(g.clearBonus[1], 3);
  EXPECT_EQ(run.readFile("SAVEDATA3.DAT"), text);
}

TEST_F(SavedGame, LoadRebuildsTheSameGameAndOpensOnTheSaveWindow) {
  saveWithButton(1);
  const GameState::StageSnapshot saved = g.snapshot;
  const int tiles[2] = {g.obstacles[0].tile, g.obstacles[1].tile};
  BoardCell before[kColumns][kRows];
  std::memcpy(before, g.cells, sizeof before);
  // Play on and ruin everything, then load from the title.
  newGameReset(g);
  g.gold = 1;
  g.difficulty = 0;
  loadSlot(g, "SAVEDATA1.DAT");
  EXPECT_EQ(std::memcmp(&g.snapshot, &saved, sizeof saved), 0);
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      EXPECT_EQ(g.cells[c][r].route, before[c][r].route) << c << "," << r;
      EXPECT_EQ(g.cells[c][r].occupant, before[c][r].occupant) << c << "," << r;
      EXPECT_EQ(g.cells[c][r].fenceLinks, before[c][r].fenceLinks) << c << "," << r;
    }
  EXPECT_EQ(g.stage, 2);
  EXPECT_EQ(g.difficulty, 1);  // the save's, not the setting's
  EXPECT_EQ(g.gold, 12345);
  EXPECT_EQ(g.fighters[3].level, 3);
  EXPECT_TRUE(g.fighters[3].active);
  EXPECT_EQ(g.obstacles[1].level, 2);
  EXPECT_EQ(g.obstacles[0].tile, tiles[0]);
  EXPECT_EQ(g.obstacles[1].tile, tiles[1]);
  EXPECT_EQ(g.saveWindowActive, 1);
  EXPECT_EQ(g.titleActive + g.storyActive + g.startBannerActive + g.clearBannerActive, 0);
  EXPECT_EQ(g.clearBonus[0] + g.clearBonus[1] + g.clearBonus[2], 0);  // an empty panel
  EXPECT_EQ(run.readFile("CONFIG.DAT"), configText()) << "settings file untouched";
  // Next goes on with the scene before stage 3.
  run.frames(1);
  run.click(buttons::kSaveNext);
  EXPECT_EQ(g.stage, 3);
  EXPECT_EQ(g.saveWindowActive, 0);
  EXPECT_EQ(g.storyActive, 1);
  EXPECT_EQ(g.startBannerActive, 1);
}

// Kyouka leaves the party when stage 6 is cleared: a save of stage 6 or later comes back without her, her cell
// freed; one of stage 5 still has her on the board.
TEST_F(SavedGame, SaveOfStageSixOrLaterLoadsWithoutKyouka) {
  saveWithButton(1);
  std::vector<std::string> saved = lines(run.readFile("SAVEDATA1.DAT"));
  ASSERT_EQ(saved[4542], "2");  // the stage, second to last
  for (int stage : {5, 6, 7}) {
    SCOPED_TRACE(stage);
    saved[4542] = std::to_string(stage);
    {
      std::ofstream out("SAVEDATA2.DAT", std::ios::binary);
      for (const std::string& l : saved) out << l << "\r\n";
    }
    newGameReset(g);
    g.routesDirty = 0;
    loadSlot(g, "SAVEDATA2.DAT");
    ASSERT_EQ(g.stage, stage);
    const bool gone = stage >= 6;
    EXPECT_EQ(g.roster[0].owned, gone ? 0 : 1);
    EXPECT_EQ(g.roster[0].inReserve, 0);
    EXPECT_EQ(g.fighters[0].active, !gone);
    EXPECT_EQ(g.cells[5][6].route == kRouteOccupied, !gone);
    EXPECT_EQ(g.routesDirty, gone ? 1 : 0);
    EXPECT_TRUE(g.fighters[3].active);  // the Archer stays
  }
}

TEST_F(SavedGame, BoardLinesAreIgnored) {
  saveWithButton(1);
  auto l = lines(run.readFile("SAVEDATA1.DAT"));
  std::vector<std::string> board = l;
  for (int i = 0; i < 1938; ++i) board[i] = "-3";
  std::string t;
  for (const std::string& s : board) t += s + "\r\n";
  std::ofstream(run.workdir / "SAVEDATA2.DAT", std::ios::binary) << t;
  loadSlot(g, "SAVEDATA2.DAT");
  EXPECT_EQ(g.saveWindowActive, 1);
  EXPECT_EQ(g.cells[5][6].route, kRouteOccupied);
  EXPECT_EQ(g.cells[9][8].route >= 0, true) << "a free cell still has a distance";
}

TEST_F(SavedGame, ImpossibleValuesRefuseTheFileAsIfTheSlotWereEmpty) {
  saveWithButton(1);
  auto l = lines(run.readFile("SAVEDATA1.DAT"));
  struct Case { int line; const char* value; } cases[] = {
      {1938 + 7 * 3 + 2, "19"},      // a fighter's column off the board
      {1938 + 7 * 3 + 3, "-1"},      // a row
      {1938 + 7 * 3 + 0, "12"},      // a monster kind in a fighter slot
      {1938 + 7 * 3 + 1, "100"},     // level
      {1938 + 7 * 3 + 4, "7"},       // flag
      {1938 + 7 * 3 + 5, "1e300"},   // position
      {2190 + 7 * 1 + 0, "31"},      // obstacle kind
      {2190 + 7 * 1 + 2, "400"},     // obstacle column
      {4430 + 9, "2"},               // roster flag
      {4542, "10"},                  // stage
      {4543, "3"},                   // difficulty
  };
  for (const Case& c : cases) {
    std::vector<std::string> bad = l;
    bad[c.line] = c.value;
    std::string t;
    for (const std::string& s : bad) t += s + "\r\n";
    std::ofstream(run.workdir / "SAVEDATA3.DAT", std::ios::binary) << t;
    g.gold = 777;
    g.saveWindowActive = 0;
    g.modeFrameCounter = 5;
    loadSlot(g, "SAVEDATA3.DAT");
    EXPECT_EQ(g.gold, 777) << "line " << c.line + 1 << " = " << c.value;
    EXPECT_EQ(g.saveWindowActive, 0) << c.line;
    EXPECT_EQ(g.modeFrameCounter, 0) << c.line;
  }
}

TEST_F(SavedGame, AFailedWriteLeavesTheOldSlotByteForByte) {
  saveWithButton(1);
  std::string old = run.readFile("SAVEDATA1.DAT");
  g.gold = 1;
  takeSnapshot(g);
  {
    NoFileHandles none;  // the temporary file cannot be made
    EXPECT_FALSE(saveSlot(g, "SAVEDATA1.DAT"));
  }
  EXPECT_EQ(run.readFile("SAVEDATA1.DAT"), old);
}

TEST(SaveFiles, EmptySettingsFileGivesSilenceAndTheEasiestNewGame) {
  HeadlessGame run(true, "");
  GameState& g = run.game();
  EXPECT_EQ(g.musicVolume, 0);
  EXPECT_EQ(g.soundVolume, 0);
  EXPECT_EQ(g.difficulty, 0);
  EXPECT_EQ(g.gold, 25000);
  EXPECT_EQ(g.materials, 75);
}

} // namespace
